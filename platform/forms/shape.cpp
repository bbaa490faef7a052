/*
 * Paints a geometric shape into the control's window image and limits the window to the painted
 * area, so the rest of the window shows nothing. Each setter stores its value and calls changed(),
 * which rebuilds the outline from the current pixel size, fills back, fill and border, then sets
 * the window region and reports the new image. Placement and WM_SIZE repaint the same way. While
 * properties are read, m_loading makes changed() return early; one repaint follows once the whole
 * set is in.
 */
#include "platform/forms/shape.h"
#include "platform/forms/colors.h"
#include "platform/forms/property_bag.h"
#include "platform/forms/property_table.h"
#include "platform/gfx/device_context.h"
#include "platform/gfx/draw.h"
#include "platform/window/api.h"

#include <algorithm>

namespace plat::forms {

using namespace plat::win;

void Shape::setShape(int shape)
{
    m_shape = shape;
    changed();
}
void Shape::setBorderColor(uint32_t color)
{
    m_borderColor = color;
    changed();
}
void Shape::setBorderWidth(int pixels)
{
    // Kept at one pixel or more, so 0 or -3 both give a one-pixel border.
    m_borderWidth = std::max(1, pixels);
    changed();
}
void Shape::setBorderStyle(int style)
{
    m_borderStyle = style;
    changed();
}
void Shape::setFillColor(uint32_t color)
{
    m_fillColor = color;
    changed();
}
void Shape::setFillStyle(int style)
{
    m_fillStyle = style;
    changed();
}
void Shape::setBackColor(uint32_t color)
{
    m_backColor = color;
    changed();
}
void Shape::setBackStyle(int style)
{
    m_backStyle = style;
    changed();
}

void Shape::onPlaced()
{
    // The shape never takes the focus; placement is also when its window first exists, so it is
    // painted here.
    SetFocusable(hwnd(), false);
    changed();
}

gfx::Region Shape::outline() const
{
    gfx::Rect r = gfx::Rect::fromSize(0, 0, pixelRect().width(), pixelRect().height());
    // The square kinds use the largest square centred in the rect: 100×60 gives side 60 at (20,0).
    if (m_shape == Square || m_shape == Circle || m_shape == RoundedSquare) {
        int side = std::min(r.width(), r.height());
        r = gfx::Rect::fromSize((r.width() - side) / 2, (r.height() - side) / 2, side, side);
    }
    switch (m_shape) {
    case Oval:
    case Circle:
        return gfx::Region::ellipse(r);
    case RoundedRectangle:
    case RoundedSquare: {
        // Corner size is a quarter of the shorter side, so a 60-pixel side gives 15.
        int corner = std::min(r.width(), r.height()) / 4;
        return gfx::Region::roundRect(r.left, r.top, r.right + 1, r.bottom + 1, corner, corner);
    }
    default:
        // Rectangle, Square and any value not named above fall back to the plain rect.
        return gfx::Region::fromRect(r);
    }
}

void Shape::changed()
{
    // Nothing is painted while loading or before a window exists; readProperties and onPlaced call
    // this again afterwards.
    if (m_loading || !hwnd())
        return;
    gfx::Region shape = outline();
    gfx::Surface& s = WindowImage(hwnd());
    // The whole image is cleared first, so nothing from a previous, larger outline remains.
    s.fill(0xFF000000u);
    gfx::DeviceContext dc(s);
    // Back and fill cover the same region, fill second, so a solid fill hides the back colour.
    // Back paints only at style 1 and fill only at style 0.
    bool insidePainted = m_backStyle == 1 || m_fillStyle == 0;
    if (m_backStyle == 1)
        dc.fillRegion(shape, gfx::Brush::solid(resolveColor(m_backColor)));
    if (m_fillStyle == 0)
        dc.fillRegion(shape, gfx::Brush::solid(resolveColor(m_fillColor)));
    // Computed even when no border is drawn, because it may still become the window region below.
    gfx::Region border = gfx::regionFrame(shape, m_borderWidth, m_borderWidth);
    if (m_borderStyle != 0)
        dc.fillRegion(border, gfx::Brush::solid(resolveColor(m_borderColor)));
    // The window keeps only what was painted: the whole shape if its inside was filled, the border
    // band if only that was drawn, or an empty region, which hides the control.
    gfx::Region covered = insidePainted ? shape : m_borderStyle != 0 ? border : gfx::Region();
    SetWindowRgn(hwnd(), covered);
    ImageChanged(hwnd());
}

LRESULT Shape::windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The outline follows the pixel size, so a resize repaints; every other message gets default
    // handling.
    if (msg == WM_SIZE) {
        changed();
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

const auto& Shape::storedProperties()
{
    using P = PropertiesOf<Shape>;
    // Built once on first use and shared by every Shape; the last argument of each entry is its
    // default.
    static const auto table = propertyTable(P::property("Shape", &Shape::shape, &Shape::setShape, 0),
        P::property("BorderColor", &Shape::borderColor, &Shape::setBorderColor, 0x80000008u),
        P::property("BorderWidth", &Shape::borderWidth, &Shape::setBorderWidth, 1),
        P::property("BorderStyle", &Shape::borderStyle, &Shape::setBorderStyle, 1),
        P::property("FillColor", &Shape::fillColor, &Shape::setFillColor, 0u),
        P::property("FillStyle", &Shape::fillStyle, &Shape::setFillStyle, 1),
        P::property("BackColor", &Shape::backColor, &Shape::setBackColor, 0x80000005u),
        P::property("BackStyle", &Shape::backStyle, &Shape::setBackStyle, 0));
    return table;
}

void Shape::readProperties(PropertyBag& bag)
{
    // Each setter's changed() returns early while the flag is set, so the read costs a single
    // repaint.
    m_loading = true;
    storedProperties().read(*this, bag);
    m_loading = false;
    changed();
}

void Shape::writeProperties(PropertyBag& bag) const { storedProperties().write(*this, bag); }

} // namespace plat::forms
