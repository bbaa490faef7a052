/*
 * Places the thumb of the owner-drawn scroll bar from Value, and keeps the bar's size, thumb
 * length and timers in step with its properties. Along the bar, the two 255-twip arrows take 510
 * twips and the thumb is a percentage of the rest. UpdateThumb maps Value onto the track that
 * remains, and ClampThumb then bounds the result. Resizing, loading and a new ThumbPercent all
 * recompute the thumb length before the thumb is placed again.
 */
#include "controls/text/scroll_bar_base.h"
#include "platform/window/twips.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace qel {

using namespace plat;
using plat::forms::PropertyBag;

namespace {
// Saturates instead of overflowing: 3e9 gives INT32_MAX, and NaN fails the first test and so gives
// INT32_MIN.
int32_t toInt32(double v)
{
    if (!(v >= double(std::numeric_limits<int32_t>::min())))
        return std::numeric_limits<int32_t>::min();
    if (v >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return int32_t(v);
}
} // namespace

ScrollBarBase::ScrollBarBase(ScrollAxis axis)
    : m_axis(axis)
    , m_timer2([this] { return hwnd(); }, [this] { Timer2Tick(); })
{
}

ScrollBarBase::~ScrollBarBase() = default;

double ScrollBarBase::Along() const { return m_axis == ScrollAxis::Horizontal ? width() : height(); }
double ScrollBarBase::Across() const { return m_axis == ScrollAxis::Horizontal ? height() : width(); }

Fixed ScrollBarBase::RoundUpToPixel(Fixed x)
{
    const Fixed shifted = x + Whole(win::kTwipsPerPixel - 1);
    // Int((x + 14) / 15): the quotient rounded down.
    const int64_t scaledDivisor = win::kTwipsPerPixel * Fixed::kScale;
    // Truncating division plus a step down on a negative remainder is a floor: -16 twips shifts to
    // -2, truncates to 0 and steps down to -1, giving -15; 256 shifts to 270 and stays 270.
    int64_t q = shifted.scaled / scaledDivisor;
    if (shifted.scaled % scaledDivisor < 0)
        --q;
    return Whole(q * win::kTwipsPerPixel);
}

// Example: 10 percent of a 2510-twip bar is floor(10 × 2000 / 100) = 200 twips.
int32_t ScrollBarBase::ThumbLengthFor(double along) const { return toInt32(std::floor(double(m_thumbPercent) * (along - 510) / 100)); }

// --- properties ---

void ScrollBarBase::setEnabled(bool on) { DrawnControl::setEnabled(on); }

void ScrollBarBase::setThumbPercent(uint8_t percent)
{
    m_thumbPercent = percent;
    m_thumbLength = ThumbLengthFor(Along());
    PropertyChanged();
}

void ScrollBarBase::setMouseInterval(int32_t ms)
{
    ArrowStepControl::setMouseInterval(ms);
    m_timer2.setInterval(ms);
}

// --- the thumb ---

void ScrollBarBase::ClampThumb()
{
    if (m_thumbPos <= 270)
        m_thumbPos = 270;
    const double last = Along() - 285 - m_thumbLength;
    if (m_thumbPos >= last)
        m_thumbPos = toInt32(double(N(last)));
}

void ScrollBarBase::UpdateThumb()
{
    ClampToBounds();
    if (m_max != m_min) {
        const double track = Along() - 510 - m_thumbLength;
        // Example: a 2510-twip bar with a 200-twip thumb has an 1800-twip track; Value 50 in
        // 0..100 gives 900, and 900 plus 255 is 1155, already a pixel multiple. Value 0 gives 255,
        // which ClampThumb lifts to 270.
        double q = std::fabs(track * (m_value - m_min).toDouble() / (m_max - m_min).toDouble());
        q = std::min(q, 1e12); // far beyond any bar; keeps the sum below in range
        m_thumbPos = toInt32(RoundUpToPixel(Whole(int64_t(std::floor(q))) + Whole(255)).toDouble());
    }
    ClampThumb();
    m_imageCurrent = false;
    PaintHandler();
}

// --- lifecycle ---

void ScrollBarBase::onPlaced()
{
    ArrowStepControl::onPlaced();
    // Restarts the paging timer now that the bar is placed; the timer finds its window through
    // hwnd().
    m_timer2.restart();
}

void ScrollBarBase::OnResized()
{
    if (!Embedded()) {
        // Each assignment resizes the window, which reports the new size here again.
        const bool horizontal = m_axis == ScrollAxis::Horizontal;
        if (Across() < 255) {
            if (horizontal)
                setHeight(255);
            else
                setWidth(255);
        }
        if (Along() < 800) {
            if (horizontal)
                setWidth(800);
            else
                setHeight(800);
        }
    }
    m_thumbLength = ThumbLengthFor(Along());
    UpdateThumb();
}

void ScrollBarBase::initProperties()
{
    InitFrom(*this, storedProperties(m_axis));
    PaintHandler();
    m_timer1.setEnabled(true);
    m_timer2.setEnabled(true);
    // The size the host placed it at.
    OnResized();
}

void ScrollBarBase::readProperties(PropertyBag& bag)
{
    BeginLoading();
    storedProperties(m_axis).read(*this, bag);
    m_loading = false;
    Refresh();
    // Only a bar that is not embedded subclasses its window.
    if (!Embedded())
        StartSubclass();
    OnResized();
}

void ScrollBarBase::writeProperties(PropertyBag& bag) const { storedProperties(m_axis).write(*this, bag); }

} // namespace qel
