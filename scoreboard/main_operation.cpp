/*
 * Wires the operator's controls on the main form to the score keys, the command bar and the menu
 * row. The score keys reach the board through this object's ScoringBoard overrides. The hooks are
 * checked for completeness before the command bar and the menu copy them, which relies on
 * `m_hooks` being declared before those members.
 */
#include "scoreboard/main_operation.h"

#include "scoreboard/board_form.h"
#include "scoreboard/control_binding.h"
#include "scoreboard/display_clicks.h"
#include "scoreboard/focus_keeper.h"
#include "scoreboard/key_names.h"
#include "scoreboard/required_hooks.h"

#include "controls/core/qel_command.h"
#include "controls/core/qel_frame.h"
#include "platform/forms/form.h"
#include "platform/forms/timer.h"
#include "platform/window/window_system.h"

namespace scoreboard {

namespace forms = plat::forms;

namespace {

CommandBarHooks commandBarHooks(const MainOperation::Hooks& hooks)
{
    CommandBarHooks bar;
    bar.fillOptionsPanel = hooks.fillOptionsPanel;
    bar.liveModeOn = hooks.liveModeOn;
    bar.leaveLiveMode = hooks.leaveLiveMode;
    // The command bar's notice text is dropped; the notice box shows whatever `noticeText` already
    // holds.
    bar.notice = [show = hooks.inshowfame](std::string_view) { show(); };
    bar.confirm = hooks.confirm;
    return bar;
}

MainOperation::Hooks required(MainOperation::Hooks h)
{
    // `confirm` is left out of the check, so it alone may be empty.
    requireHooks("MainOperation",
        {{"confirmReset", h.confirmReset}, {"openDialog", h.openDialog}, {"inshowfame", h.inshowfame},
            {"fillOptionsPanel", h.fillOptionsPanel}, {"liveModeOn", h.liveModeOn}, {"leaveLiveMode", h.leaveLiveMode}});
    return h;
}

} // namespace

OperationControls bindOperationControls(const forms::Form& form)
{
    return OperationControls{
        .look = form.get<qel::qelFrame>("look"),
        .ok = form.get<qel::qelCommand>("ok"),
        .v1 = bindItems<qel::qelCommand>(form, "v1", 0, 3),
        .Timer6 = form.get<forms::Timer>("Timer6"),
        .Timer7 = form.get<forms::Timer>("Timer7"),
    };
}

MainOperation::MainOperation(forms::Form& main, const BoardControls& board, Hooks hooks)
    : m_main(main)
    , m_controls(bindOperationControls(main))
    , m_hooks(required(std::move(hooks)))
    , m_keys(*this)
    , m_commandBar(main, commandBarHooks(m_hooks))
    , m_menu(main, MenuRowHooks{ m_hooks.openDialog, m_hooks.confirmReset })
{
    connect(board);
}

void MainOperation::connect(const BoardControls& board)
{
    m_commandBar.connect();
    m_menu.connect();
    // Each button passes its own index, 0 to 3, to the score keys.
    for (auto [index, button] : m_controls.v1)
        button.Click = [this, index = index] { m_keys.scoreButton(index); };
    m_controls.Timer7.onTimer = [this] { m_keys.scoreSoundTimerTick(); };
    // Each Timer6 tick puts focus back on the start button.
    m_controls.Timer6.onTimer = [this] { keepStartButtonFocus(m_controls.ok); };
    connectDisplayDoubleClicks(board, m_hooks.openDialog);
    connectHoverTexts(board, [](int keyCode) { return ballkey(int16_t(keyCode)); });
}

bool MainOperation::periodReportVisible() const { return m_controls.look.visible(); }

// The start/pause command is the Click of the start button.
void MainOperation::startPause()
{
    if (m_controls.ok.Click)
        m_controls.ok.Click();
}

void MainOperation::setScoreSoundTimer(bool on) { m_controls.Timer7.setEnabled(on); }

bool MainOperation::typingFieldFocused() const
{
    plat::win::WindowSystem* windows = plat::win::WindowSystem::current();
    // True only while text input is on and the focused window belongs to main's top-level window;
    // false with no window system or no handle.
    return windows && windows->textInput() && windows->focus() && m_main.hwnd()
        && windows->topLevelOf(windows->focus()) == m_main.hwnd();
}

} // namespace scoreboard
