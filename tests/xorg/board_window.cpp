/*
 * Finds where a process's window lies on an X display and reads the window manager's work area.
 * windowOf opens its own connection and walks the whole window tree from the root through collect.
 * collect keeps the largest viewable window whose _NET_WM_PID is the process, with its root
 * coordinates and full-screen state. Both functions read window properties through cardinals.
 */
#include "board_window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>
#include <vector>

namespace xorg_test {

namespace {

struct DisplayCloser {
    void operator()(Display* d) const { XCloseDisplay(d); }
};
using Connection = std::unique_ptr<Display, DisplayCloser>;

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// Reads up to 64 items of property `name`, only in 32-bit format and of `type`; a missing or
// different property gives an empty vector. Xlib hands out 32-bit items as unsigned long.
std::vector<unsigned long> cardinals(Display* display, Window window, const char* name, Atom type)
{
    std::vector<unsigned long> values;
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 64, False, type, &actual, &format, &count,
            &after, &data) == Success && data && format == 32) {
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        values.assign(items, items + count);
    }
    if (data)
        XFree(data);
    return values;
}

void collect(Display* display, Window window, pid_t pid, std::optional<WindowPlace>& best)
{
    const std::vector<unsigned long> owner = cardinals(display, window, "_NET_WM_PID", XA_CARDINAL);
    XWindowAttributes attributes {};
    if (!owner.empty() && pid_t(owner[0]) == pid && XGetWindowAttributes(display, window, &attributes)
        && attributes.map_state == IsViewable) {
        int x = 0, y = 0;
        Window child = 0;
        // The window's origin, taken relative to the root, so that the rect is in screen
        // coordinates.
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
        const ScreenRect rect { x, y, attributes.width, attributes.height };
        // A strictly larger area replaces the best, so of equal-sized windows the first one found
        // stays. The full-screen state is only read for a new best.
        if (!best || rect.width * rect.height > best->rect.width * best->rect.height) {
            const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
            bool full = false;
            for (unsigned long state : cardinals(display, window, "_NET_WM_STATE", XA_ATOM))
                full = full || Atom(state) == fullScreen;
            best = WindowPlace { rect, full };
        }
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    // Children are walked even below a matching window, so a larger window of the same process
    // deeper in the tree still wins.
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return;
    for (unsigned i = 0; i < count; ++i)
        collect(display, children[i], pid, best);
    if (children)
        XFree(children);
}

} // namespace

std::optional<WindowPlace> windowOf(const std::string& display, pid_t pid)
{
    Connection connection(XOpenDisplay(display.c_str()));
    if (!connection)
        return std::nullopt;
    auto previous = XSetErrorHandler(ignoreErrors); // a window may go while the tree is walked
    std::optional<WindowPlace> best;
    collect(connection.get(), DefaultRootWindow(connection.get()), pid, best);
    // Flushes errors from the walk while ignoreErrors is still installed, before the previous
    // handler comes back.
    XSync(connection.get(), False);
    XSetErrorHandler(previous);
    return best;
}

std::optional<ScreenRect> workArea(const std::string& display)
{
    Connection connection(XOpenDisplay(display.c_str()));
    if (!connection)
        return std::nullopt;
    const std::vector<unsigned long> area = cardinals(connection.get(), DefaultRootWindow(connection.get()), "_NET_WORKAREA", XA_CARDINAL);
    // _NET_WORKAREA holds x, y, width and height for each desktop; the first four values belong to
    // the first desktop.
    if (area.size() < 4)
        return std::nullopt;
    return ScreenRect { int(area[0]), int(area[1]), int(area[2]), int(area[3]) };
}

} // namespace xorg_test
