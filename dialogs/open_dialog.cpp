/*
 * Opens the setup dialog chosen by a SetupDialog value by calling that dialog's show function. It
 * also lists each dialog's control-binding function under the keys m1 to m6, in the same order as
 * the switch.
 */
#include "dialogs/open_dialog.h"
#include "dialogs/clock_dialog.h"
#include "dialogs/key_dialog.h"
#include "dialogs/period_dialog.h"
#include "dialogs/score_dialog.h"
#include "dialogs/teams_dialog.h"
#include "dialogs/title_dialog.h"

namespace dialogs {

void openDialog(scoreboard::SetupDialog dialog)
{
    using scoreboard::SetupDialog;
    // A value outside the six cases opens nothing.
    switch (dialog) {
    case SetupDialog::TitleAndReferees:
        showTitleDialog();
        break;
    case SetupDialog::Clock:
        showClockDialog();
        break;
    case SetupDialog::Teams:
        showTeamsDialog();
        break;
    case SetupDialog::Score:
        showScoreDialog();
        break;
    case SetupDialog::Period:
        showPeriodDialog();
        break;
    case SetupDialog::ShortcutKeys:
        showKeyDialog();
        break;
    }
}

std::vector<scoreboard::FormBindings> dialogBindings()
{
    using scoreboard::bindingOf;
    // Each entry pairs a form key with the binding function of one dialog.
    return {
        { "m1", { &bindingOf<bindTitleDialogControls> } },
        { "m2", { &bindingOf<bindClockDialogControls> } },
        { "m3", { &bindingOf<bindTeamsDialogControls> } },
        { "m4", { &bindingOf<bindScoreDialogControls> } },
        { "m5", { &bindingOf<bindPeriodDialogControls> } },
        { "m6", { &bindingOf<bindKeyDialogControls> } },
    };
}

} // namespace dialogs
