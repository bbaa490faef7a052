/*
 * Implements the body shared by list controls: rows of entries drawn in a rectangle of the owner's
 * window, with a focus row, a selection and a vertical InsetScrollBar. The entries are held by
 * reference and kept by the owner. The owner reports insertions, removals and clears, so that
 * m_index (focus), m_anchor (start of a range) and m_top (first row shown) stay in range. The
 * owner also forwards mouse, key and wheel input. Most input methods return whether focus or
 * selection changed, so the owner can raise its events. Scrolling is reported through onScroll,
 * and bar-driven repaints through onRedraw. Multi-select mode 0 keeps one selected row, mode 1
 * toggles rows, and mode 2 extends ranges using the shift bits.
 */
#include "platform/forms/list_panel.h"
#include "platform/gfx/system_colors.h"
#include "platform/gfx/text_render.h"
#include "platform/system/utf8.h"
#include "platform/window/api.h"
#include "platform/window/virtual_keys.h"

#include <algorithm>

namespace plat::forms {

using namespace plat::win;
using gfx::systemColor;

namespace {
constexpr int kTextMargin = 2;
constexpr int kWheelRows = 3;
} // namespace

ListPanel::ListPanel(ListEntries& entries)
    : m_entries(entries)
{
    // When the user moves the bar, m_top follows its value and the owner is asked to redraw, since
    // the panel does not repaint by itself.
    m_bar.onScroll = [this] {
        m_top = m_bar.value();
        if (onScroll)
            onScroll();
        if (onRedraw)
            onRedraw();
    };
}

void ListPanel::attach(HWND hwnd)
{
    m_hwnd = hwnd;
    // The bar needs the owner window for its repeat timer.
    m_bar.setOwner(hwnd);
}

void ListPanel::detach()
{
    m_bar.setOwner(0);
    m_hwnd = 0;
    // Detaching ends any drag, so a later mouse move does not extend a selection.
    m_dragging = false;
}

void ListPanel::setRect(const gfx::Rect& r)
{
    m_rect = r;
    updateBar();
}

void ListPanel::setFont(const gfx::Font& font)
{
    m_font = font;
    updateBar();
}

// At least 1, so the row arithmetic never divides by zero.
int ListPanel::rowHeight() const { return std::max(1, m_font.metrics().height); }

void ListPanel::setColors(gfx::Color fore, gfx::Color back)
{
    m_fore = fore;
    m_back = back;
}

void ListPanel::setMultiSelect(int mode)
{
    m_multiSelect = std::clamp(mode, 0, 2);
    // Switching to single selection drops every selected row except the focus row.
    if (m_multiSelect == 0)
        m_entries.selectOnly(m_index);
}

int ListPanel::visibleRows() const { return std::max(1, m_rect.height() / rowHeight()); }

bool ListPanel::needsBar() const { return m_entries.count() > visibleRows(); }

gfx::Rect ListPanel::rowsRect() const
{
    gfx::Rect r = m_rect;
    // The rows give up the bar's width on the right only while the bar is shown, and never shrink
    // below zero width.
    if (needsBar())
        r.right = std::max(r.left, r.right - GetSystemMetrics(SM_CXVSCROLL));
    return r;
}

void ListPanel::updateBar()
{
    // Example: 10 entries with 4 rows visible give maxTop 6. The bar's range (10, 4) then gives
    // values 0 to 6, matching m_top.
    int maxTop = std::max(0, m_entries.count() - visibleRows());
    m_top = std::clamp(m_top, 0, maxTop);
    if (needsBar()) {
        m_bar.setRect({m_rect.right - GetSystemMetrics(SM_CXVSCROLL), m_rect.top, m_rect.right, m_rect.bottom});
        m_bar.setRange(m_entries.count(), visibleRows());
        m_bar.setValue(m_top);
    } else {
        // Without a bar, any thumb drag or arrow repeat is stopped and the bar is reset to an
        // empty rectangle and range.
        m_bar.cancel();
        m_bar.setRect({});
        m_bar.setRange(0, 0);
    }
}

void ListPanel::scrollTo(int top)
{
    int before = m_top;
    m_top = std::clamp(top, 0, std::max(0, m_entries.count() - visibleRows()));
    // updateBar sets the bar with setValue, which raises no onScroll, so there is no loop.
    // onScroll fires here only when the top row really moved.
    updateBar();
    if (m_top != before && onScroll)
        onScroll();
}

void ListPanel::setTopIndex(int index) { scrollTo(index); }

void ListPanel::ensureVisible(int index)
{
    if (!m_entries.valid(index))
        return;
    if (index < m_top)
        scrollTo(index);
    else if (index >= m_top + visibleRows())
        scrollTo(index - visibleRows() + 1);
}

bool ListPanel::setListIndex(int index)
{
    // -1 is accepted and means no focus row.
    if (index < -1 || index >= m_entries.count())
        return false;
    bool changed = index != m_index;
    // In single mode the result also counts any row whose selected state differs from the new one,
    // so clearing a stale selection reports a change.
    if (m_multiSelect == 0) {
        for (int i = 0; i < m_entries.count(); ++i)
            if (m_entries.selected(i) != (i == index))
                changed = true;
        m_entries.selectOnly(index);
    }
    m_index = index;
    m_anchor = index;
    ensureVisible(index);
    return changed;
}

void ListPanel::entriesInserted(int index)
{
    // Indexes at or after the insertion point move down one; -1 stays -1.
    if (m_index >= index && m_index >= 0)
        ++m_index;
    if (m_anchor >= index && m_anchor >= 0)
        ++m_anchor;
    updateBar();
}

void ListPanel::entryRemoved(int index)
{
    // Removing the focus row clears it in single mode. In the other modes the focus stays at the
    // same position, no further than count() - 1.
    if (m_index == index)
        m_index = m_multiSelect == 0 ? -1 : std::min(index, m_entries.count() - 1);
    else if (m_index > index)
        --m_index;
    if (m_anchor == index)
        m_anchor = m_index;
    else if (m_anchor > index)
        --m_anchor;
    updateBar();
}

void ListPanel::entriesCleared()
{
    m_index = m_anchor = -1;
    m_top = 0;
    m_dragging = false;
    updateBar();
}

int ListPanel::rowAt(gfx::Point p) const
{
    gfx::Rect rows = rowsRect();
    if (!rows.contains(p.x, p.y) || m_entries.empty())
        return -1;
    // Example: top 5, row height 16 and a point 40 pixels below the rows' top give row 5 + 2 = 7.
    // Points below the last entry fall on the last one.
    int row = m_top + (p.y - rows.top) / rowHeight();
    return std::min(row, m_entries.count() - 1);
}

bool ListPanel::selectRange(int from, int to, bool keepOthers)
{
    bool changed = false;
    int lo = std::min(from, to), hi = std::max(from, to);
    for (int i = 0; i < m_entries.count(); ++i) {
        // Without keepOthers, everything outside lo..hi is deselected; with it, earlier selections
        // stay.
        bool want = (i >= lo && i <= hi) || (keepOthers && m_entries.selected(i));
        if (m_entries.selected(i) != want) {
            m_entries.setSelected(i, want);
            changed = true;
        }
    }
    return changed;
}

// The focus row goes to `index`; what that does to the selection depends on the mode.
bool ListPanel::moveTo(int index, int shift)
{
    if (m_entries.empty())
        return false;
    // Clamping lets callers pass a row beyond either end, as Up on row 0 or Page Down near the
    // bottom do.
    index = std::clamp(index, 0, m_entries.count() - 1);
    bool changed = false;
    switch (m_multiSelect) {
    case 0:
        changed = setListIndex(index);
        break;
    case 1:
        // Mode 1 only moves the focus; its selection changes come from clicks and Space.
        changed = m_index != index;
        m_index = index;
        break;
    default:
        // In mode 2, bit 1 extends from the anchor, which is taken from the focus, or from the
        // target when there is no focus. Setting bit 2 as well keeps other selections. With
        // neither bit, only the target is selected and it becomes the anchor. Bit 2 alone moves
        // the focus and leaves the selection.
        if (shift & 1) {
            if (m_anchor < 0)
                m_anchor = m_index >= 0 ? m_index : index;
            changed = selectRange(m_anchor, index, (shift & 2) != 0);
        } else if (!(shift & 2)) {
            changed = selectRange(index, index, false);
            m_anchor = index;
        }
        changed = changed || m_index != index;
        m_index = index;
        break;
    }
    ensureVisible(index);
    return changed;
}

bool ListPanel::mouseDown(gfx::Point p, int shift, bool* onRow)
{
    if (onRow)
        *onRow = false;
    // A press on the scroll bar goes to the bar only and changes nothing in the list.
    if (m_bar.mouseDown(p))
        return false;
    int row = rowAt(p);
    if (row < 0)
        return false;
    if (onRow)
        *onRow = true;
    m_dragging = true;
    // Mode 1 toggles the clicked row. Mode 2 with bit 2 but not bit 1 toggles it and makes it the
    // new anchor.
    if (m_multiSelect == 1) {
        m_entries.setSelected(row, !m_entries.selected(row));
        m_index = row;
        ensureVisible(row);
        return true;
    }
    if (m_multiSelect == 2 && (shift & 2) && !(shift & 1)) {
        m_entries.setSelected(row, !m_entries.selected(row));
        m_index = m_anchor = row;
        ensureVisible(row);
        return true;
    }
    return moveTo(row, shift);
}

bool ListPanel::mouseMove(gfx::Point p, bool buttonDown)
{
    if (m_bar.tracking()) {
        m_bar.mouseMove(p);
        return false;
    }
    if (!m_dragging || !buttonDown || m_multiSelect == 1 || m_entries.empty())
        return false;
    // Below the last whole row, the target is the row just past the view, so ensureVisible scrolls
    // down one row per move.
    gfx::Rect rows = rowsRect();
    int row;
    if (p.y < rows.top)
        row = std::max(0, m_top - 1); // above the list: it scrolls up one row per move
    else if (p.y >= rows.top + visibleRows() * rowHeight())
        row = std::min(m_entries.count() - 1, m_top + visibleRows());
    else
        row = std::min(m_entries.count() - 1, m_top + (p.y - rows.top) / rowHeight());
    if (row == m_index)
        return false;
    // Dragging in mode 2 passes bit 1, so the selection stretches from the anchor; in mode 0 the
    // single selection follows the pointer.
    return moveTo(row, m_multiSelect == 2 ? 1 : 0);
}

void ListPanel::mouseUp()
{
    m_bar.mouseUp();
    m_dragging = false;
}

bool ListPanel::hotTrack(gfx::Point p)
{
    int row = rowAt(p);
    // Hot tracking moves focus and selection to the row under the pointer without a click.
    if (row < 0 || row == m_index)
        return false;
    return setListIndex(row);
}

bool ListPanel::keyDown(int vk, int shift)
{
    if (m_entries.empty())
        return false;
    int from = m_index;
    // A page is one row less than the view, so one row stays in sight across the jump.
    int page = std::max(1, visibleRows() - 1);
    switch (vk) {
    case VK_UP:
    case VK_LEFT:
        return moveTo(from < 0 ? 0 : from - 1, shift);
    case VK_DOWN:
    case VK_RIGHT:
        return moveTo(from < 0 ? 0 : from + 1, shift);
    case VK_HOME:
        return moveTo(0, shift);
    case VK_END:
        return moveTo(m_entries.count() - 1, shift);
    case VK_PRIOR:
        // To the top row shown, then a page up.
        return moveTo(from <= m_top ? from - page : m_top, shift);
    // Page Down goes to the bottom row shown first, then a page further. Example: top 10 with 5
    // rows visible puts the bottom at 14. From 12 it goes to 14; from 14 it goes to 18 (page 4),
    // and moveTo clamps anything past the end.
    case VK_NEXT: {
        int bottom = m_top + visibleRows() - 1;
        return moveTo(from < 0 ? 0 : from >= bottom ? from + page : bottom, shift);
    }
    case VK_SPACE:
        // Space toggles the focus row in mode 1, and in mode 2 only when bit 2 is set; it also
        // moves the anchor there.
        if (m_multiSelect == 0 || from < 0)
            return false;
        if (m_multiSelect == 2 && !(shift & 2))
            return false;
        m_entries.setSelected(from, !m_entries.selected(from));
        m_anchor = from;
        return true;
    default:
        return false;
    }
}

bool ListPanel::character(char32_t c)
{
    // Control characters and space are ignored, and so is all typing in mode 1.
    if (c < 33 || m_entries.empty() || m_multiSelect == 1)
        return false;
    std::u32string one(1, c);
    // The typed character is encoded as UTF-8 for findPrefix, which is also given the current
    // focus row.
    int found = m_entries.findPrefix(sys::encodeUtf8(one), m_index);
    if (found < 0)
        return false;
    return moveTo(found, 0);
}

bool ListPanel::wheel(int delta)
{
    if (!needsBar())
        return false;
    int before = m_top;
    // Example: with WHEEL_DELTA 120, one notch forward (120) moves the top up 3 rows, and -240
    // moves it down 6.
    scrollTo(m_top - delta * kWheelRows / WHEEL_DELTA);
    return m_top != before;
}

void ListPanel::draw(gfx::DeviceContext& dc)
{
    dc.fillRect(m_rect, m_back);
    gfx::Surface& s = dc.surface();
    gfx::Rect rows = rowsRect();
    gfx::Rect clipRect = rows.intersect(s.rect());
    int rh = rowHeight();
    gfx::Color fore = m_enabled ? m_fore : systemColor(gfx::ColorGrayText);
    // One extra row covers a partly shown row at the bottom.
    int shown = rows.height() / rh + 1;
    // With entries but no focus row, the focus rectangle goes on the first entry.
    int focusRow = m_index >= 0 ? m_index : (m_entries.empty() ? -1 : 0);
    for (int i = m_top; i < std::min(m_entries.count(), m_top + shown); ++i) {
        gfx::Rect row{rows.left, rows.top + (i - m_top) * rh, rows.right, rows.top + (i - m_top + 1) * rh};
        bool selected = m_entries.selected(i);
        gfx::TextLineStyle style;
        style.color = fore;
        if (selected && m_enabled) {
            dc.fillRect(row.intersect(clipRect), systemColor(gfx::ColorHighlight));
            style.color = systemColor(gfx::ColorHighlightText);
        }
        // The text is clipped one pixel in from each side of the row, and to the visible rows
        // area.
        gfx::Rect textClip = gfx::Rect{row.left + 1, row.top, row.right - 1, row.bottom}.intersect(clipRect);
        gfx::drawTextLine(s, gfx::Clip(textClip), m_font, {row.left + kTextMargin, row.top}, sys::decodeUtf8(m_entries.text(i)), style);
        if (m_focused && m_focusFrame && i == focusRow)
            dc.drawFocusRect(row.intersect(clipRect));
    }
    if (needsBar())
        m_bar.draw(dc);
}

} // namespace plat::forms
