#pragma once
#include "scoreboard/main_form.h"
#include "scoreboard/startup_form.h"

#include "platform/window/window_system.h"

#include <optional>

namespace scoreboard {

// How the program tells a stored layout it refuses: on standard error, and in a message box too
// where the services show boxes; or on standard error alone (ball-drive, whose script would
// otherwise run its steps against that box).
enum class RefusedLayoutTold { AlsoInABox, OnStandardErrorOnly };

// The forms of the program `ball` and what lives as long as the program: the single-instance lock.
class BallProgram {
public:
    explicit BallProgram(StartupServices services, RefusedLayoutTold told = RefusedLayoutTold::AlsoInABox);
    ~BallProgram();

    // Loads the start-up screen and shows it. False when its load ended the program, or when a
    // stored form layout cannot be read or lacks a control the code binds (told naming the file, as
    // RefusedLayoutTold says: the check of every layout refuses it before anything is shown or
    // written, or else the board's own load); nothing else is shown then and the program should end
    // without running its loop.
    bool start();
    // The status the program ends with after start() refused: a failure (1) for an unreadable
    // layout and for a data folder it cannot hold (no lock file can be made there); a second
    // instance and a screen too small are normal ends (0).
    int refusedStartStatus() const { return m_layoutUnusable || m_startup.lockUnavailable() ? 1 : 0; }
    // start() refused a stored layout.
    bool layoutUnusable() const { return m_layoutUnusable; }
    // What a signal from outside (logout, shutdown, the terminal gone) does: the board's close,
    // as the operator's would do it, without a question; before the board exists, the end.
    void endFromOutside();
    // Hands the window system's end handler to endFromOutside.
    void takeEndSignals(plat::win::WindowSystem& windows);

    StartupForm& startupForm() { return m_startup; }
    MainForm& mainForm() { return m_main; }

private:
    // Tells that `broken` cannot be used; false, for start() to give.
    bool refuseLayout(const plat::forms::LayoutError& broken);

    bool m_controlsKnown;
    // The box that tells a refused layout; none where it is told on standard error alone.
    std::function<void(std::string_view, std::string_view, StartupMessageIcon)> m_refusalBox;
    bool m_layoutUnusable = false;
    std::optional<plat::sys::SingleInstanceLock> m_instanceLock;
    MainForm m_main;
    StartupForm m_startup;
};

// The services of a real run: the system's date, the system's font install, and the platform's
// message boxes where someone can answer them (`boxesAnswered`); else no box is shown.
StartupServices systemStartupServices(bool boxesAnswered = true);

} // namespace scoreboard
