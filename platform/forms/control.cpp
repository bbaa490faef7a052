/*
 * Base of the form controls: it keeps position and size in twips, along with visibility, enabled
 * state, tag, tooltip and tab order. Each change is mirrored onto the native window when one
 * exists. place records the form, name, index and container, creates the window under the
 * container's client window or the form, and replays the stored state onto it. unplace destroys
 * the window. Subclasses supply the class name and windowProc, and ownProcedure wraps windowProc
 * so that m_hwnd is cleared after WM_DESTROY. applyExtender and writeExtender move the shared
 * layout properties in and out of a PropertyBag.
 */
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/property_bag.h"
#include "platform/window/api.h"
#include "platform/window/twips.h"
#include "platform/gfx/pixel_bounds.h"
#include <algorithm>
#include <cmath>

namespace plat::forms {

using namespace plat::win;

Control::~Control() = default;

namespace {

// Pixels of a position or size in twips, as a stored value of any size may give it: within what a
// window can be (gfx::boundedWindowRect cuts the rest).
int boundedPixels(double twips)
{
    // The limit is the twips equivalent of half of INT_MAX pixels. NaN becomes 0, and infinities
    // or huge stored values clamp to the limit before conversion, so the integer conversion cannot
    // overflow.
    constexpr double limit = double(INT_MAX / 2) * kTwipsPerPixel;
    return pixelsFromTwips(std::isnan(twips) ? 0.0 : std::clamp(twips, -limit, limit));
}

} // namespace

gfx::Rect Control::pixelRect() const
{
    return gfx::boundedWindowRect(boundedPixels(m_left), boundedPixels(m_top), boundedPixels(m_width), boundedPixels(m_height));
}

void Control::move(double left, double top, double width, double height)
{
    m_left = left;
    m_top = top;
    // Negative sizes are stored as 0. Positions are kept as given, and pixelRect bounds them when
    // the window is moved.
    m_width = std::max(0.0, width);
    m_height = std::max(0.0, height);
    if (m_hwnd) {
        gfx::Rect r = pixelRect();
        MoveWindow(m_hwnd, r.left, r.top, r.width(), r.height());
    }
}

void Control::setVisible(bool visible)
{
    m_visible = visible;
    if (m_hwnd)
        ShowWindow(m_hwnd, visible);
}

void Control::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (m_hwnd)
        EnableWindow(m_hwnd, enabled);
}

void Control::setTabIndex(int tabIndex)
{
    m_tabIndex = tabIndex;
    // The native tab stop is on only when the control is flagged as a tab stop and can take focus
    // at all.
    if (m_hwnd)
        SetTabStop(m_hwnd, m_tabStop && canTakeFocus(), m_tabIndex);
}

void Control::setTabStop(bool tabStop)
{
    m_tabStop = tabStop;
    if (m_hwnd)
        SetTabStop(m_hwnd, m_tabStop && canTakeFocus(), m_tabIndex);
}

void Control::setFocus()
{
    // Focus is silently refused while there is no window, or while the control cannot take focus,
    // is hidden or is disabled.
    if (m_hwnd && canTakeFocus() && IsWindowVisible(m_hwnd) && IsWindowEnabled(m_hwnd))
        SetFocus(m_hwnd);
}

void Control::zOrder(int position)
{
    if (!m_hwnd)
        return;
    // 0 brings the window to the top, and any other value sends it to the back.
    if (position == 0)
        BringWindowToTop(m_hwnd);
    else
        SendWindowToBack(m_hwnd);
}

HWND Control::createWindow(HWND parent, const gfx::Rect& pixels)
{
    return CreateWindow(className(), parent, pixels, false, ownProcedure());
}

LRESULT Control::windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

WndProc Control::ownProcedure()
{
    return makeWndProc([this](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        // The subclass handler runs first and still sees its window during WM_DESTROY. m_hwnd is
        // cleared only afterwards, and only when the destroyed window is this control's own.
        if (m == WM_DESTROY && h == m_hwnd) {
            LRESULT r = windowProc(h, m, w, l);
            m_hwnd = 0;
            return r;
        }
        return windowProc(h, m, w, l);
    });
}

void Control::place(Form& form, const Placement& placement)
{
    m_form = &form;
    m_name = placement.name;
    m_index = placement.index;
    m_container = placement.container;
    // Windowless controls skip creation, but onPlaced still runs for them.
    if (hasWindow()) {
        HWND parent = m_container ? m_container->clientWindow() : form.hwnd();
        m_hwnd = createWindow(parent, pixelRect());
        if (m_hwnd) {
            // State set through the setters before placement is pushed onto the new window here.
            ShowWindow(m_hwnd, m_visible);
            if (!m_enabled)
                EnableWindow(m_hwnd, false);
            SetFocusable(m_hwnd, canTakeFocus());
            SetTabStop(m_hwnd, m_tabStop && canTakeFocus(), m_tabIndex);
        }
    }
    onPlaced();
}

void Control::unplace()
{
    // Without a window system the destroy call is skipped, yet m_hwnd is cleared either way.
    if (m_hwnd && WindowSystem::current())
        DestroyWindow(m_hwnd);
    m_hwnd = 0;
    onRemoved();
}

void Control::applyExtender(const PropertyBag& e, int defaultTabIndex)
{
    // When no size is stored, the defaults are 1215 by 495 twips.
    move(e.readProperty("Left", 0.0), e.readProperty("Top", 0.0), e.readProperty("Width", 1215.0), e.readProperty("Height", 495.0));
    setVisible(e.readProperty("Visible", true));
    setEnabled(e.readProperty("Enabled", true));
    setTag(e.readProperty("Tag", ""));
    setToolTipText(e.readProperty("ToolTipText", ""));
    // The tab stop is stored directly because setTabIndex, on the next line, pushes both values to
    // the window in one call.
    m_tabStop = e.readProperty("TabStop", true);
    setTabIndex(e.readProperty("TabIndex", defaultTabIndex));
}

void Control::writeExtender(PropertyBag& e, int defaultTabIndex) const
{
    // Position and size are always kept, so a layout file shows where everything is.
    e.writeProperty("Left", m_left, -1.0e300);
    e.writeProperty("Top", m_top, -1.0e300);
    e.writeProperty("Width", m_width, -1.0e300);
    e.writeProperty("Height", m_height, -1.0e300);
    e.writeProperty("Visible", m_visible, true);
    e.writeProperty("Enabled", enabled(), true);
    e.writeProperty("Tag", m_tag, "");
    e.writeProperty("ToolTipText", m_toolTipText, "");
    e.writeProperty("TabIndex", m_tabIndex, defaultTabIndex);
    e.writeProperty("TabStop", m_tabStop, true);
}

} // namespace plat::forms
