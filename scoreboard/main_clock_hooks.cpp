/*
 * Builds the callbacks through which the match clock reaches the main form: match mode and the
 * score sheet through the command bar, the notice box, live mode, the music player and the match
 * indicator's blink phase. Every lambda holds the form by reference, so the hooks must not outlive
 * it. While the form is not loaded, the hooks that need the operation or the bound controls do
 * nothing, and live mode reads as off.
 */
#include "scoreboard/main_clock_hooks.h"
#include "scoreboard/main_form.h"
#include "scoreboard/main_operation.h"

#include "controls/core/qel_command.h"
#include "platform/media/alpha_image.h"

namespace scoreboard {

namespace {

// Runs a button's handler only when one is set.
void click(qel::qelCommand& button)
{
    if (button.Click)
        button.Click();
}

} // namespace

MainClockBoard::Hooks mainFormClockHooks(MainForm& form, std::function<void(bool)> setMatchBlinkPhase)
{
    MainClockBoard::Hooks hooks;
    hooks.matchMode = [&form] {
        if (MainOperation* operation = form.operation())
            operation->commandBar().matchMode();
    };
    hooks.scoreSheet = [&form] {
        if (MainOperation* operation = form.operation())
            operation->commandBar().scoreSheet();
    };
    hooks.inshowfame = [&form] { form.inshowfame(); };
    hooks.liveModeOn = [&form] {
        const BoardControls* c = form.boundControls();
        // Live mode counts as on while the `videmode` button is disabled.
        return c && !c->videmode.Enabled();
    };
    hooks.leaveLiveMode = [&form] {
        if (const BoardControls* c = form.boundControls())
            click(c->MP3mode);
    };
    hooks.musicPlaying = [&form] { return form.wplay().playState() == plat::media::PlayStatePlaying; };
    hooks.pauseMusic = [&form] {
        const BoardControls* c = form.boundControls();
        if (c && c->a1[2].onClick)
            c->a1[2].onClick();
    };
    hooks.setMatchBlinkPhase = std::move(setMatchBlinkPhase);
    return hooks;
}

} // namespace scoreboard
