/*
 * Lists the monitors of the display's default screen. It uses XRandR's monitor query when the
 * server offers version 1.5 or later. When that is missing, or the query yields nothing, the root
 * window becomes the only monitor. Each monitor's name is read from its atom.
 */
#include "platform/backend/x_monitors.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace plat::backend {

namespace {

// The version must be at least 1.5, which means major above 1, or major 1 with minor 5 or more; a
// server reporting 1.4 fails here.
bool hasMonitors(Display* display)
{
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    return XRRQueryExtension(display, &eventBase, &errorBase) && XRRQueryVersion(display, &major, &minor)
        && (major > 1 || (major == 1 && minor >= 5));
}

std::string atomName(Display* display, Atom atom)
{
    if (atom == None)
        return {};
    char* name = XGetAtomName(display, atom);
    // An atom the server cannot name also yields an empty string rather than a crash on a null
    // pointer.
    if (!name)
        return {};
    std::string text(name);
    XFree(name);
    return text;
}

} // namespace

std::vector<Monitor> xMonitors(Display* display)
{
    const Window root = DefaultRootWindow(display);
    std::vector<Monitor> monitors;
    if (hasMonitors(display)) {
        int count = 0;
        // Passing True asks for active monitors only.
        if (XRRMonitorInfo* info = XRRGetMonitors(display, root, True, &count)) {
            for (int i = 0; i < count; ++i)
                monitors.push_back({atomName(display, info[i].name),
                    gfx::Rect::fromSize(info[i].x, info[i].y, info[i].width, info[i].height), info[i].primary != 0});
            XRRFreeMonitors(info);
        }
    }
    // This fallback returns a single primary monitor named "screen" at the origin with the root
    // window's size; it runs when XRandR is too old or reports no monitors.
    if (monitors.empty()) {
        Window r;
        int x = 0, y = 0;
        unsigned width = 0, height = 0, border = 0, depth = 0;
        if (XGetGeometry(display, root, &r, &x, &y, &width, &height, &border, &depth))
            monitors.push_back({"screen", gfx::Rect::fromSize(0, 0, int(width), int(height)), true});
    }
    return monitors;
}

} // namespace plat::backend
