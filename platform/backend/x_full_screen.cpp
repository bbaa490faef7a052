/*
 * Keeps an SDL window full screen on one X monitor through Xlib. attach takes SDL's display,
 * window and root and interns the state atoms, and place and refit choose the monitor with
 * monitorToKeep and move the window onto it. Before the window is mapped, beforeShow writes the
 * fullscreen state itself. After that, the state changes only through client messages, and only
 * when windowManagerRuns finds a window manager.
 */
#include "platform/backend/x_full_screen.h"
#include "platform/backend/x_monitors.h"
#include "platform/system/x_error_trap.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace plat::backend {

// Xlib handles and atoms, filled once in attach; display is SDL's connection, not one opened here.
struct XFullScreen::X {
    Display* display = nullptr;
    Window window = 0;
    Window root = 0;
    Atom state = 0;
    Atom fullScreen = 0;
    Atom wmCheck = 0;
};

namespace {
// The _NET_WM_STATE message fields: the remove or add action, and source 1 for a normal
// application.
constexpr long kRemove = 0, kAdd = 1, kFromApplication = 1;
}

std::unique_ptr<XFullScreen> XFullScreen::attach(SDL_Window* window)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // Null for any window not on X11; the backend then goes without monitor fitting.
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    auto x = std::make_unique<X>();
    x->display = info.info.x11.display;
    x->window = info.info.x11.window;
    x->root = DefaultRootWindow(x->display);
    x->state = XInternAtom(x->display, "_NET_WM_STATE", False);
    x->fullScreen = XInternAtom(x->display, "_NET_WM_STATE_FULLSCREEN", False);
    x->wmCheck = XInternAtom(x->display, "_NET_SUPPORTING_WM_CHECK", False);
    return std::unique_ptr<XFullScreen>(new XFullScreen(std::move(x)));
#else
    (void)window;
    return nullptr;
#endif
}

void placeOnPrimaryMonitor(SDL_Window* window)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    // An empty name skips the by-name step, so this takes the primary monitor, else the first;
    // with none, SDL's place stands.
    if (const std::optional<Monitor> primary = monitorToKeep(xMonitors(info.info.x11.display), {}))
        SDL_SetWindowPosition(window, primary->rect.left, primary->rect.top);
#else
    (void)window;
#endif
}

XFullScreen::XFullScreen(std::unique_ptr<X> x)
    : m_x(std::move(x))
{
}

XFullScreen::~XFullScreen() = default;

void XFullScreen::place()
{
    if (std::optional<Monitor> chosen = monitorToKeep(xMonitors(m_x->display), {}))
        m_monitor = *chosen;
    moveTo(m_monitor.rect);
    XFlush(m_x->display);
}

void XFullScreen::beforeShow()
{
    // A window manager reads the state and the place of a window when it maps it; the state is
    // the window's own to set until then.
    setPlaceHints();
    XChangeProperty(m_x->display, m_x->window, m_x->state, XA_ATOM, 32, PropModeReplace,
        reinterpret_cast<const unsigned char*>(&m_x->fullScreen), 1);
    XFlush(m_x->display);
}

void XFullScreen::reassert()
{
    // Without a compliant manager nobody would answer the message, so only the flush is done.
    if (windowManagerRuns())
        askFullScreen(true);
    XFlush(m_x->display);
}

