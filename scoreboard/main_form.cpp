/*
 * Runs the main scoreboard form through its life. The load binds the named controls, registers the
 * form as board and scoreboard view, starts a fresh match and fills every display, then builds the
 * match clock, the operation and the panels on those controls. Keys are previewed and handed to
 * the operation, and a close by request asks the command bar. The unload tears down the clock and
 * music, saves the settings, puts the display back and ends the message loop. The ScoreboardView
 * methods change labels, colours and timers through the bound controls.
 */
#include "scoreboard/main_form.h"
#include "scoreboard/board_form.h"
#include "scoreboard/display_routines.h"
#include "scoreboard/exit_command.h"
#include "scoreboard/main_clock_hooks.h"
#include "scoreboard/main_operation_hooks.h"
#include "scoreboard/main_panels.h"
#include "scoreboard/match_reset.h"
#include "scoreboard/match_state.h"
#include "scoreboard/music_list_loader.h"
#include "scoreboard/music_player.h"
#include "scoreboard/option_file.h"
#include "scoreboard/settings_store.h"

#include "controls/core/qel_command.h"
#include "controls/core/qel_frame.h"
#include "controls/core/qel_label.h"
#include "controls/core/qel_toggle_button.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/message_box.h"
#include "platform/forms/timer.h"
#include "platform/media/alpha_image.h"
#include "platform/window/api.h"
#include "platform/window/twips.h"

namespace scoreboard {

namespace forms = plat::forms;
namespace win = plat::win;

namespace {

constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 0;
constexpr std::string_view kReleaseDate = "2026-12-10";

// Where the clock text sits in the clock panel: taller than the panel, so that the digits,
// which sit low in their line, fill it.
constexpr double kClockLeft = 1670, kClockTop = -550, kClockWidth = 11940, kClockHeight = 4905;
constexpr double kClockPanelLeft = 30, kClockPanelTop = 1320, kClockPanelWidth = 15225, kClockPanelHeight = 4125;
// The status line's date and time keep this distance from the main frame's right edge.
constexpr double kDateRightMargin = 90;

constexpr uint32_t kRosterNameColor = 0x00FF00;
constexpr uint32_t kRosterNumberColor = 0x0000FF;

// The team-name label of each colour, in the order of TeamNameColors.
constexpr int kTeamNameLabel[4] = {0, 2, 1, 3};

} // namespace

// A null source falls back to the form's own system clock, so `m_dates` is never null.
MainForm::MainForm(const plat::sys::DateSource* dates)
    : Form("main")
    , m_dates(dates ? dates : &m_systemDates)
{
    setMainWindow(true);
}

// Each global registration is cleared only while it still names this form, so one that names
// another form is left alone.
MainForm::~MainForm()
{
    if (scoreboardView() == this)
        setScoreboardView(nullptr);
    if (boardForm() == this)
        setBoard(nullptr, nullptr);
}

std::string MainForm::versionLine()
{
    return "适用系统: Linux (Debian 12)   版本:V" + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor)
        + "   发布日期: " + std::string(kReleaseDate);
}

// Every control access goes through here. A call before the load, or after the unload has reset
// `m_controls`, throws instead of touching unbound controls.
const BoardControls& MainForm::bound() const
{
    if (!m_controls)
        throw forms::ControlLookupError("form \"main\" is not loaded");
    return *m_controls;
}

void MainForm::onLoad()
{
    // Binding comes first because every later step reaches the controls, directly or through
    // `bound()`.
    const BoardControls& c = m_controls.emplace(bindBoardControls(*this));
    setBoard(this, &c);
    setScoreboardView(this);
    MatchState& state = user();

    fillScreen();
    c.val.setCaption(versionLine());
    m_wplay.setEnableContextMenu(false);
    m_soundArmed = true;
    LoadLogo();
    m_displayReturn = readDisplayReturn();
    m_matchBlinkPhase = false;
    m_musicBlinkPhase = false;
    m_keyReady = true;
    state.matchStartTime.clear();

    c.timetxt.setCaption(plat::sys::nowText(*m_dates));
    // Right-aligns the date: a frame 15300 wide and a label 3000 wide put the label's left at
    // 15300 - 3000 - 90 = 12210.
    c.timetxt.setLeft(c.qelf1.width() - c.timetxt.width() - kDateRightMargin);

    // A fresh match, whatever the settings files held.
    prepareMatchAtLoad();
    ResetClockDisplay();
    // 10 is the tenths value the match clock publishes when no tenths digit is shown, outside the
    // last minute.
    state.clockTenths = 10;
    ShowMatchTitle();
    ShowTeamNames();
    ShowScores();
    ShowPeriod();
    c.balltime.move(kClockLeft, kClockTop, kClockWidth, kClockHeight);
    LoadMusicList(musicFolderPath());

    placePanels();
    prepareRosterLabels();
    ShowReferees();
    ShowReferees();
    connectEvents();
    // The lambda lets the clock set `m_matchBlinkPhase`, the phase the status tick's blink of the
    // match indicator reads and toggles.
    m_matchClock = std::make_unique<MainMatchClock>(*this, mainFormClockHooks(*this, [this](bool phase) { m_matchBlinkPhase = phase; }), *m_dates);
    // The operation keeps the bound controls `c`, which stay valid only while `m_controls` holds
    // them.
    m_operation = std::make_unique<MainOperation>(*this, c, mainFormOperationHooks(*this));
    MainPanels::Hooks panelHooks;
    // The options panel's notices go through `noticeText` into the same notice box the clock uses.
    panelHooks.options.notice = [this](std::string_view text) {
        user().noticeText = std::string(text);
        inshowfame();
    };
    m_panels = std::make_unique<MainPanels>(*this, std::move(panelHooks));
    connectMusic();
}

