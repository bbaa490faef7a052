/*
 * Drives the seven-button command bar of the main form. Its controls are bound by name once, at
 * construction, and connect wires each `on1` button's Click to click with that button's index.
 * Each click first runs commandTaken, which stops Timer8 and refuses while `look` shows before the
 * match is over. It then opens the chosen panel, sets `helps` and `ballnumfa` for that item, and
 * gives the focus back to the start button. Work owned by other parts of the board goes through
 * CommandBarHooks, and as the ExitBoard base the bar supplies the caption, notice, confirmation
 * and program end that exitCommand and exitAllowed call.
 */
#include "scoreboard/command_bar.h"

#include "scoreboard/board_faces.h"
#include "scoreboard/control_binding.h"
#include "scoreboard/display_routines.h"
#include "scoreboard/fitted_caption.h"
#include "scoreboard/form_parts.h"
#include "scoreboard/match_state.h"
#include "scoreboard/record_view.h"
#include "scoreboard/required_hooks.h"

#include "controls/core/qel_command.h"
#include "controls/core/qel_frame.h"
#include "controls/core/qel_label.h"
#include "platform/forms/form.h"
#include "platform/forms/message_box.h"
#include "platform/forms/timer.h"
#include "platform/window/api.h"

namespace scoreboard {

namespace forms = plat::forms;

// Each lookup is by control name on `form`. `on1` is bound as an array over indexes Options to
// Exit and `ballnum` over 0 and 1, so the Item values serve directly as array indexes.
CommandBarControls bindCommandBarControls(const forms::Form& form)
{
    return CommandBarControls{
        .on1 = bindItems<qel::qelCommand>(form, "on1", CommandBar::Options, CommandBar::Exit),
        .sysset = form.get<qel::qelFrame>("sysset"),
        .frameplay = form.get<qel::qelFrame>("frameplay"),
        .helps = form.get<qel::qelFrame>("helps"),
        .ballnumfa = form.get<qel::qelFrame>("ballnumfa"),
        .showtime = form.get<qel::qelFrame>("showtime"),
        .look = form.get<qel::qelFrame>("look"),
        .onename = form.get<qel::qelLabel>("onename"),
        .ok = form.get<qel::qelCommand>("ok"),
        .balldate = form.get<qel::qelFrame>("balldate"),
        .ballnum = bindItems<qel::qelLabel>(form, "ballnum", 0, 1),
        .lookdate = form.get<qel::qelCommand>("lookdate"),
        .Timer6 = form.get<forms::Timer>("Timer6"),
        .Timer8 = form.get<forms::Timer>("Timer8"),
        .recordList = bindRecordListControls(form),
    };
}

CommandBar::CommandBar(forms::Form& main, CommandBarHooks hooks)
    : m_main(main)
    , m_controls(bindCommandBarControls(main))
    , m_hooks(std::move(hooks))
{
    // Only these four are checked: confirm and endProgram may stay empty because the overrides
    // below fall back to a message box and to unloading the form.
    requireHooks("CommandBar",
        {{"fillOptionsPanel", m_hooks.fillOptionsPanel}, {"liveModeOn", m_hooks.liveModeOn},
             {"leaveLiveMode", m_hooks.leaveLiveMode}, {"notice", m_hooks.notice}});
}

void CommandBar::connect()
{
    // The Click closure keeps its own copy of the index and `this`, so the bar has to stay alive
    // as long as the buttons can fire.
    for (auto [index, item] : m_controls.on1) {
        item.Click = [this, index = index] { click(index); };
        // The hover text is read from the caption at each move, so a caption changed later still
        // shows as the tool tip.
        onMouseMoveOf(&item, [&item = item] { item.setToolTipText(item.Caption()); });
    }
}

void CommandBar::click(int index)
{
    // A refused command changes no panel and leaves the focus where it was.
    if (!commandTaken())
        return;
    const CommandBarControls& c = m_controls;
    switch (index) {
    case Options:
        showPart(c.sysset, true);
        m_hooks.fillOptionsPanel();
        break;
    case MatchMode:
        matchMode();
        break;
    case Music:
        showPart(c.frameplay, true);
        break;
    case ScoreSheet:
        scoreSheet();
        break;
    case Help:
        c.helps.move(kHelpLeft, kHelpTop, kHelpWidth, kHelpHeight);
        c.helps.zOrder(0);
        c.helps.setVisible(true);
        break;
    case Minimise:
        // Minimising also stops Timer6, the timer matchMode starts.
        m_main.setWindowState(1);
        c.Timer6.setEnabled(false);
        break;
    case Exit:
        // Exit returns at once, skipping the panel handling and refocus below and leaving the rest
        // to exitCommand.
        exitCommand(*this);
        return;
    default:
        return;
    }
    // Worked cases: Music shows `frameplay`, hides `helps`, closes the record list and keeps
    // `ballnumfa` shown; MatchMode hides `helps` and `ballnumfa` and closes the record list; Help
    // leaves `helps` shown and the record list open.
    if (index != Help)
        c.helps.setVisible(false);
    if (index == Options || index == MatchMode || index == Music)
        closeRecordList(c.recordList);
    c.ballnumfa.setVisible(index == Options || index == Music || index == ScoreSheet || index == Help);
    focusStartButton();
}

// The button pressed takes the focus once its Click is over, so the start button takes it
// again after that as well.
void CommandBar::focusStartButton()
{
    m_controls.ok.setFocus();
    // Only a pointer to the form goes into the posted task, and the button is looked up again by
    // name when the task runs, so the task holds nothing that points into this bar.
    forms::Form* main = &m_main;
    plat::win::sys().postTask([main] {
        // By then the board may have been unloaded, and this bar with it.
        if (forms::Control* ok = findPart(*main, "ok"))
            ok->setFocus();
    });
}

void CommandBar::matchMode()
{
    const CommandBarControls& c = m_controls;
    // With the match over, `look` shows the leader text, and commandTaken still lets commands
    // through because matchOver is set.
    if (user().matchOver) {
        c.onename.setCaption(std::string(kMatchOverLeaderText));
        c.look.setVisible(true);
    } else {
        c.look.setVisible(false);
    }
    c.showtime.setVisible(true);
    c.Timer6.setEnabled(true);
    showPart(c.showtime, true);
    // liveModeOn is asked first, so the option is read and leaveLiveMode called only while live
    // mode is on.
    if (m_hooks.liveModeOn() && user().optCloseVideoOnStart)
        m_hooks.leaveLiveMode();
}

void CommandBar::scoreSheet()
{
    const CommandBarControls& c = m_controls;
    // Each team's name is fitted alone to its `ballnum` label before the period table is filled.
    showFitted({&c.ballnum[0]}, user().teamNameA, kSheetNamePoints);
    showFitted({&c.ballnum[1]}, user().teamNameB, kSheetNamePoints);
    ShowPeriodTable();
    c.lookdate.setVisible(true);
    showPart(c.balldate, true);
}

bool CommandBar::commandTaken()
{
    const CommandBarControls& c = m_controls;
    // Timer8 is stopped for every item, including one that is then refused.
    c.Timer8.setEnabled(false);
    // False only for the pair `look` visible and matchOver false; every other pair gives true.
    return !(c.look.visible() && !user().matchOver);
}

// The close request goes the exit command's way from its first step: inert during the period
// report, refused while the clock runs, asked otherwise.
bool CommandBar::closeRequest() { return commandTaken() && exitAllowed(*this); }

std::string_view CommandBar::startButtonCaption() const
{
    // The caption is copied into a member so the returned view stays valid after the call, until
    // the next call overwrites it.
    m_caption = m_controls.ok.Caption();
    return m_caption;
}

void CommandBar::notice(std::string_view text)
{
    // The text is stored in the match state before the hook runs, so the notice box can read it
    // from `noticeText`.
    user().noticeText = std::string(text);
    m_hooks.notice(text);
}

bool CommandBar::confirm(std::string_view text, std::string_view title)
{
    // Without a confirm hook an OK/Cancel message box asks, and only OK counts as yes.
    if (m_hooks.confirm)
        return m_hooks.confirm(text, title);
    return forms::msgBox(std::string(text), forms::vbOKCancel, std::string(title)) == forms::vbOK;
}

void CommandBar::endProgram()
{
    if (m_hooks.endProgram) {
        m_hooks.endProgram();
        return;
    }
    // The quit message is posted only when unload returns true; otherwise the program keeps
    // running.
    if (m_main.unload())
        plat::win::PostQuitMessage(0);
}

} // namespace scoreboard
