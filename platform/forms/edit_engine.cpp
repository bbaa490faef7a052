/*
 * Lays out, scrolls, draws and edits the text of an edit field on top of an EditBuffer, without a
 * window of its own. The host gives it its rectangle through frame and hears back through
 * onRedraw, onScrolled, onUserChange and onLimitReached. relayout splits the text into m_lines
 * after each edit, and m_topLine and m_scrollX then pick the part shown. Moves end in afterMove
 * and edits in afterEdit. Both go through followCaret, which scrolls the caret into view, notifies
 * the host, restarts the blink timer on the host window and asks for a redraw. Keys, characters,
 * clipboard commands and mouse input are translated into these moves and edits, and draw paints
 * the visible lines, the selection and the caret.
 */
#include "platform/forms/edit_engine.h"
#include "platform/forms/clipboard.h"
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
// One pixel is left between the frame top and the first line.
constexpr int kTopMargin = 1;

gfx::TextLineStyle lineStyle(gfx::Color color)
{
    gfx::TextLineStyle style;
    style.color = color;
    return style;
}
} // namespace

// The blink timer's callback holds this engine, so the timer is stopped before the engine goes.
EditEngine::~EditEngine() { stopBlink(); }

namespace {

void switchTextInput(bool on)
{
    // Text input is switched only while a window system exists.
    if (WindowSystem::current())
        win::sys().setTextInput(on);
}

} // namespace

void EditEngine::detach()
{
    stopBlink();
    m_hwnd = 0;
    // Text input is turned off only if focus had turned it on.
    if (m_focused)
        switchTextInput(false);
    m_focused = false;
}

// --- options ---

void EditEngine::setMultiLine(bool on)
{
    m_multiLine = on;
    m_buffer.setMultiLine(on);
}

// 0 is left, 1 is right and 2 is centred, as lineOffset reads them. Other values clamp, so 5 acts
// as 2.
void EditEngine::setAlignment(int alignment) { m_alignment = std::clamp(alignment, 0, 2); }

void EditEngine::setMargins(int left, int right)
{
    m_leftMargin = std::max(0, left);
    m_rightMargin = std::max(0, right);
}

// --- measuring ---

gfx::Rect EditEngine::textArea() const
{
    // Without a frame callback, the area starts from an empty rectangle.
    gfx::Rect r = frame ? frame() : gfx::Rect{};
    r.left += m_leftMargin;
    r.right -= m_rightMargin;
    r.top += kTopMargin;
    // Margins wider than the frame leave a zero-width area rather than a negative one.
    r.right = std::max(r.right, r.left);
    r.bottom = std::max(r.bottom, r.top);
    return r;
}

int EditEngine::visibleLines() const
{
    if (!m_multiLine)
        return 1;
    // The count never drops below 1. For example, a 50 px area with 16 px lines shows 3.
    return std::max(1, textArea().height() / lineHeight());
}

