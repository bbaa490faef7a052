/*
 * Shows a straight line between two points given in twips, as a window shaped to exactly the
 * line's pixels. changed() rebuilds everything. It converts the points to pixels, moves the window
 * to the bounding box of the thick line, and rasterises the segment into per-row spans. It then
 * makes those spans a window region over an image filled with the border colour. The setters store
 * their value and call changed(). While properties are read from a bag, m_loading defers the
 * rebuild to one call at the end. Before a window exists changed() does nothing, so onPlaced calls
 * it once the window is there.
 */
#include "platform/forms/line.h"
#include "platform/forms/colors.h"
#include "platform/forms/property_bag.h"
#include "platform/forms/property_table.h"
#include "platform/window/api.h"
#include "platform/window/twips.h"
#include <algorithm>
#include <cstdlib>
#include <map>

namespace plat::forms {

using namespace plat::win;

void Line::setPoints(double x1, double y1, double x2, double y2)
{
    m_x1 = x1, m_y1 = y1, m_x2 = x2, m_y2 = y2;
    changed();
}

void Line::setBorderColor(uint32_t color)
{
    m_borderColor = color;
    changed();
}

void Line::setBorderWidth(int pixels)
{
    // At least one pixel, so each stamp below covers something and lead is never negative.
    m_borderWidth = std::max(1, pixels);
    changed();
}

void Line::setBorderStyle(int style)
{
    m_borderStyle = style;
    changed();
}

void Line::onPlaced()
{
    SetFocusable(hwnd(), false);
    // It has no events: clicks on it belong to whatever lies behind.
    SetWindowTransparentToMouse(hwnd(), true);
    // The window now exists, so its shape can be built.
    changed();
}

void Line::changed()
{
    if (m_loading || !hwnd())
        return;
    int ax = pixelsFromTwips(m_x1), ay = pixelsFromTwips(m_y1);
    int bx = pixelsFromTwips(m_x2), by = pixelsFromTwips(m_y2);
    int w = m_borderWidth;
    int lead = (w - 1) / 2; // a thick line is centred on its points
    int left = std::min(ax, bx) - lead, top = std::min(ay, by) - lead;
    // Example: width 3 from (10,5) to (20,5) gives lead 1, so the box runs from x 9 to 22 and y 4
    // to 7, which is 13 by 3 pixels.
    int right = std::max(ax, bx) - lead + w, bottom = std::max(ay, by) - lead + w;
    move(twipsFromPixels(left), twipsFromPixels(top), twipsFromPixels(right - left), twipsFromPixels(bottom - top));

    // Every point from one end to the other, both ends included, stamped with a w x w square.
    std::map<int, std::vector<std::pair<int, int>>> rows;
    // Integer line stepping with one error term: each step moves along x, along y or both, so
    // every pixel from a to b is visited once.
    int dx = std::abs(bx - ax), dy = -std::abs(by - ay);
    int sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
    int err = dx + dy;
    for (int x = ax, y = ay;;) {
        for (int k = 0; k < w; ++k)
            rows[y - lead + k - top].emplace_back(x - lead - left, x - lead - left + w);
        if (x == bx && y == by)
            break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    gfx::Region region;
    // BorderStyle 0 leaves the region empty, so the line shows nothing.
    if (m_borderStyle != 0) {
        for (auto& row : rows) {
            // Named apart, not bound: the lambda below takes y, which clang 14 cannot do for a binding.
            const int y = row.first;
            auto& spans = row.second;
            // Sorting by left edge lets one pass merge spans that overlap or touch. A gap, where
            // the next left lies past the current right, closes the run as one rectangle one pixel
            // high.
            std::sort(spans.begin(), spans.end());
            int l = spans.front().first, r = spans.front().second;
            auto flush = [&] { region = gfx::Region::combine(region, gfx::Region::fromRect({l, y, r, y + 1}), gfx::Region::Combine::Or); };
            for (auto& [sl, sr] : spans) {
                if (sl > r) {
                    flush();
                    l = sl;
                }
                r = std::max(r, sr);
            }
            flush();
        }
    }
    m_pixels = region;
    // The whole image takes the colour, and SetWindowRgn limits what shows to the line's pixels.
    WindowImage(hwnd()).fill(gfx::opaque(resolveColor(m_borderColor)));
    SetWindowRgn(hwnd(), m_pixels);
    ImageChanged(hwnd());
}

const auto& Line::storedProperties()
{
    using P = PropertiesOf<Line>;
    static const auto table = propertyTable(P::property("X1", &Line::x1, &Line::setX1, 0.0),
        P::property("Y1", &Line::y1, &Line::setY1, 0.0), P::property("X2", &Line::x2, &Line::setX2, 1215.0),
        P::property("Y2", &Line::y2, &Line::setY2, 0.0),
        P::property("BorderColor", &Line::borderColor, &Line::setBorderColor, 0x80000008u),
        P::property("BorderWidth", &Line::borderWidth, &Line::setBorderWidth, 1),
        P::property("BorderStyle", &Line::borderStyle, &Line::setBorderStyle, 1));
    return table;
}

void Line::readProperties(PropertyBag& bag)
{
    m_loading = true;
    storedProperties().read(*this, bag);
    m_loading = false;
    changed();
}

void Line::writeProperties(PropertyBag& bag) const { storedProperties().write(*this, bag); }

} // namespace plat::forms
