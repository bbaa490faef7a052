/*
 * Shows the start-up screen F1 while the program gets ready, then hands over to the scoreboard.
 * addControls builds the court picture, the bouncing ball, a title, the two Lab1 contact lines and
 * a disabled timer, and bindStartupControls then binds them by name. onLoad ends the program if
 * the lock is held by another board, cannot be made, the data folder cannot be written or the
 * screen is too small. Otherwise it installs the clock font, prepares folders, sounds and
 * settings, opens the hidden scoreboard and starts the timer. When the timer fires, or when the
 * form unloads after a finished load, showScoreboard shows the board, passes on the start notice
 * once and replays the keys held meanwhile.
 */
#include "scoreboard/startup_form.h"
#include "scoreboard/control_binding.h"
#include "scoreboard/first_run.h"
#include "platform/system/single_instance.h"
#include "scoreboard/shipped_sounds.h"
#include "scoreboard/main_form.h"
#include "scoreboard/match_state.h"
#include "scoreboard/screen_check.h"

#include "platform/forms/image.h"
#include "platform/media/animated_gif.h"
#include "platform/system/display_modes_service.h"
#include "platform/system/program_folder.h"
#include "platform/window/api.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace scoreboard {

namespace forms = plat::forms;
namespace sys = plat::sys;
namespace win = plat::win;

namespace {

// This is the timer's interval: the board shows this many milliseconds after onLoad finishes
// successfully.
constexpr int kShowScoreboardAfterMs = 3000;
constexpr double kWidthTwips = 6750;  // 450 pixels
constexpr double kHeightTwips = 3600; // 240 pixels
// The texts stand right of the animation.
constexpr double kTextLeft = 1800, kTextWidth = kWidthTwips - kTextLeft - 150;

// Adds a label in the text column right of the animation, with the given top, height, point size,
// colour and weight. Label1 is added with index -1, while the two Lab1 items get 0 and 1, the
// items bindStartupControls binds.
forms::Label& addText(forms::Form& form, std::string name, int index, double top, double height, double points,
    uint32_t color, bool bold)
{
    forms::Label& label = form.add<forms::Label>(std::move(name), nullptr, index);
    label.move(kTextLeft, top, kTextWidth, height);
    label.setAlignment(2);
    label.setBackStyle(0);
    label.setForeColor(color);
    forms::FontDesc font;
    font.name = "黑体";
    font.size = points;
    font.setBold(bold);
    label.setFont(font);
    return label;
}

} // namespace

// This must run after addControls, since it looks the controls up by the names added there.
StartupControls bindStartupControls(const forms::Form& form)
{
    return StartupControls{
        .Lab1 = bindItems<forms::Label>(form, "Lab1", 0, 1),
        .Timer1 = form.get<forms::Timer>("Timer1"),
    };
}

// A display size with a zero or negative side counts as unknown, and the window system's screen
// metrics are used instead.
sys::DisplaySize measuredScreenSize()
{
    sys::DisplaySize size = sys::displayModes().screenSize();
    if (size.width > 0 && size.height > 0)
        return size;
    return {win::GetSystemMetrics(win::SM_CXSCREEN), win::GetSystemMetrics(win::SM_CYSCREEN)};
}

StartupForm::StartupForm(MainForm& main, std::optional<sys::SingleInstanceLock>& instanceLock, StartupServices services)
    : Form("F1", {})
    , m_main(main)
    , m_instanceLock(instanceLock)
    , m_services(std::move(services))
{
    setCaption("Ostrevan");
    setBackColor(0x4A2A0C);
    // The court image is added at this same size, so it covers the whole form behind the other
    // controls.
    move(0, 0, kWidthTwips, kHeightTwips);
    setStartUpPosition(2);
    // Keys sent to any of its windows come to the form's own handlers.
    setKeyPreview(true);
}