int EditEngine::lineOf(int position) const
{
    int lo = 0, hi = lineCount() - 1;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (m_lines[size_t(mid)].start <= position)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

int EditEngine::widestLine() const
{
    int widest = 0;
    for (int i = 0; i < lineCount(); ++i)
        widest = std::max(widest, lineWidth(i));
    return widest;
}

int EditEngine::lineOffset(int line) const
{
    const int room = textArea().width();
    const int w = lineWidth(line);
    switch (m_alignment) {
    case 1:
        // Right alignment keeps one pixel free for the caret after the last character. For
        // example, with room 100 and a 40 px line, right gives 59 and centred gives 30. Lines
        // wider than the room start at 0.
        return std::max(0, room - w - 1);
    case 2:
        return std::max(0, (room - w) / 2);
    default:
        return 0;
    }
}

int EditEngine::xOf(int position) const
{
    const int line = lineOf(position);
    // The result is in the host's coordinates, after margins, alignment and horizontal scroll.
    return textArea().left + lineOffset(line) + widthOf(m_lines[size_t(line)].start, position) - m_scrollX;
}

int EditEngine::positionInLine(int line, int x) const
{
    const EditLine& l = m_lines[size_t(line)];
    int at = textArea().left + lineOffset(line) - m_scrollX;
    for (int i = l.start; i < l.end; ++i) {
        const int a = widthOf(i, i + 1);
        // A point snaps to the nearer side of each character. With 8 px characters, 3 px into one
        // gives its index and 5 px gives the next. Points past the line give its end.
        if (x < at + a / 2)
            return i;
        at += a;
    }
    return l.end;
}

int EditEngine::positionAt(gfx::Point p) const
{
    int line = 0;
    if (m_multiLine) {
        const int row = p.y - textArea().top;
        // This is floor division, so points above the area count as rows above the top line: -1
        // and -lineHeight both give -1, and one pixel higher gives -2.
        const int rows = row < 0 ? -1 - (-row - 1) / lineHeight() : row / lineHeight();
        line = std::clamp(m_topLine + rows, 0, lineCount() - 1);
    }
    return positionInLine(line, p.x);
}

gfx::Point EditEngine::caretPoint() const
{
    const int line = lineOf(m_buffer.caret());
    // y is relative to the top visible line and may fall outside the area when the caret is
    // scrolled off.
    return {xOf(m_buffer.caret()), textArea().top + (line - m_topLine) * lineHeight()};
}

// --- layout and scrolling ---

void EditEngine::relayout()
{
    // A wrap width of 0 means no wrapping, so wrapping fields get at least 1 even with no room.
    // Single-line fields keep their scroll as it is, and ensureCaretVisible settles it.
    m_lines = breakLines(m_buffer.chars(), m_font, m_passwordChar, m_multiLine, wraps() ? std::max(1, textArea().width()) : 0);
    m_topLine = std::clamp(m_topLine, 0, maxTopLine());
    if (wraps())
        m_scrollX = 0;
    else if (m_multiLine)
        m_scrollX = std::clamp(m_scrollX, 0, maxScrollX());
}

void EditEngine::ensureCaretVisible()
{
    const int line = lineOf(m_buffer.caret());
    if (m_multiLine) {
        const int visible = visibleLines();
        // The view moves the fewest lines that bring the caret's line in.
        if (line < m_topLine)
            m_topLine = line;
        else if (line >= m_topLine + visible)
            m_topLine = line - visible + 1;
    }
    if (wraps()) {
        m_scrollX = 0;
        return;
    }
    // Sideways the caret is brought in with a quarter of the width to spare.
    const int room = textArea().width();
    const EditLine& l = m_lines[size_t(line)];
    // x is measured from the line's left edge, before margins and scroll, so it compares directly
    // with m_scrollX.
    const int x = lineOffset(line) + widthOf(l.start, m_buffer.caret());
    // For example, with room 100, scroll 0 and the caret at 130, the scroll becomes 130 - 100 + 1
    // + 25 = 56. Moving back to x 20 then gives max(0, 20 - 25) = 0.
    if (x < m_scrollX)
        m_scrollX = std::max(0, x - room / 4);
    else if (x > m_scrollX + room - 1)
        m_scrollX = x - room + 1 + room / 4;
    // The spare quarter may be cut back to maxScrollX, but never below the scroll that still shows
    // the caret.
    m_scrollX = std::clamp(m_scrollX, 0, std::max(maxScrollX(), x - room + 1));
}

void EditEngine::lineScroll(int characters, int lines)
{
    m_topLine = std::clamp(m_topLine + lines, 0, maxTopLine());
    if (!wraps()) {
        // 64 bits keep a large character count times the step from overflowing before the clamp.
        const int64_t x = int64_t(m_scrollX) + int64_t(characters) * characterStep();
        m_scrollX = int(std::clamp<int64_t>(x, 0, maxScrollX()));
    }
    scrolled();
    redraw();
}

void EditEngine::scrollTo(int topLine, int scrollX)
{
    m_topLine = std::clamp(topLine, 0, maxTopLine());
    m_scrollX = wraps() ? 0 : std::clamp(scrollX, 0, maxScrollX());
    redraw();
}

bool EditEngine::wheel(int delta)
{
    if (!m_multiLine || lineCount() <= visibleLines())
        return false;
    // Each WHEEL_DELTA of rotation scrolls kWheelLines lines. A positive delta scrolls toward the
    // top.
    lineScroll(0, -delta * kWheelLines / WHEEL_DELTA);
    return true;
}

// --- text and selection ---

std::string EditEngine::selText() const { return sys::encodeUtf8(m_buffer.selectedChars()); }

void EditEngine::setText(std::u32string text)
{
    // New text resets the view to the top left and drops the Up/Down goal. This is not reported as
    // a user change.
    m_buffer.setText(std::move(text));
    m_topLine = 0;
    m_scrollX = 0;
    m_goalX = -1;
    relayout();
    ensureCaretVisible();
    scrolled();
    redraw();
}

void EditEngine::select(int anchor, int caret)
{
    m_buffer.setSelection(anchor, caret);
    afterMove();
}

// A programmatic replace ignores the length limit and does not fire onUserChange.
bool EditEngine::replaceSelection(std::u32string_view text) { return afterEdit(m_buffer.replaceSelection(text, false), false); }

// --- after a move or an edit ---

void EditEngine::afterMove(bool keepGoal)
{
    // keepGoal lets a chain of Up/Down presses return to the column where it started.
    if (!keepGoal)
        m_goalX = -1;
    // Any move ends the typing run, so the next typed character starts a new undo step.
    m_buffer.endTypingRun();
    followCaret();
}

bool EditEngine::afterEdit(bool changed, bool byUser)
{
    m_goalX = -1;
    // Layout and caret follow-up run even when the text did not change. Only the notification
    // depends on the change.
    relayout();
    followCaret();
    if (changed && byUser && onUserChange)
        onUserChange();
    return changed;
}

bool EditEngine::insertLimited(std::u32string_view text, bool typing)
{
    const bool changed = afterEdit(m_buffer.replaceSelection(text, true, typing));
    // onLimitReached fires whenever characters were dropped, even if part of the insertion went
    // in.
    if (m_buffer.insertionCut() && onLimitReached)
        onLimitReached();
    return changed;
}

// --- keys and characters ---

void EditEngine::moveTo(int position, bool extend, bool keepGoal)
{
    m_buffer.moveCaret(position, extend);
    afterMove(keepGoal);
}

// Up and Down keep the caret's x (its goal) from line to line; Page Up and Down scroll the view
// along with the caret.
bool EditEngine::verticalMove(int lines, bool extend)
{
    const int caretAt = m_buffer.caret();
    const int line = lineOf(caretAt);
    const int target = std::clamp(line + lines, 0, lineCount() - 1);
    if (m_goalX < 0)
        m_goalX = xOf(caretAt) + m_scrollX;
    if (target == line) {
        // At the first or last line the caret stays put. The move still runs so that an unshifted
        // press collapses the selection and the goal is kept.
        moveTo(caretAt, extend, true);
        return true;
    }
    const int position = positionInLine(target, m_goalX - m_scrollX);
    // Page moves shift the top line by the same amount as the caret, so the caret keeps its row on
    // screen.
    if (lines < -1 || lines > 1)
        m_topLine = std::clamp(m_topLine + (target - line), 0, maxTopLine());
    moveTo(position, extend, true);
    return true;
}

bool EditEngine::keyDown(int vk, int shift)
{
    // Bit 1 of shift is Shift, which extends the selection, and bit 2 is Ctrl.
    const bool extend = shift & 1;
    const bool ctrl = shift & 2;
    const int caretAt = m_buffer.caret();
    auto to = [&](int position) {
        moveTo(position, extend);
        return true;
    };
    switch (vk) {
    case VK_LEFT:
        // With a selection and no modifiers, Left and Right only collapse it to its near edge.
        if (m_buffer.hasSelection() && !extend && !ctrl)
            return to(m_buffer.selectionStart());
        return to(ctrl ? m_buffer.previousWordStart(caretAt) : m_buffer.clampPosition(caretAt - 1));
    case VK_RIGHT:
        if (m_buffer.hasSelection() && !extend && !ctrl)
            return to(m_buffer.selectionEnd());
        // A caret before a CR steps over the whole CR LF pair in one press.
        if (!ctrl && caretAt < length() && m_buffer.chars()[size_t(caretAt)] == U'\r')
            return to(m_buffer.clampPosition(caretAt + 2));
        return to(ctrl ? m_buffer.nextWordStart(caretAt) : m_buffer.clampPosition(caretAt + 1));
    case VK_UP:
        // In a single-line field, Up and Down act as Left and Right.
        return m_multiLine ? verticalMove(-1, extend) : keyDown(VK_LEFT, shift);
    case VK_DOWN:
        return m_multiLine ? verticalMove(1, extend) : keyDown(VK_RIGHT, shift);
    case VK_PRIOR:
        // Page keys go unhandled in a single-line field.
        return m_multiLine && verticalMove(-visibleLines(), extend);
    case VK_NEXT:
        return m_multiLine && verticalMove(visibleLines(), extend);
    case VK_HOME:
        // Ctrl or a single-line field means the whole text. Otherwise the target is the current
        // display line's start or end.
        return to(ctrl || !m_multiLine ? 0 : m_lines[size_t(lineOf(caretAt))].start);
    case VK_END:
        return to(ctrl || !m_multiLine ? length() : m_lines[size_t(lineOf(caretAt))].end);
    case VK_DELETE:
        // Shift+Delete cuts, Ctrl+Insert copies and Shift+Insert pastes. cut and paste check the
        // lock themselves.
        if (extend)
            return cut();
        if (m_locked)
            return false;
        return afterEdit(m_buffer.deleteForward());
    case VK_INSERT:
        if (ctrl)
            return copy();
        if (extend)
            return paste();
        return false;
    default:
        break;
    }
    // Ctrl shortcuts apply only without Shift and use the upper-case letter key codes.
    if (ctrl && !extend) {
        switch (vk) {
        case 'A':
            selectAll();
            return true;
        case 'C':
            return copy();
        case 'X':
            return cut();
        case 'V':
            return paste();
        case 'Z':
            return undo();
        default:
            break;
        }
    }
    return false;
}

bool EditEngine::character(char32_t c)
{
    if (m_locked || !m_enabled)
        return false;
    // 8 is Backspace. 13 inserts a CR LF pair in multi-line fields and is refused in single-line
    // ones.
    if (c == 8)
        return afterEdit(m_buffer.deleteBackward());
    if (c == 13)
        return m_multiLine && insertLimited(U"\r\n", false);
    // Other control characters and 127 are ignored before the acceptsChar filter runs.
    if (c < 32 || c == 127)
        return false;
    if (acceptsChar && !acceptsChar(c))
        return false;
    const char32_t one[1] = {c};
    return insertLimited(std::u32string_view(one, 1), true);
}

// --- clipboard and undo ---

bool EditEngine::copy()
{
    // Password fields never give their text to the clipboard.
    if (m_passwordChar || !m_buffer.hasSelection())
        return false;
    Clipboard::setText(selText());
    return true;
}

bool EditEngine::cut()
{
    if (m_passwordChar || m_locked || !m_buffer.hasSelection())
        return false;
    Clipboard::setText(selText());
    return afterEdit(m_buffer.replaceSelection({}, false));
}

bool EditEngine::paste()
{
    if (m_locked)
        return false;
    // Asked once: the desktop's clipboard may have to be fetched from another program.
    std::u32string pasted = sys::decodeUtf8(Clipboard::getText());
    if (pasted.empty())
        return false;
    // Characters the filter refuses are dropped one by one, and the rest is still pasted.
    if (acceptsChar)
        std::erase_if(pasted, [this](char32_t c) { return !acceptsChar(c); });
    return insertLimited(pasted, false);
}

bool EditEngine::undo()
{
    if (m_locked)
        return false;
    return afterEdit(m_buffer.undo());
}

// --- mouse and focus ---

void EditEngine::pressAt(gfx::Point p, bool extend)
{
    // A Shift press extends from the anchor. Any press starts a drag that dragTo follows until
    // cancelInput.
    m_buffer.moveCaret(positionAt(p), extend);
    m_dragging = true;
    afterMove();
}

void EditEngine::dragTo(gfx::Point p)
{
    if (!m_dragging)
        return;
    const int position = positionAt(p);
    // Moves that stay on the same position cause no caret follow-up or redraw.
    if (position != m_buffer.caret()) {
        m_buffer.moveCaret(position, true);
        afterMove();
    }
}

void EditEngine::selectWordAt(gfx::Point p)
{
    auto [start, end] = m_buffer.wordAt(positionAt(p));
    // A double click ends the drag, so later moves do not reshape the selected word.
    m_dragging = false;
    select(start, end);
}

void EditEngine::setLocked(bool on)
{
    m_locked = on;
    // A locked field with focus keeps text input off until it is unlocked.
    if (m_focused)
        switchTextInput(!on);
}

void EditEngine::focusChanged(bool focused)
{
    m_focused = focused;
    switchTextInput(focused && !m_locked);
    if (focused)
        restartBlink();
    else
        cancelInput();
    // Only the caret needs repainting for a focus change.
    redraw(true);
}

void EditEngine::cancelInput()
{
    stopBlink();
    m_dragging = false;
}

// --- line lookups ---

int EditEngine::lineIndex(int line) const
{
    // A negative line means the caret's line. Lines past the end give -1.
    if (line < 0)
        line = lineOf(m_buffer.caret());
    if (line >= lineCount())
        return -1;
    return m_lines[size_t(line)].start;
}

int EditEngine::lineLength(int charIndex) const
{
    if (charIndex < 0) {
        // A negative index counts the unselected characters on the lines the selection touches.
        // For example, selecting 1 to 3 in a 5-character line gives 1 + 2 = 3.
        const int a = m_buffer.selectionStart(), b = m_buffer.selectionEnd();
        const EditLine& first = m_lines[size_t(lineOf(a))];
        const EditLine& last = m_lines[size_t(lineOf(b))];
        return (a - first.start) + std::max(0, last.end - b);
    }
    // An index past the text gives 0, and an index equal to the length gives the last line's
    // length.
    if (charIndex > length())
        return 0;
    const EditLine& l = m_lines[size_t(lineOf(charIndex))];
    return l.end - l.start;
}

int EditEngine::lineFromChar(int charIndex) const
{
    if (charIndex < 0)
        charIndex = m_buffer.selectionStart();
    return lineOf(std::min(charIndex, length()));
}

std::string EditEngine::lineText(int line, int capacity) const
{
    if (line < 0 || line >= lineCount() || capacity <= 0)
        return {};
    const EditLine& l = m_lines[size_t(line)];
    // capacity counts characters, not bytes, so the UTF-8 result can be longer than capacity.
    const int count = std::min(capacity, l.end - l.start);
    return sys::encodeUtf8(std::u32string_view(m_buffer.chars()).substr(size_t(l.start), size_t(count)));
}

// --- caret ---

void EditEngine::restartBlink()
{
    if (!m_focused || !m_hwnd || !IsWindow(m_hwnd))
        return;
    m_caretOn = true;
    m_blinking = true;
    // The timer id comes from this engine's address, so engines sharing one window get separate
    // timers.
    SetTimer(m_hwnd, TimerId(reinterpret_cast<uintptr_t>(this)), kCaretBlinkMs, [this](HWND, TimerId) {
        m_caretOn = !m_caretOn;
        redraw(true);
    });
}

void EditEngine::stopBlink()
{
    // The timer is killed only while the window and window system still exist. The flags are reset
    // regardless.
    if (m_blinking && m_hwnd && WindowSystem::current() && IsWindow(m_hwnd))
        KillTimer(m_hwnd, TimerId(reinterpret_cast<uintptr_t>(this)));
    m_blinking = false;
    m_caretOn = false;
}

void EditEngine::followCaret()
{
    ensureCaretVisible();
    scrolled();
    restartBlink();
    redraw();
}

void EditEngine::scrolled() const
{
    if (onScrolled)
        onScrolled();
}

void EditEngine::redraw(bool caretOnly) const
{
    if (onRedraw)
        onRedraw(caretOnly);
}

// --- drawing ---

void EditEngine::draw(gfx::DeviceContext& dc, const gfx::Rect& clipRect, gfx::Color fore) const
{
    gfx::Surface& s = dc.surface();
    const gfx::Clip clip(clipRect);
    const gfx::Rect area = textArea();
    const int lh = lineHeight();
    const gfx::Color textColor = m_enabled ? fore : systemColor(gfx::ColorGrayText);
    // An unfocused field keeps showing its selection unless hideSelection is set.
    const bool showSelection = m_buffer.hasSelection() && (m_focused || !m_hideSelection);
    const int selA = m_buffer.selectionStart(), selB = m_buffer.selectionEnd();
    // One extra line is drawn so a partly visible line at the bottom still appears.
    const int last = std::min(lineCount(), m_topLine + visibleLines() + 1);
    for (int i = m_topLine; i < last; ++i) {
        const EditLine& l = m_lines[size_t(i)];
        const int y = area.top + (i - m_topLine) * lh;
        const int x0 = area.left + lineOffset(i) - m_scrollX;
        std::u32string shownText;
        shownText.reserve(size_t(l.end - l.start));
        for (int k = l.start; k < l.end; ++k)
            shownText.push_back(m_passwordChar ? m_passwordChar : m_buffer.chars()[size_t(k)]);
        gfx::drawTextLine(s, clip, m_font, {x0, y}, shownText, lineStyle(textColor));
        if (!showSelection)
            continue;
        const int a = std::max(l.start, selA), b = std::min(l.end, selB);
        if (a >= b)
            continue;
        // The selected span is filled, then the whole line is drawn again clipped to it in the
        // highlight text colour. Glyphs keep their exact positions where the colour changes
        // mid-line.
        const gfx::Rect sel = gfx::Rect{x0 + widthOf(l.start, a), y, x0 + widthOf(l.start, b), y + lh}.intersect(clipRect);
        if (sel.isEmpty())
            continue;
        dc.fillRect(sel, systemColor(gfx::ColorHighlight));
        gfx::drawTextLine(s, gfx::Clip(sel), m_font, {x0, y}, shownText, lineStyle(systemColor(gfx::ColorHighlightText)));
    }
    if (caretShown()) {
        const gfx::Point c = caretPoint();
        const gfx::Rect caretRect = gfx::Rect{c.x, c.y, c.x + 1, c.y + lh}.intersect(clipRect);
        // The caret is one pixel wide and drawn by inverting, so it shows over text, background
        // and selection alike.
        if (!caretRect.isEmpty())
            dc.invertRect(caretRect);
    }
}

} // namespace plat::forms
