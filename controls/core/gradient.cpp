/*
 * Paints two-colour gradients into a device context, one pixel row or column per step. Lengths
 * come in as twips and are turned into pixels with half-even rounding. Each step's colour is
 * interpolated channel by channel between the two records. Each loop first clips its step range to
 * the surface, so a length far past the screen only costs the lines that show.
 */
#include "controls/core/gradient.h"
#include "platform/window/twips.h"
#include <algorithm>

namespace qel {

using plat::gfx::Color;
using plat::gfx::DeviceContext;
using plat::win::roundHalfEven;

namespace {

int channelStep(int32_t from, int32_t to, int i, int n)
{
    // Zero steps would divide by zero, so the start channel is returned unchanged.
    if (n == 0)
        return from;
    // Step i of n lies i/n of the way along. From 0 to 255 at i 1, n 2 gives 127.5, which
    // half-even rounding makes 128. Step n gives exactly `to`.
    return int(roundHalfEven(double(from) + double(i) * double(to - from) / double(n)));
}

int pixelsX(double twips) { return int(roundHalfEven(twips / plat::win::TwipsPerPixelX())); }
int pixelsY(double twips) { return int(roundHalfEven(twips / plat::win::TwipsPerPixelY())); }

// The steps first to last that fall on the surface's columns (or rows), `origin` being the
// context's logical origin on that axis and `extent` the surface's size: a length taken from a
// property may run far past them, and only what shows is drawn.
struct Steps {
    int first, last;
};
// With origin 0 and extent 200, steps 0 to 5000 become 0 to 199. When first ends up past last, the
// loops below draw nothing.
Steps onSurface(int first, int last, int origin, int extent) { return {std::max(first, -origin), std::min(last, extent - 1 - origin)}; }
Steps columnsOn(const DeviceContext& dc, int first, int last) { return onSurface(first, last, dc.origin().x, dc.surface().width()); }
Steps rowsOn(const DeviceContext& dc, int first, int last) { return onSurface(first, last, dc.origin().y, dc.surface().height()); }

} // namespace

Color GradientStep(const RGBRecord& c1, const RGBRecord& c2, int i, int n)
{
    return plat::gfx::rgb(channelStep(c1.Red, c2.Red, i, n), channelStep(c1.Green, c2.Green, i, n),
        channelStep(c1.Blue, c2.Blue, i, n));
}

void PaintGradientRows(DeviceContext& dc, const RGBRecord& c1, const RGBRecord& c2, int width, int height, int first)
{
    const int n = pixelsY(height);
    const int right = pixelsX(width) + 1;
    // Rows run from first through n inclusive, so the last row gets exactly c2's colour.
    const auto [from, to] = rowsOn(dc, first, n);
    for (int y = from; y <= to; ++y) {
        dc.setForeColor(GradientStep(c1, c2, y, n));
        dc.line(0, y, right, y);
    }
}

void PaintGradientColumns(DeviceContext& dc, const RGBRecord& c1, const RGBRecord& c2, int width, int height, int first)
{
    const int n = pixelsX(width);
    const int bottom = pixelsY(height);
    const auto [from, to] = columnsOn(dc, 0, n);
    for (int x = from; x <= to; ++x) {
        dc.setForeColor(GradientStep(c1, c2, x, n));
        dc.line(x, first, x, bottom);
    }
}

void DrawGradientLeftRight(DeviceContext& dc, const RGBRecord& From, const RGBRecord& To, int Width, int Height, int Start)
{
    const int n = pixelsX(Width);
    const int bottom = pixelsY(Height);
    const auto [from, to] = columnsOn(dc, Start, n);
    for (int x = from; x <= to; ++x) {
        dc.setForeColor(GradientStep(From, To, x, n));
        dc.line(x, 0, x, bottom);
    }
}

// Right is used as given, as a pixel coordinate, while Height is converted from twips.
void DrawGradientTopBottom(DeviceContext& dc, const RGBRecord& From, const RGBRecord& To, int Right, int Height, int Start)
{
    const int n = pixelsY(Height);
    const auto [from, to] = rowsOn(dc, Start, n);
    for (int y = from; y <= to; ++y) {
        dc.setForeColor(GradientStep(From, To, y, n));
        dc.line(0, y, Right, y);
    }
}

} // namespace qel