void StartupForm::addControls()
{
    // A half court behind everything, the ball bouncing at the left.
    forms::Image& court = add<forms::Image>("Image1");
    court.move(0, 0, kWidthTwips, kHeightTwips);
    court.setStretch(true);
    court.setPicture(forms::PictureRef{"img/court.png"});
    plat::media::AnimatedGif& ball = add<plat::media::AnimatedGif>("AniGIF1");
    ball.move(300, 780, 1440, 1920);
    ball.setPicture(forms::PictureRef{"img/bounce.gif"});
    addText(*this, "Label1", -1, 700, 700, 20, 0x00D7FF, true).setCaption("篮球比赛计分计时系统");
    addText(*this, "Lab1", 0, 2100, 400, 10.5, 0xFFFFFF, false);
    addText(*this, "Lab1", 1, 2550, 400, 10.5, 0xC0C0C0, false);
    forms::Timer& timer = add<forms::Timer>("Timer1");
    timer.setEnabled(false);
    timer.setInterval(kShowScoreboardAfterMs);
    // The timer is disabled first, so it fires only once: a second tick cannot show the board
    // again while the posted unload is still pending.
    timer.onTimer = [this, &timer] {
        timer.setEnabled(false);
        showScoreboard();
        // Unloading destroys this timer, so it happens after its tick has returned.
        win::sys().postTask([this] { unload(); });
    };
}

void StartupForm::onLoad()
{
    // The flags are reset on each load, so a form loaded again does not carry the previous load's
    // outcome.
    m_endsProgram = false;
    m_lockUnavailable = false;
    m_loadDone = false;
    addControls();
    const StartupControls& c = m_bound.emplace(bindStartupControls(*this));

    sys::SingleInstanceLock lock = sys::acquireProgramLock("ball");
    // A lock held by another board ends the program with only a line on stderr. No message box is
    // shown in this case.
    if (lock.heldByAnother()) {
        std::fprintf(stderr, "ball: another board runs on the data folder %s (it holds %s); this one ends\n",
            sys::programFolder().c_str(), sys::programLockPath("ball").c_str());
        endProgram();
        return;
    }
    // A lock file left by an earlier run opens read-only on a write-protected stick: the board would
    // hold the lock and save nothing.
    const bool writable = ::access(sys::programFolder().c_str(), W_OK) == 0;
    // errno is read straight after access, before fprintf or anything else can overwrite it.
    const int whyNot = writable ? 0 : errno;
    if (!lock.acquired() || !writable) {
        if (!writable)
            std::fprintf(stderr, "ball: the data folder %s cannot be written (%s); nothing the board saves would be kept, so it ends\n",
                sys::programFolder().c_str(), std::strerror(whyNot));
        else
            std::fprintf(stderr, "ball: no lock file can be made in the data folder %s (%s: no room, or not writable); "
                                 "nothing would keep a second board off it, so this one ends\n",
                sys::programFolder().c_str(), sys::programLockPath("ball").c_str());
        m_lockUnavailable = true;
        // The message box is shown only when a message service was given.
        if (m_services.message)
            m_services.message(kLockUnavailableMessage, kStartupMessageTitle, StartupMessageIcon::Stop);
        endProgram();
        return;
    }
    // The lock moves to the caller's optional only here, so the program holds it from now on. On
    // each earlier return, the local lock went out of scope with the function.
    m_instanceLock = std::move(lock);

    MatchState& state = user();
    state.contactLine1 = "准备比赛数据，请稍候...";
    state.contactLine2 = "比赛开始前请检查计时与比分设置";
    state.logoPath = sys::programPath("img\\logo.png").string();
    c.Lab1[0].setCaption(state.contactLine1);
    c.Lab1[1].setCaption(state.contactLine2);

    // The screen is checked after the lock is taken. A screen that is too small ends the program
    // with the lock already held in m_instanceLock.
    if (!screenAllowsStart()) {
        endProgram();
        return;
    }

    // When installClockFont reports true, every top-level window is sent WM_FONTCHANGE so that it
    // can pick up the new font.
    if (installClockFont(m_services.installFont, m_services.clockFont)) {
        for (win::HWND top : win::sys().topLevels())
            win::SendMessage(top, win::WM_FONTCHANGE, 0, 0);
    }

    // The paths that could not be written are gathered from the folders, the sounds and the
    // settings, so tellUnwritten reports them all in one call.
    Unwritten unwritten = createWorkingFolders();
    const SoundsRestored sounds = restoreShippedSounds();
    unwritten.insert(unwritten.end(), sounds.unwritten.begin(), sounds.unwritten.end());
    sys::SystemDateSource systemDates;
    // Tests may supply their own dates. Otherwise the local systemDates is used, and it lives only
    // until onLoad returns.
    const sys::DateSource& dates = m_services.dates ? *m_services.dates : systemDates;
    const Unwritten settings = prepareSettingsFiles(sys::currentYear(dates));
    unwritten.insert(unwritten.end(), settings.begin(), settings.end());
    if (tellUnwritten(unwritten))
        m_startNotice = kStartFilesUnwrittenNotice;

    // The scoreboard is opened here, while this form still shows. Any notice about unreadable
    // files replaces the unwritten-files notice.
    m_main.systemopen();
    // What could not be read weighs more than what could not be written: the board runs on defaults.
    if (std::string unreadable = unreadableFilesNotice(); !unreadable.empty())
        m_startNotice = std::move(unreadable);
    // m_loadDone is set just before the timer starts, so an unload after any earlier return does
    // not show the board.
    m_loadDone = true;
    c.Timer1.setEnabled(true);
}