// The window takes the whole screen and the main frame sits in its middle.
void MainForm::fillScreen()
{
    // Screen sizes come in pixels and are turned into twips, the unit the form's moves take.
    const double width = win::twipsFromPixels(win::GetSystemMetrics(win::SM_CXSCREEN));
    const double height = win::twipsFromPixels(win::GetSystemMetrics(win::SM_CYSCREEN));
    move(0, 0, width, height);
    qel::qelFrame& frame = bound().qelf1;
    // Centres the frame: a 28800-wide screen and a 15300-wide frame put its left at (28800 -
    // 15300) / 2 = 6750.
    frame.move((width - frame.width()) / 2, (height - frame.height()) / 2);
}

// A new display mode: the board fits the screen again, as at its load.
void MainForm::onDisplayChange() { fillScreen(); }

// The clock panel is shown; the music, score-sheet and options panels are hidden on exactly its
// place, so each of them covers it.
void MainForm::placePanels()
{
    const BoardControls& c = bound();
    c.showtime.setVisible(true);
    c.showtime.move(kClockPanelLeft, kClockPanelTop, kClockPanelWidth, kClockPanelHeight);
    for (qel::qelFrame* panel : {&c.frameplay, &c.balldate, &c.sysset}) {
        panel->setVisible(false);
        panel->move(kClockPanelLeft, kClockPanelTop, kClockPanelWidth, kClockPanelHeight);
    }
}

void MainForm::prepareRosterLabels()
{
    const BoardControls& c = bound();
    // The same row index is applied to both teams' name and number label arrays, 12 rows each.
    for (int i = 0; i < 12; ++i) {
        for (const auto* names : {&c.namelab1, &c.namelab2}) {
            forms::Label& label = (*names)[i];
            label.setBackStyle(0);
            label.setForeColor(kRosterNameColor);
        }
        for (const auto* numbers : {&c.numlab1, &c.numlab2}) {
            forms::Label& label = (*numbers)[i];
            label.setBackStyle(0);
            label.setForeColor(kRosterNumberColor);
        }
    }
}

void MainForm::connectEvents()
{
    const BoardControls& c = bound();
    // Only the form's own timers and the notice and help closers are wired here; the operation
    // wires Timer6, Timer7 and the score buttons itself.
    c.Timer1.onTimer = [this] { statusTick(); };
    c.Timer10.onTimer = [this] { noticeTick(); };
    c.Timer12.onTimer = [this] { rosterTick(); };
    c.closet.Click = [&notice = c.inshow] { notice.setVisible(false); };
    c.Image5.onClick = [this] { closeHelp(); };
}

void MainForm::systemopen()
{
    // Only the first call loads the form; later calls just read the option file again.
    if (!isLoaded())
        load();
    readOptionFile();
}

void MainForm::balldateinput()
{
    // Does nothing until the load has made the panels.
    if (m_panels)
        m_panels->records().balldateinput();
}

void MainForm::balldateoutput()
{
    if (m_panels)
        m_panels->records().balldateoutput();
}

void MainForm::onResize()
{
    // Each resize in any window state but 1 enables Timer6, while the form is loaded. The
    // operation wires that timer's tick to put focus back on the start button.
    if (windowState() != 1 && m_controls)
        m_controls->Timer6.setEnabled(true);
}

// The key preview: `main` sees every key before the focused control.
void MainForm::onKeyDown(int& keyCode, int shift)
{
    // Zeroing `keyCode` keeps a key the operation consumed from reaching the focused control;
    // `shift` is not used.
    if (m_operation && m_operation->keyDown(keyCode, keyRepeats()))
        keyCode = 0;
}

