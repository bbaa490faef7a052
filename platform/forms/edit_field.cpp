/*
 * Puts an EditEngine in a rectangle of the owner's window and adds the inset scroll bars of a
 * multi-line field. The constructor wires the engine's hooks to the field. The engine asks field()
 * for the rectangle left after the bars, and its scroll, redraw and change notices come back
 * through layoutBars, redraw and the field's own hooks. The bars move the engine's view through
 * scrollTo, and layoutBars copies the engine's line count, top line and sideways offset back onto
 * them, which keeps the two in step. The engine only stores options, so each setter here passes
 * its option on and then lays the text out again. Mouse input goes to the bars first and reaches
 * the engine only when no bar takes it.
 */
#include "platform/forms/edit_field.h"
#include "platform/gfx/system_colors.h"
#include "platform/system/utf8.h"
#include "platform/window/api.h"

#include <algorithm>

namespace plat::forms {

using namespace plat::win;

namespace {
// The pixels kept free left and right of the text, given to the engine as both of its margins.
constexpr int kMarginX = 2;
} // namespace

EditField::EditField()
{
    m_engine.setMargins(kMarginX, kMarginX);
    // This matches m_scrollBars starting at 0: with no horizontal bar, a multi-line field wraps
    // its lines.
    m_engine.setWrapping(true);
    // The engine reads this on each layout and point lookup, so a new m_rect or a bar that appears
    // takes effect at the next relayout.
    m_engine.frame = [this] { return field(); };
    m_engine.onScrolled = [this] { layoutBars(); };
    m_engine.onRedraw = [this](bool) { redraw(); };
    m_engine.onUserChange = [this] {
        if (onUserChange)
            onUserChange();
    };
    m_engine.onLimitReached = [this] {
        if (onLimitReached)
            onLimitReached();
    };
    // Each bar moves only its own axis; the other axis keeps the engine's current offset.
    m_vbar.onScroll = [this] { m_engine.scrollTo(m_vbar.value(), m_engine.scrollX()); };
    m_hbar.onScroll = [this] { m_engine.scrollTo(m_engine.topLine(), m_hbar.value()); };
    // Lays out the empty text with the options set above, so the lines agree with them before the
    // field has a rectangle.
    m_engine.relayout();
}

// Stops the engine's caret timer and clears the bars' owner before the members are destroyed.
EditField::~EditField() { detach(); }

void EditField::attach(HWND hwnd)
{
    m_engine.attach(hwnd);
    m_vbar.setOwner(hwnd);
    m_hbar.setOwner(hwnd);
}

void EditField::detach()
{
    m_engine.detach();
    m_vbar.setOwner(0);
    m_hbar.setOwner(0);
}

// --- options ---

void EditField::setRect(const gfx::Rect& r)
{
    m_rect = r;
    // A new size changes the width the lines wrap at and the number of visible lines.
    relayout();
}

void EditField::relayout()
{
    m_engine.relayout();
    // Breaking the lines again can leave the caret outside the view; the bars are set afterwards,
    // so they read the final top line and offset.
    m_engine.ensureCaretVisible();
    layoutBars();
}

void EditField::setMultiLine(bool on)
{
    m_engine.setMultiLine(on);
    relayout();
}

void EditField::setScrollBars(int bars)
{
    // Out-of-range values are clamped; for example, 5 becomes 3 (both bars) and -1 becomes 0.
    m_scrollBars = std::clamp(bars, 0, 3);
    // Bit 1 is the horizontal bar: with it, long lines scroll sideways; without it, they wrap.
    m_engine.setWrapping(!(m_scrollBars & 1));
    relayout();
}

void EditField::setPasswordChar(char32_t c)
{
    m_engine.setPasswordChar(c);
    relayout();
}

void EditField::setAlignment(int alignment)
{
    m_engine.setAlignment(alignment);
    relayout();
}

void EditField::setFont(const gfx::Font& font)
{
    m_engine.setFont(font);
    relayout();
}

void EditField::setColors(gfx::Color fore, gfx::Color back)
{
    m_fore = fore;
    m_back = back;
}

gfx::Rect EditField::field() const
{
    gfx::Rect r = m_rect;
    // The one system metric is the thickness of both bars: the vertical bar's width and the
    // horizontal bar's height.
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    if (hasVerticalBar())
        r.right -= bar;
    if (hasHorizontalBar())
        r.bottom -= bar;
    return r;
}

void EditField::layoutBars()
{
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    if (hasVerticalBar()) {
        // When both bars show, the vertical bar stops short of the corner square at the bottom.
        m_vbar.setRect({m_rect.right - bar, m_rect.top, m_rect.right, m_rect.bottom - (hasHorizontalBar() ? bar : 0)});
        // The range is the total number of lines, and the page is the number that fit; for
        // example, 40 lines with 10 visible.
        m_vbar.setRange(m_engine.lineCount(), m_engine.visibleLines());
        m_vbar.setValue(m_engine.topLine());
    } else {
        m_vbar.setRect({});
    }
    if (hasHorizontalBar()) {
        m_hbar.setRect({m_rect.left, m_rect.bottom - bar, m_rect.right - (hasVerticalBar() ? bar : 0), m_rect.bottom});
        // The +1 matches the engine's maxScrollX, so the bar's furthest position equals the
        // engine's largest sideways offset.
        m_hbar.setRange(m_engine.widestLine() + 1, m_engine.textArea().width());
        // An arrow of the bar scrolls by one average character, the same step the engine's
        // lineScroll uses.
        m_hbar.setLineStep(m_engine.characterStep());
        m_hbar.setValue(m_engine.scrollX());
    } else {
        m_hbar.setRect({});
    }
}

// --- text ---

void EditField::setText(std::string_view utf8) { m_engine.setText(sys::decodeUtf8(utf8)); }

bool EditField::setSelText(std::string_view utf8) { return m_engine.replaceSelection(sys::decodeUtf8(utf8)); }

// --- mouse and focus: the bars take what falls on them ---

bool EditField::mouseDown(gfx::Point p, int shift)
{
    // A press on a bar belongs to that bar, and the text gets no press; the vertical bar is asked
    // first.
    if (m_vbar.mouseDown(p) || m_hbar.mouseDown(p)) {
        redraw();
        return true;
    }
    if (!m_rect.contains(p.x, p.y))
        return false;
    // Bit 1 of the shift state is Shift, which extends the selection from the anchor.
    m_engine.pressAt(p, shift & 1);
    return true;
}

bool EditField::doubleClick(gfx::Point p)
{
    // A double click on a bar acts as another press, so its arrows react to quick clicks.
    if (m_vbar.contains(p) || m_hbar.contains(p))
        return mouseDown(p, 0);
    if (!m_rect.contains(p.x, p.y))
        return false;
    m_engine.selectWordAt(p);
    return true;
}

void EditField::mouseMove(gfx::Point p)
{
    // While a bar drags its thumb, mouse moves go to the tracking bar and never to a text drag.
    if (m_vbar.tracking() || m_hbar.tracking()) {
        (m_vbar.tracking() ? m_vbar : m_hbar).mouseMove(p);
        redraw();
        return;
    }
    m_engine.dragTo(p);
}

void EditField::mouseUp(gfx::Point)
{
    // Both bars are told of the release; the engine's drag ends in every case.
    if (m_vbar.tracking() || m_hbar.tracking()) {
        m_vbar.mouseUp();
        m_hbar.mouseUp();
        redraw();
    }
    m_engine.release();
}

void EditField::focusChanged(bool focused)
{
    if (!focused) {
        // Losing the focus cancels any bar drag, so it cannot go on after the field loses its
        // input.
        m_vbar.cancel();
        m_hbar.cancel();
    }
    m_engine.focusChanged(focused);
}

// --- drawing ---

void EditField::draw(gfx::DeviceContext& dc)
{
    dc.fillRect(m_rect, m_back);
    // The text is clipped to the area left by the bars and to the surface, so it never paints over
    // the bars.
    m_engine.draw(dc, field().intersect(dc.surface().rect()), m_fore);
    if (hasVerticalBar())
        m_vbar.draw(dc);
    if (hasHorizontalBar())
        m_hbar.draw(dc);
    // The square where the two bars meet belongs to neither bar, so it is filled with the
    // button-face colour.
    if (hasVerticalBar() && hasHorizontalBar()) {
        const int bar = GetSystemMetrics(SM_CXVSCROLL);
        dc.fillRect({m_rect.right - bar, m_rect.bottom - bar, m_rect.right, m_rect.bottom}, gfx::systemColor(gfx::ColorBtnFace));
    }
}

} // namespace plat::forms
