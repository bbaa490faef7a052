/*
 * A scroll bar drawn inside another window rather than as a window of its own. It keeps a range
 * (total, page, value), lays out two arrow buttons and a proportional thumb along its rectangle,
 * paints them, and turns mouse input into value changes reported through onScroll. The owner
 * window passes in mouseDown, mouseMove and mouseUp. Pressing an arrow or the track steps once and
 * arms a timer on the owner window whose callback, repeat(), keeps stepping. Dragging the thumb
 * maps the pointer back to a value; auto-repeat needs setOwner to have given a live window.
 */
#include "platform/forms/inset_scroll_bar.h"
#include "platform/forms/edges.h"
#include "platform/gfx/system_colors.h"
#include "platform/window/api.h"

#include <algorithm>

namespace plat::forms {

using namespace plat::win;
using gfx::systemColor;

InsetScrollBar::InsetScrollBar(Orientation orientation)
    : m_orientation(orientation)
{
}

InsetScrollBar::~InsetScrollBar() { stopTimer(); }

void InsetScrollBar::setOwner(HWND hwnd)
{
    // The running timer belongs to the old owner's window, so it is killed there before the owner
    // changes.
    stopTimer();
    m_owner = hwnd;
}

void InsetScrollBar::setRange(int total, int page)
{
    m_total = std::max(0, total);
    m_page = std::max(0, page);
    // Keeps the current value within 0..maxValue() when the range shrinks, without firing
    // onScroll.
    m_value = std::clamp(m_value, 0, maxValue());
}

bool InsetScrollBar::setValue(int value)
{
    int v = std::clamp(value, 0, maxValue());
    // Reporting no change lets scrollTo call onScroll only for a real move.
    if (v == m_value)
        return false;
    m_value = v;
    return true;
}

// Arrows are as long as the bar is thick, but in a bar shorter than two thicknesses they split the
// length and leave no track.
int InsetScrollBar::arrowLength() const { return std::min(thickness(), length() / 2); }

void InsetScrollBar::thumbSpan(int& start, int& size) const
{
    int arrow = arrowLength();
    int track = length() - 2 * arrow;
    // A size of 0 means no thumb; partAt and draw both rely on it.
    if (!scrollable() || track < 8) {
        start = size = 0;
        return;
    }
    // 64-bit products avoid overflow. Example: track 100, page 20, total 200 gives size 10 and
    // room 90, so value maxValue() puts the thumb flush against the forward arrow.
    size = std::max(8, int(int64_t(track) * m_page / m_total));
    size = std::min(size, track);
    int room = track - size;
    start = arrow + (maxValue() ? int(int64_t(room) * m_value / maxValue()) : 0);
}

gfx::Rect InsetScrollBar::span(int start, int size) const
{
    if (vertical())
        return {m_rect.left, m_rect.top + start, m_rect.right, m_rect.top + start + size};
    return {m_rect.left + start, m_rect.top, m_rect.left + start + size, m_rect.bottom};
}

int InsetScrollBar::along(gfx::Point p) const { return vertical() ? p.y - m_rect.top : p.x - m_rect.left; }

InsetScrollBar::Part InsetScrollBar::partAt(gfx::Point p) const
{
    if (!contains(p))
        return Part::None;
    int a = along(p);
    int arrow = arrowLength();
    // Arrows are tested first, so they answer even when there is no thumb.
    if (a < arrow)
        return Part::LineBack;
    if (a >= length() - arrow)
        return Part::LineForward;
    int start = 0, size = 0;
    thumbSpan(start, size);
    if (size == 0)
        return Part::None;
    if (a < start)
        return Part::PageBack;
    if (a >= start + size)
        return Part::PageForward;
    return Part::Thumb;
}

void InsetScrollBar::draw(gfx::DeviceContext& dc) const
{
    if (m_rect.isEmpty())
        return;
    int arrow = arrowLength();
    bool live = scrollable();
    gfx::Color arrowColor = live ? systemColor(gfx::ColorBtnText) : systemColor(gfx::ColorGrayText);

    // The track: the classic dither of button face and highlight.
    gfx::Rect track = span(arrow, length() - 2 * arrow);
    gfx::Surface& s = dc.surface();
    gfx::Rect onSurface = track.offset(dc.origin().x, dc.origin().y).intersect(s.rect());
    uint32_t light = gfx::opaque(systemColor(gfx::ColorBtnHighlight)), face = gfx::opaque(systemColor(gfx::ColorBtnFace));
    for (int y = onSurface.top; y < onSurface.bottom; ++y)
        for (int x = onSurface.left; x < onSurface.right; ++x)
            s.setPixel(x, y, ((x + y) & 1) ? light : face);
    // The pressed side of the track is darkened between its arrow and the thumb.
    if (m_pressedInside && (m_pressed == Part::PageBack || m_pressed == Part::PageForward)) {
        int start = 0, size = 0;
        thumbSpan(start, size);
        gfx::Rect pressed = m_pressed == Part::PageBack ? span(arrow, start - arrow) : span(start + size, length() - arrow - start - size);
        dc.fillRect(pressed, systemColor(gfx::Color3DDkShadow));
    }

    auto button = [&](gfx::Rect r, bool pressed, ArrowDirection direction) {
        dc.fillRect(r, systemColor(gfx::ColorBtnFace));
        gfx::Rect inner = r;
        if (pressed) {
            dc.frameRect(r, systemColor(gfx::ColorBtnShadow));
            inner = r.offset(1, 1);
        } else {
            drawRaisedEdge(dc, r);
        }
        drawArrow(dc, inner, direction, arrowColor);
    };
    button(span(0, arrow), m_pressed == Part::LineBack && m_pressedInside, vertical() ? ArrowDirection::Up : ArrowDirection::Left);
    button(span(length() - arrow, arrow), m_pressed == Part::LineForward && m_pressedInside,
        vertical() ? ArrowDirection::Down : ArrowDirection::Right);

    int start = 0, size = 0;
    thumbSpan(start, size);
    if (size > 0) {
        gfx::Rect thumb = span(start, size);
        dc.fillRect(thumb, systemColor(gfx::ColorBtnFace));
        drawRaisedEdge(dc, thumb);
    }
}

void InsetScrollBar::scrollTo(int value)
{
    if (setValue(value) && onScroll)
        onScroll();
}

void InsetScrollBar::step(Part part)
{
    switch (part) {
    case Part::LineBack:
        scrollTo(m_value - m_lineStep);
        break;
    case Part::LineForward:
        scrollTo(m_value + m_lineStep);
        break;
    case Part::PageBack:
        scrollTo(m_value - std::max(1, m_page));
        break;
    case Part::PageForward:
        scrollTo(m_value + std::max(1, m_page));
        break;
    default:
        break;
    }
}

bool InsetScrollBar::mouseDown(gfx::Point p)
{
    Part part = partAt(p);
    if (!contains(p))
        return false;
    m_pointer = p;
    // The owner still sees the press as taken, so it goes no further.
    if (!scrollable())
        return true; // a disabled bar takes the press and does nothing
    m_pressed = part;
    m_pressedInside = true;
    if (part == Part::Thumb) {
        int start = 0, size = 0;
        thumbSpan(start, size);
        // The thumb then keeps the same point under the pointer while it is dragged.
        m_grabOffset = along(p) - start;
    } else if (part != Part::None) {
        step(part);
        startTimer(kFirstRepeatMs);
    }
    return true;
}

void InsetScrollBar::mouseMove(gfx::Point p)
{
    m_pointer = p;
    if (m_pressed == Part::Thumb) {
        int start = 0, size = 0;
        thumbSpan(start, size);
        int arrow = arrowLength();
        int room = length() - 2 * arrow - size;
        if (room <= 0)
            return;
        int wanted = along(p) - m_grabOffset - arrow;
        // Inverse of thumbSpan, rounded to nearest by adding room/2. Example: room 90, maxValue()
        // 180, wanted 45 gives (8100 + 45) / 90 = 90.
        scrollTo(int((int64_t(std::clamp(wanted, 0, room)) * maxValue() + room / 2) / room));
        return;
    }
    if (m_pressed == Part::LineBack || m_pressed == Part::LineForward)
        m_pressedInside = partAt(p) == m_pressed;
}

void InsetScrollBar::repeat()
{
    if (m_pressed == Part::None) {
        stopTimer();
        return;
    }
    Part under = partAt(m_pointer);
    // The track pages on until the thumb has reached the pointer.
    if (under == m_pressed)
        step(m_pressed);
    startTimer(kRepeatMs);
}

void InsetScrollBar::mouseUp() { cancel(); }

void InsetScrollBar::cancel()
{
    m_pressed = Part::None;
    m_pressedInside = false;
    stopTimer();
}

void InsetScrollBar::startTimer(int ms)
{
    if (!m_owner || !IsWindow(m_owner))
        return;
    m_timer = true;
    // The id comes from this object's address, so bars sharing an owner each get their own timer
    // and a restart replaces only this one.
    SetTimer(m_owner, TimerId(reinterpret_cast<uintptr_t>(this)), uint32_t(ms), [this](HWND, TimerId) { repeat(); });
}

void InsetScrollBar::stopTimer()
{
    // The owner or the window system may already be gone, as in the destructor; the flag is
    // cleared either way.
    if (m_timer && m_owner && WindowSystem::current() && IsWindow(m_owner))
        KillTimer(m_owner, TimerId(reinterpret_cast<uintptr_t>(this)));
    m_timer = false;
}

} // namespace plat::forms