void MainForm::onKeyUp(int& keyCode, int shift)
{
    if (m_operation)
        m_operation->keyUp(keyCode);
}

// Before the operation exists these report the form's own flags, set true at the load; after that
// the score keys own them.
bool MainForm::keyReady() const { return m_operation ? m_operation->scoreKeys().keyReady() : m_keyReady; }
bool MainForm::soundArmed() const { return m_operation ? m_operation->scoreKeys().soundArmed() : m_soundArmed; }

void MainForm::keyF5() { scoreboard::keyF5(); }
void MainForm::keyF6() { scoreboard::keyF6(); }
void MainForm::keyF7() { scoreboard::keyF7(); }

void MainForm::keyon(int16_t keyCode)
{
    if (m_operation)
        m_operation->scoreKeys().keyon(keyCode);
}

// The window manager's close (Alt+F4, the title bar's close box) is the exit command: refused
// while the clock runs, asked otherwise. The program's own unload (the exit command answered, an
// end signal, the program going down) is not asked again.
void MainForm::onQueryUnload(int& cancel)
{
    // Only an attended close by request that the command bar refuses is cancelled. An unattended
    // close, or one before the operation exists, goes through.
    if (closeRequested() && !m_unattended && m_operation && !m_operation->commandBar().closeRequest())
        cancel = 1;
}

void MainForm::onUnload(int& cancel)
{
    (void)cancel;
    // The clock and the music are dropped first, before the save and before the controls are
    // released.
    m_matchClock.reset();
    m_music.reset();
    // A failed save gets a message box only when someone is at the board and the form is visible.
    if (!saveSettings() && !m_unattended && visible())
        forms::msgBox(std::string(settingsNotSavedMessage()), forms::vbOKOnly | forms::vbCritical, "错误提示");
    // Every normal end puts the display back, not only the exit command.
    restoreDisplayAtEnd(m_displayReturn);
    if (scoreboardView() == this)
        setScoreboardView(nullptr);
    if (boardForm() == this)
        setBoard(nullptr, nullptr);
    // From here on `bound()` throws and `boundControls()` returns null.
    m_controls.reset();
    win::PostQuitMessage(0);
}

void MainForm::closeUnattended()
{
    // The flag holds only for this one unload, so a later close is asked again.
    m_unattended = true;
    unload();
    m_unattended = false;
}

// --- ScoreboardView ---

void MainForm::hidePeriodReport()
{
    bound().look.setVisible(false);
}

void MainForm::setStartButtonCaption(std::string_view text)
{
    bound().ok.setCaption(std::string(text));
}

void MainForm::stopClockTimers()
{
    for (forms::Timer* clockTimer : {&bound().Timer2, &bound().Timer3})
        clockTimer->setEnabled(false);
}

void MainForm::hideOvertimeLabels()
{
    for (int i = 0; i <= 1; ++i)
        bound().addtimelab[i].setVisible(false);
}

void MainForm::showScoreBacklight(bool visible)
{
    for (int i : {2, 1})
        bound().backw[i].setVisible(visible);
}

plat::forms::PictureRef MainForm::boardIcon() const { return bound().mainico.picture(); }

TitleColors MainForm::titleColors() const
{
    // Label 1 carries the title colour and label 0 its shadow.
    return {.title = bound().titxt[1].ForeColor(), .shadow = bound().titxt[0].ForeColor()};
}

void MainForm::setTitleColors(const TitleColors& colors)
{
    bound().titxt[1].setForeColor(colors.title);
    bound().titxt[0].setForeColor(colors.shadow);
}

TeamNameColors MainForm::teamNameColors() const
{
    TeamNameColors colors{};
    for (size_t i = 0; i < colors.size(); ++i)
        colors[i] = bound().ballname[kTeamNameLabel[i]].ForeColor();
    return colors;
}

void MainForm::setTeamNameColors(const TeamNameColors& colors)
{
    for (size_t i = 0; i < colors.size(); ++i)
        bound().ballname[kTeamNameLabel[i]].setForeColor(colors[i]);
}

// Only side 0 is checked, because `showRosters` always sets both sides alike.
bool MainForm::rostersShown() const { return bound().ballnameframe[0].visible(); }

void MainForm::showRosters(bool visible)
{
    for (int side = 0; side < 2; ++side)
        bound().ballnameframe[side].setVisible(visible);
}

// Enabling Timer12 defers the reload to its tick instead of running it now.
void MainForm::reloadRostersSoon() { bound().Timer12.setEnabled(true); }

} // namespace scoreboard
