/*
 * A drop-down list popup for a combo box, which shows the shared entries through an embedded list
 * panel. open sizes the popup to the entry count, places it below the combo (or above when there
 * is no room below), takes the mouse capture and sends its messages to windowProc. While the popup
 * is open, the owner forwards navigation keys and wheel turns to it, so keyboard focus stays on
 * the combo. Releasing the button over a row closes the popup and then calls onChoose with that
 * row. A click outside or a lost capture closes it and then calls onCancel.
 */
#include "platform/forms/combo_drop_down.h"
#include "platform/gfx/system_colors.h"
#include "platform/window/api.h"
#include "platform/window/virtual_keys.h"

#include <algorithm>

namespace plat::forms {

using namespace plat::win;

ComboDropDown::ComboDropDown(ListEntries& entries)
    : m_entries(entries)
    , m_panel(entries)
{
    // The popup never takes keyboard focus (open makes it unfocusable), so the panel is marked
    // focused once here and keeps that state across every open.
    m_panel.setShowFocusFrame(false);
    m_panel.setFocused(true);
    // Panel repaint requests only invalidate the popup, and only while the popup exists.
    m_panel.onRedraw = [this] { redraw(); };
}

ComboDropDown::~ComboDropDown()
{
    // The callbacks are dropped before closing, so nothing handled during teardown can call back
    // into the owner.
    onChoose = nullptr;
    onCancel = nullptr;
    // Once the window system is gone, no window calls are made.
    if (WindowSystem::current())
        close();
}

void ComboDropDown::open(const gfx::Rect& comboScreenRect, int highlighted, const gfx::Font& font, gfx::Color fore, gfx::Color back)
{
    // Any earlier popup is destroyed first, so at most one window holds the capture.
    close();
    m_panel.setFont(font);
    m_panel.setColors(fore, back);
    // An empty list still gets one row. Longer lists are cut to kMaxRows and scroll.
    int rows = std::clamp(m_entries.count(), 1, kMaxRows);
    // The 2 pixels are the one-pixel frame that paintNow draws at the top and bottom, so 8 rows of
    // 16 px give 130.
    int height = rows * m_panel.rowHeight() + 2;
    gfx::Size screen = sys().screenSize();
    int top = comboScreenRect.bottom;
    // The popup flips above only when it overflows the screen below and fits fully above.
    // Otherwise it stays below, even if that clips it.
    if (top + height > screen.height && comboScreenRect.top - height >= 0)
        top = comboScreenRect.top - height;
    gfx::Rect r = gfx::Rect::fromSize(comboScreenRect.left, top, comboScreenRect.width(), height);
    m_hwnd = CreateWindow("ComboLBox", 0, r, false,
        makeWndProc([this](HWND h, UINT m, WPARAM w, LPARAM l) { return windowProc(h, m, w, l); }));
    SetFocusable(m_hwnd, false);
    m_panel.attach(m_hwnd);
    // The panel sits one pixel inside the frame on every side.
    m_panel.setRect({1, 1, r.width() - 1, r.height() - 1});
    m_panel.entriesCleared();
    m_panel.setListIndex(highlighted);
    // With no highlighted row, the selection in the shared entries is cleared as well.
    if (highlighted < 0)
        m_entries.selectOnly(-1);
    m_pressOnBar = false;
    ShowWindow(m_hwnd, true);
    BringWindowToTop(m_hwnd);
    // With the capture held, clicks anywhere reach windowProc with coordinates outside the popup,
    // which is how outside clicks cancel.
    SetCapture(m_hwnd);
    redraw();
}

void ComboDropDown::close()
{
    if (!m_hwnd)
        return;
    HWND h = m_hwnd;
    // m_closing blocks the WM_CAPTURECHANGED that ReleaseCapture and DestroyWindow send from being
    // taken as a cancel.
    m_closing = true;
    // m_hwnd is cleared before the destroy, so the WM_DESTROY handler sees a different window and
    // skips its own cleanup.
    m_hwnd = 0;
    m_panel.detach();
    if (GetCapture() == h)
        ReleaseCapture();
    DestroyWindow(h);
    m_closing = false;
}

bool ComboDropDown::keyDown(int vk)
{
    if (!m_hwnd)
        return false;
    // Only these keys are consumed. A false return lets the caller handle the key itself.
    switch (vk) {
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
        m_panel.keyDown(vk, 0);
        redraw();
        return true;
    default:
        return false;
    }
}

bool ComboDropDown::wheel(int delta)
{
    if (!m_hwnd || !m_panel.wheel(delta))
        return false;
    redraw();
    return true;
}

void ComboDropDown::redraw()
{
    if (m_hwnd)
        InvalidateRect(m_hwnd);
}

void ComboDropDown::paintNow()
{
    if (!m_hwnd)
        return;
    gfx::Surface& s = WindowImage(m_hwnd);
    gfx::DeviceContext dc(s);
    dc.frameRect(s.rect(), gfx::systemColor(gfx::ColorWindowFrame));
    m_panel.draw(dc);
    ImageChanged(m_hwnd);
}

LRESULT ComboDropDown::windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Mouse coordinates are relative to the popup, so "inside" is a test against its size and
    // ignores its screen position.
    gfx::Point p{loWordSigned(lParam), hiWordSigned(lParam)};
    gfx::Rect r = GetWindowRect(hwnd);
    bool inside = p.x >= 0 && p.y >= 0 && p.x < r.width() && p.y < r.height();
    switch (msg) {
    case WM_PAINT:
        paintNow();
        return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
        if (!inside) {
            close();
            if (onCancel)
                onCancel();
            return 0;
        }
        // A press on the scroll bar starts the panel's scroll dragging. Elsewhere it only moves
        // the highlight, and a choice waits for the button to come up.
        m_pressOnBar = m_panel.onScrollBar(p);
        if (m_pressOnBar)
            m_panel.mouseDown(p, 0);
        else
            m_panel.hotTrack(p);
        redraw();
        return 0;
    case WM_MOUSEMOVE:
        // While the scroll bar is being dragged, moves go to it even outside the popup. Otherwise
        // only moves inside change the highlight.
        if (m_panel.scrollBarTracking())
            m_panel.mouseMove(p, true);
        else if (inside)
            m_panel.hotTrack(p);
        redraw();
        return 0;
    case WM_LBUTTONUP:
        if (m_pressOnBar || m_panel.scrollBarTracking()) {
            m_pressOnBar = false;
            m_panel.mouseUp();
            redraw();
            return 0;
        }
        // A release outside the popup or over no row leaves the popup open.
        if (inside && m_panel.rowAt(p) >= 0) {
            int chosen = m_panel.rowAt(p);
            // The popup closes before onChoose runs, so the owner may reopen it from the callback.
            close();
            if (onChoose)
                onChoose(chosen);
        }
        return 0;
    case WM_MOUSEWHEEL:
        // The wheel delta is carried in the high word of wParam.
        wheel(hiWordSigned(LPARAM(wParam)));
        return 0;
    case WM_CAPTURECHANGED:
        // Someone else took the mouse: the list goes.
        if (!m_closing && m_hwnd == hwnd && LPARAM(hwnd) != lParam) {
            close();
            if (onCancel)
                onCancel();
        }
        return 0;
    case WM_DESTROY:
        // This covers a popup destroyed by something other than close, so the panel stops drawing
        // into it.
        if (m_hwnd == hwnd) {
            m_hwnd = 0;
            m_panel.detach();
        }
        return 0;
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

} // namespace plat::forms
