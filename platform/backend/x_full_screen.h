#pragma once
#include "platform/backend/monitor_choice.h"

#include <memory>
#include <optional>

struct SDL_Window;

namespace plat::backend {

// Keeps an SDL window (of SDL's x11 driver) full screen on one monitor: full screen in the window
// manager's sense (_NET_WM_STATE_FULLSCREEN, so that it covers the panels too) where a window
// manager runs, and placed on the monitor's rectangle itself where none does. It starts on the
// primary monitor; when the monitors change it keeps to its own, at that monitor's new place and
// size, and moves whole to the primary (or first) monitor left when its own goes.
class XFullScreen {
public:
    // Null unless the window is one of SDL's x11 driver.
    static std::unique_ptr<XFullScreen> attach(SDL_Window* window);
    ~XFullScreen();

    // Puts the hidden window on the primary monitor.
    void place();
    // Just before the window is mapped: asks the window manager for full screen there.
    void beforeShow();
    // Asks again, for a window manager that dropped the state (a window restored from an icon).
    void reassert();
    // After the screen changed: the monitor's size when the window moved to another or its
    // monitor changed size.
    std::optional<gfx::Size> refit();
    const Monitor& monitor() const { return m_monitor; }

private:
    struct X;
    explicit XFullScreen(std::unique_ptr<X> x);
    bool windowManagerRuns() const;
    std::optional<gfx::Rect> windowRect() const;
    void askFullScreen(bool on) const;
    void moveTo(const gfx::Rect& rect) const;
    void setPlaceHints() const;

    std::unique_ptr<X> m_x;
    Monitor m_monitor;
};

// Puts a window that is not full screen (the launcher's) at the top left of the primary monitor,
// where a full-screen window would lie, so that it opens on the operator's screen and not on a
// projector placed left of it. Nothing unless the window is one of SDL's x11 driver.
void placeOnPrimaryMonitor(SDL_Window* window);

} // namespace plat::backend
