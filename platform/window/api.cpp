/*
 * Forwards each Windows-shaped call to the running WindowSystem, found through sys(), which throws
 * std::logic_error when none runs. Queries on an unknown handle give 0, an empty rect or false.
 * The calls that set window fields directly (mouse transparency, tab stop, focusability) do
 * nothing for one. GetSystemMetrics takes the screen size from the window system and answers every
 * other index with a fixed number.
 */
#include "platform/window/api.h"
#include "platform/gfx/pixel_bounds.h"
#include <stdexcept>

namespace plat::win {

WindowSystem& sys()
{
    WindowSystem* ws = WindowSystem::current();
    if (!ws)
        throw std::logic_error("no window system is running");
    return *ws;
}

HWND CreateWindow(const std::string& className, HWND parent, const gfx::Rect& rect, bool visible, WndProc proc)
{
    return sys().create(className, parent, rect, visible, std::move(proc));
}
void DestroyWindow(HWND hwnd) { sys().destroy(hwnd); }
bool IsWindow(HWND hwnd) { return sys().get(hwnd) != nullptr; }
// An unknown window and a top-level window both give 0.
HWND GetParent(HWND hwnd)
{
    const Window* w = sys().get(hwnd);
    return w ? w->parent : 0;
}
void SetParent(HWND hwnd, HWND parent) { sys().setParent(hwnd, parent); }
void MoveWindow(HWND hwnd, int x, int y, int width, int height) { sys().move(hwnd, gfx::boundedWindowRect(x, y, width, height)); }
gfx::Rect GetWindowRect(HWND hwnd)
{
    const Window* w = sys().get(hwnd);
    return w ? w->rect : gfx::Rect{};
}
gfx::Rect GetScreenRect(HWND hwnd) { return sys().screenRect(hwnd); }
void ShowWindow(HWND hwnd, bool visible) { sys().show(hwnd, visible); }
bool IsWindowVisible(HWND hwnd) { return sys().isVisible(hwnd); }
void EnableWindow(HWND hwnd, bool enabled) { sys().enable(hwnd, enabled); }
bool IsWindowEnabled(HWND hwnd) { return sys().isEnabled(hwnd); }
void BringWindowToTop(HWND hwnd) { sys().bringToTop(hwnd); }
void SendWindowToBack(HWND hwnd) { sys().sendToBack(hwnd); }
void SetWindowRgn(HWND hwnd, std::optional<gfx::Region> region) { sys().setRegion(hwnd, std::move(region)); }
void SetWindowTransparentToMouse(HWND hwnd, bool transparent)
{
    // The flag is read by the window system when it finds the window under a point.
    if (Window* w = sys().get(hwnd))
        w->transparentToMouse = transparent;
}
HWND WindowFromPoint(gfx::Point p) { return sys().windowFromPoint(p); }
gfx::Point ClientToScreen(HWND hwnd, gfx::Point p) { return sys().toScreen(hwnd, p); }

WndProc SetWindowProc(HWND hwnd, WndProc proc) { return sys().setProc(hwnd, std::move(proc)); }
LRESULT CallWindowProc(const WndProc& proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // A null handle and a handle holding an empty callable both fall back to DefWindowProc.
    if (proc && *proc)
        return (*proc)(hwnd, msg, wParam, lParam);
    return DefWindowProc(hwnd, msg, wParam, lParam);
}
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) { return sys().send(hwnd, msg, wParam, lParam); }
bool PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) { return sys().post(hwnd, msg, wParam, lParam); }
void PostQuitMessage(int code) { sys().postQuit(code); }

TimerId SetTimer(HWND hwnd, TimerId id, uint32_t ms, TimerProc proc) { return sys().setTimer(hwnd, id, ms, std::move(proc)); }
bool KillTimer(HWND hwnd, TimerId id) { return sys().killTimer(hwnd, id); }

HWND SetFocus(HWND hwnd) { return sys().setFocus(hwnd); }
HWND GetFocus() { return sys().focus(); }
// Starts from whichever window holds the focus now.
void MoveFocus(bool forward) { sys().moveFocus(sys().focus(), forward); }
void SetTabStop(HWND hwnd, bool tabStop, int tabIndex)
{
    // Both are stored together; the window system orders focus moves by them.
    if (Window* w = sys().get(hwnd)) {
        w->tabStop = tabStop;
        w->tabIndex = tabIndex;
    }
}
void SetFocusable(HWND hwnd, bool focusable)
{
    if (Window* w = sys().get(hwnd))
        w->focusable = focusable;
}
HWND SetCapture(HWND hwnd) { return sys().setCapture(hwnd); }
void ReleaseCapture() { sys().releaseCapture(); }
HWND GetCapture() { return sys().capture(); }
bool TrackMouseEvent(const TRACKMOUSEEVENT& request) { return sys().trackMouseEvent(request); }
short GetKeyState(int vk) { return sys().keyState(vk); }
gfx::Point GetCursorPos() { return sys().cursor(); }

gfx::Surface& WindowImage(HWND hwnd) { return sys().image(hwnd); }
void SetWindowBlend(HWND hwnd, Blend blend, gfx::Color key) { sys().setBlend(hwnd, blend, key); }
void ImageChanged(HWND hwnd, std::optional<gfx::Rect> part) { sys().imageChanged(hwnd, part); }
void InvalidateRect(HWND hwnd) { sys().invalidate(hwnd); }

int GetSystemMetrics(int index)
{
    // Indices not listed here give 0.
    switch (index) {
    case SM_CXSCREEN:
        return sys().screenSize().width;
    case SM_CYSCREEN:
        return sys().screenSize().height;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
        // Fixed scroll bar thickness in pixels.
        return 17;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
        // Fixed size in pixels of the area within which two clicks still count as a double click.
        return 4;
    default:
        return 0;
    }
}


// Ends when `done` returns true, per the header, or when the modal window goes away.
void RunModalLoop(HWND modal, const std::function<bool()>& done) { sys().runModal(modal, done); }
// Both ticks come from the window system's clock, so they follow whatever time source it uses.
int64_t GetTickCountUs() { return sys().clock().nowUs(); }
int64_t GetTickCount() { return sys().clock().nowMs(); }

} // namespace plat::win