std::optional<gfx::Size> XFullScreen::refit()
{
    // The current name keeps the window on that monitor while it still exists.
    const std::optional<Monitor> kept = monitorToKeep(xMonitors(m_x->display), m_monitor.name);
    if (!kept)
        return std::nullopt;
    // Only width and height count: a 1920x1080 monitor moved from 0,0 to 1920,0 gets the window
    // moved but reports no new size.
    const bool resized = kept->rect.width() != m_monitor.rect.width() || kept->rect.height() != m_monitor.rect.height();
    const bool otherMonitor = kept->name != m_monitor.name;
    m_monitor = *kept;
    const std::optional<gfx::Rect> now = windowRect();
    // Also moves when the window's geometry cannot be read or differs from the monitor, e.g. after
    // the manager shifted it.
    if (otherMonitor || !now || *now != m_monitor.rect) {
        if (windowManagerRuns()) {
            // A full-screen window is the window manager's to place: out of full screen, onto
            // the monitor, and full screen again there.
            askFullScreen(false);
            setPlaceHints();
            moveTo(m_monitor.rect);
            askFullScreen(true);
        } else {
            moveTo(m_monitor.rect);
        }
        XFlush(m_x->display);
    }
    // Reported only for a resized or different monitor; the backend then stores it as the size
    // last heard.
    if (resized || otherMonitor)
        return gfx::Size{m_monitor.rect.width(), m_monitor.rect.height()};
    return std::nullopt;
}

bool XFullScreen::windowManagerRuns() const
{
    // A window manager that follows the freedesktop hints names a window of its own on the root,
    // which names itself again.
    sys::XErrorTrap trap(m_x->display);
    // Gives the one 32-bit WINDOW item of the check property, or 0 for anything else, including a
    // failed read.
    auto checkWindow = [&](Window of) -> Window {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        Window named = 0;
        if (XGetWindowProperty(m_x->display, of, m_x->wmCheck, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success
            && data && type == XA_WINDOW && format == 32 && count == 1)
            named = Window(*reinterpret_cast<unsigned long*>(data));
        if (data)
            XFree(data);
        return named;
    };
    const Window named = checkWindow(m_x->root);
    // A self-naming window rules out a stale property left by a manager that has gone; any trapped
    // X error gives false.
    return named && checkWindow(named) == named && !trap.failed();
}

std::optional<gfx::Rect> XFullScreen::windowRect() const
{
    sys::XErrorTrap trap(m_x->display);
    Window root = 0, child = 0;
    int x = 0, y = 0, rootX = 0, rootY = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    // The root position comes from XTranslateCoordinates because under a reparenting manager
    // XGetGeometry's x and y are relative to the frame.
    if (!XGetGeometry(m_x->display, m_x->window, &root, &x, &y, &width, &height, &border, &depth)
        || !XTranslateCoordinates(m_x->display, m_x->window, m_x->root, 0, 0, &rootX, &rootY, &child) || trap.failed())
        return std::nullopt;
    return gfx::Rect::fromSize(rootX, rootY, int(width), int(height));
}

void XFullScreen::askFullScreen(bool on) const
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = m_x->window;
    event.xclient.message_type = m_x->state;
    event.xclient.format = 32;
    event.xclient.data.l[0] = on ? kAdd : kRemove;
    event.xclient.data.l[1] = long(m_x->fullScreen);
    event.xclient.data.l[2] = 0;
    event.xclient.data.l[3] = kFromApplication;
    // Sent to the root with the substructure masks, as EWMH requires, so the window manager
    // receives it.
    XSendEvent(m_x->display, m_x->root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

void XFullScreen::moveTo(const gfx::Rect& rect) const
{
    if (rect.isEmpty())
        return;
    XMoveResizeWindow(m_x->display, m_x->window, rect.left, rect.top, unsigned(rect.width()), unsigned(rect.height()));
}

// The place is the program's own choice, so that a window manager keeps it (and so the monitor
// it makes the window full screen on); the size is free.
void XFullScreen::setPlaceHints() const
{
    XSizeHints* hints = XAllocSizeHints();
    if (!hints)
        return;
    long supplied = 0;
    XGetWMNormalHints(m_x->display, m_x->window, hints, &supplied);
    // Min and max sizes are dropped so the manager may size the window to the monitor; the US
    // flags mark place and size as the user's.
    hints->flags &= ~(PMinSize | PMaxSize);
    hints->flags |= USPosition | USSize;
    hints->x = m_monitor.rect.left;
    hints->y = m_monitor.rect.top;
    hints->width = m_monitor.rect.width();
    hints->height = m_monitor.rect.height();
    XSetWMNormalHints(m_x->display, m_x->window, hints);
    XFree(hints);
}

} // namespace plat::backend
