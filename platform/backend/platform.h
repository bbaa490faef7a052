#pragma once
#include "platform/window/window_system.h"
#include <memory>
#include <stdexcept>
#include <string>

namespace plat::backend {

class HeadlessBackend;
class SdlBackend;

struct PlatformOptions {
    std::string programName;     // who runs ("ball", "main"): the window's first title, the tray icons' class
    gfx::Size screen{1024, 768}; // the logical screen the program lays itself out for
    bool headless = false;       // the headless session, chosen (as BALL_BACKEND=headless chooses it)
    bool realClock = true;       // headless only: real time or a virtual clock
    bool fullscreen = true;
};

// No display could be opened, and the headless session was not chosen; what() says why
// ("DISPLAY is not set", "the display :1 cannot be opened").
class NoDisplay : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The running program's platform: a backend and the window system on it.
class Platform {
public:
    // Opens the SDL backend unless the headless session is chosen (the option or
    // BALL_BACKEND=headless); then the headless backend. Where no display can be opened the
    // headless session is never taken instead: NoDisplay is thrown, and the program ends
    // saying so. The program says who it is: options without a programName are a programming
    // error (std::invalid_argument).
    static std::unique_ptr<Platform> start(const PlatformOptions& options);
    ~Platform();

    win::WindowSystem& windows() { return *m_windows; }
    bool isHeadless() const { return m_headless != nullptr; }
    HeadlessBackend* headless() { return m_headless.get(); }
    SdlBackend* sdl() { return m_sdl.get(); }

private:
    Platform() = default;
    std::unique_ptr<HeadlessBackend> m_headless;
    std::unique_ptr<SdlBackend> m_sdl;
    std::unique_ptr<win::WindowSystem> m_windows;
};

} // namespace plat::backend
