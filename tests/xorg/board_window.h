#pragma once
// Where a program's window lies on a real X display, as the window manager placed it.
#include <optional>
#include <ostream>
#include <string>

#include <sys/types.h>

namespace xorg_test {

// A rectangle of the X screen, in pixels.
struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ScreenRect& r)
{
    return out << r.width << " x " << r.height << " at " << r.x << "," << r.y;
}

struct WindowPlace {
    ScreenRect rect;
    bool fullScreen = false; // _NET_WM_STATE_FULLSCREEN, as the window manager keeps it
};

// The largest viewable window of the process (by its _NET_WM_PID) on `display`; none while it
// shows no window.
std::optional<WindowPlace> windowOf(const std::string& display, pid_t pid);

// The work area the window manager tells (_NET_WORKAREA of the first desktop); none without one.
std::optional<ScreenRect> workArea(const std::string& display);

} // namespace xorg_test