bool StartupForm::screenAllowsStart()
{
    const sys::DisplaySize screen = measuredScreenSize();
    MatchState& state = user();
    state.screenWidth = int16_t(screen.width);
    state.screenHeight = int16_t(screen.height);
    // A screen that is too small stops the start. A larger screen is only reported, and the start
    // goes on.
    switch (fitScreen(screen)) {
    case ScreenFit::TooSmall:
        if (m_services.message)
            m_services.message(kScreenTooSmallMessage, kStartupMessageTitle, StartupMessageIcon::Stop);
        return false;
    case ScreenFit::Larger:
        if (m_services.message)
            m_services.message(kScreenLargerMessage, kStartupMessageTitle, StartupMessageIcon::Information);
        return true;
    case ScreenFit::Exact:
        return true;
    }
    // This is reached only for a ScreenFit value outside the three cases handled above.
    return true;
}

void StartupForm::endProgram()
{
    m_endsProgram = true;
    // The quit is only posted, so the load returns normally. The caller reads endsProgram or
    // lockUnavailable to learn why.
    win::PostQuitMessage(0);
}

void StartupForm::showScoreboard()
{
    // This runs from both the timer and the unload, so the board is shown only if it is still
    // hidden. std::exchange empties the notice so it is passed on once.
    if (!m_main.visible())
        m_main.show();
    if (!m_startNotice.empty()) {
        user().noticeText = std::exchange(m_startNotice, {});
        m_main.inshowfame();
    }
    // Held keys are delivered only after the board is up, so they reach it in the order they were
    // typed.
    m_heldKeys.deliver(win::sys());
}

void StartupForm::onKeyDown(int& keyCode, int shift)
{
    (void)shift;
    // Each key is kept as the window message it came as, and zeroing keyCode keeps any other
    // handler from acting on it.
    m_heldKeys.hold(win::WM_KEYDOWN, win::WPARAM(keyCode));
    keyCode = 0;
}

void StartupForm::onKeyUp(int& keyCode, int shift)
{
    (void)shift;
    m_heldKeys.hold(win::WM_KEYUP, win::WPARAM(keyCode));
    keyCode = 0;
}

void StartupForm::onKeyPress(int& keyAscii)
{
    m_heldKeys.hold(win::WM_CHAR, win::WPARAM(keyAscii));
    keyAscii = 0;
}

void StartupForm::onUnload(int& cancel)
{
    (void)cancel;
    // Closed before its timer fired: the scoreboard is loaded but hidden, and a hidden program
    // would hold the single-instance lock with no window to end it from.
    if (m_loadDone)
        showScoreboard();
    // Both values are cleared because the bound controls go with the form, and a later load binds
    // them again.
    m_loadDone = false;
    m_bound.reset();
}

} // namespace scoreboard
