#pragma once
#include "platform/gfx/geometry.h"

#include <algorithm>
#include <climits>

namespace plat::gfx {

// The longest side, in pixels, of anything the program draws into: the screen, a window, a
// decoded picture. A window asked to be larger is cut to it, as a window system bounds a window's
// size, so that no value of a size property makes a surface too large to hold or to fill (a
// surface of 8192 x 8192 takes 256 MB).
inline constexpr int kMaxPixelSide = 8192;

// A window's rectangle at (x, y), width x height asked for: each side within 0 to kMaxPixelSide,
// the corner where the far edges still fit an int.
inline Rect boundedWindowRect(int x, int y, long long width, long long height)
{
    const int w = int(std::clamp<long long>(width, 0, kMaxPixelSide));
    const int h = int(std::clamp<long long>(height, 0, kMaxPixelSide));
    return Rect::fromSize(std::min(x, INT_MAX - kMaxPixelSide), std::min(y, INT_MAX - kMaxPixelSide), w, h);
}
inline Rect boundedWindowRect(const Rect& r)
{
    return boundedWindowRect(r.left, r.top, (long long)r.right - r.left, (long long)r.bottom - r.top);
}

} // namespace plat::gfx
