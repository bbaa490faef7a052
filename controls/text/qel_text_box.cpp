/*
 * Implements a text box built from three edit elements and two scroll bars, all created as parts
 * when the control is placed and owned by m_parts. Only one element is visible and active at a
 * time. Property setters either push a value to all three elements or act on the active one. Edit
 * commands are posted to the active element, and FollowActive then copies its text and selection
 * into the hidden two. Setters index m_elements without a null check (setEnabled is the one
 * exception), so they need onPlaced to have run first.
 */
#include "controls/text/qel_text_box.h"
#include "controls/text/edit_messages.h"
#include "platform/gfx/system_colors.h"
#include "platform/system/utf8.h"
#include "platform/window/api.h"
#include "platform/window/window_system.h"
#include <cstdlib>
#include <limits>

namespace qel {

using namespace plat;
using namespace plat::win;
using plat::forms::PropertyBag;

// m_parts owns every part; m_elements, m_vs and m_hs stay null until CreateParts fills them.
qelTextBox::qelTextBox() : m_parts(*this) {}

qelTextBox::~qelTextBox()
{
    // The parts may outlive the box by a moment (their holder lets them go after the current
    // message): they report to nobody from here on.
    for (EditElement* e : m_elements) {
        // An element slot is null when CreateParts never ran, because m_elements is
        // value-initialised.
        if (!e)
            continue;
        e->onChange = nullptr;
        e->acceptsChar = nullptr;
        e->onClick = e->onDblClick = nullptr;
        e->onKeyDown = e->onKeyUp = nullptr;
        e->onKeyPress = nullptr;
        e->onMouseDown = e->onMouseMove = e->onMouseUp = nullptr;
    }
    // Both pointers are cast to the common base so that one initializer list can hold the two
    // different bar types.
    for (ScrollBarBase* bar : {static_cast<ScrollBarBase*>(m_vs), static_cast<ScrollBarBase*>(m_hs)}) {
        if (!bar)
            continue;
        bar->Change = nullptr;
        bar->ValueAssigned = nullptr;
        bar->Scroll = nullptr;
        bar->MouseUp = nullptr;
    }
}

// --- creation ---

void qelTextBox::onPlaced()
{
    // The base must place the control first so hwnd() exists; CreateParts then reads width() and
    // height().
    DrawnControl::onPlaced();
    KeepOutOfFocusMoves();
    CreateParts();
}

void qelTextBox::KeepOutOfFocusMoves()
{
    // The control window hands the focus to its field; Tab moves stop at the field itself.
    if (hwnd())
        SetFocusable(hwnd(), false);
}

void qelTextBox::CreateParts()
{
    // Each element sits at (45, 30) with size W - 90 by H - 45; for example W = 3000 and H = 1000
    // give 2910 by 955.
    const double W = width(), H = height();
    // Held true while the parts are built and cleared only at the end of this method.
    m_unRefreshControl = true;
    const EditElement::Kind kinds[3] = {EditElement::Kind::SingleLine, EditElement::Kind::Wrapping, EditElement::Kind::Scrolling};
    for (int i = 0; i < 3; ++i) {
        EditElement& e = m_parts.add(std::make_unique<EditElement>(kinds[i]), "Text1(" + std::to_string(i) + ")", 45, 30, W - 90, H - 45);
        e.setTabIndex(tabIndex());
        // Only element 0 starts visible, which matches m_activeElement starting at 0.
        e.setVisible(i == 0);
        // i is captured so TextChanged knows which of the three elements reported the change.
        e.onChange = [this, i] { TextChanged(i); };
        e.acceptsChar = [this](char32_t c) { return Authorized(c); };
        e.onClick = [this] {
            if (Click)
                Click();
        };
        e.onDblClick = [this] {
            if (DblClick)
                DblClick();
        };
        e.onKeyDown = [this](int& KeyCode, int shift) {
            // The events take int&, so shift is copied into a local; a handler's change to KeyCode
            // reaches the element, while a change to Shift is dropped.
            int Shift = shift;
            if (KeyDown)
                KeyDown(KeyCode, Shift);
        };
        e.onKeyPress = [this](int& KeyAscii) {
            if (KeyPress)
                KeyPress(KeyAscii);
        };
        e.onKeyUp = [this](int& KeyCode, int shift) {
            int Shift = shift;
            if (KeyUp)
                KeyUp(KeyCode, Shift);
        };
        // The factory captures the event member by reference, so the handler in force at call time
        // is used and a later assignment to MouseDown still takes effect. The arguments are copied
        // (x and y narrowed to float), so a handler's changes to them are discarded.
        auto mouse = [](TextMouseEvent& event) {
            return [&event](int button, int shift, double x, double y) {
                int Button = button, Shift = shift;
                float fx = float(x), fy = float(y);
                if (event)
                    event(Button, Shift, fx, fy);
            };
        };
        e.onMouseDown = mouse(MouseDown);
        e.onMouseMove = mouse(MouseMove);
        e.onMouseUp = mouse(MouseUp);
        // Only a pointer is kept here; ownership stays with m_parts.
        m_elements[size_t(i)] = &e;
    }

    // The bars are parts loaded from the text box's own design (all their defaults).
    PropertyBag none;
    // VS is 255 wide, set 30 in from the right edge: with W = 3000 its left edge is 3000 - 285 =
    // 2715. HS is 255 high, set 30 up from the bottom.
    m_vs = &m_parts.add<qelVScrollPrivate>("VS", W - 30 - 255, 30, 255, H - 60, &none);
    PropertyBag none2;
    m_hs = &m_parts.add<qelHScrollPrivate>("HS", 30, H - 255 - 30, W - 60, 255, &none2);
    m_vs->setUnRefreshControl(true);
    // VS starts with range 1 to 2 and value 1, matching top lines counted from 1. Like HS, it
    // starts hidden and disabled until setScrollBars shows it.
    m_vs->setMax(Whole(2));
    m_vs->setMin(Whole(1));
    m_vs->setValue(Whole(1));
    m_vs->setVisible(false);
    m_vs->setEnabled(false);
    m_vs->setUnRefreshControl(false);
    m_hs->setUnRefreshControl(true);
    m_hs->setMax(Whole(2));
    m_hs->setMin(Whole(0));
    m_hs->setValue(Whole(1));
    m_hs->setVisible(false);
    m_hs->setEnabled(false);
    m_hs->setUnRefreshControl(false);
    m_hs->setSmallChange(Whole(1));
    m_hs->setLargeChange(Whole(3));
    m_hs->setWheelChange(Whole(2));
    // A Value Let reports Change before it takes the value: the text follows once it has.
    m_vs->Change = [this](Fixed& Value) {
        // Changes made while the bar is assigning a value are skipped here; FollowVS handles them
        // through ValueAssigned once the value is stored.
        if (!m_vs->AssigningValue())
            VSChange(Value);
    };
    m_vs->ValueAssigned = [this] { FollowVS(); };
    m_vs->Scroll = [this] { VSScroll(); };
    m_vs->MouseUp = [this](int&, int&, int&, int&, int&) { VSMouseUp(); };
    m_hs->Change = [this](Fixed& Value) { HSChange(Value); };
    m_hs->Scroll = [this] { HSScroll(); };
    m_hs->MouseUp = [this](int&, int&, int&, int&, int&) { HSMouseUp(); };
    m_unRefreshControl = false;
}

// --- the element in use ---

LRESULT qelTextBox::SendToActive(UINT msg, WPARAM wParam, LPARAM lParam) const
{
    // Without a field window the result is 0, so FirstVisibleLine, LineCount and FirstChar all
    // read 0 before the window exists.
    if (!Active().hwnd())
        return 0;
    return SendMessage(Active().hwnd(), msg, wParam, lParam);
}

void qelTextBox::SendToAll(UINT msg, bool post)
{
    for (EditElement* e : m_elements) {
        // Elements without a window are skipped. The pointers themselves must already exist.
        if (!e->hwnd())
            continue;
        if (post)
            PostMessage(e->hwnd(), msg, 0, 0);
        else
            SendMessage(e->hwnd(), msg, 0, 0);
    }
}

void qelTextBox::PostEditCommand(UINT msg)
{
    // The task holds only a weak copy of m_alive, so once the box is destroyed its shared_ptr dies
    // and the task returns without touching this.
    const std::weak_ptr<int> alive = m_alive;
    win::sys().postTask([this, alive, msg] {
        if (alive.expired())
            return;
        // The command reaches whichever element is active when the task runs, not when it was
        // posted. WM_COPY leaves the text unchanged, so nothing needs to follow it.
        SendToActive(msg);
        if (msg != WM_COPY)
            FollowActive();
    });
}

void qelTextBox::FollowActive()
{
    EditElement& active = Active();
    const std::string text = active.text();
    const int start = active.selStart(), length = active.selLength();
    // The flag marks the hidden elements' change notifications as synchronisation, not user edits,
    // for the duration of the loop.
    m_following = true;
    for (EditElement* e : m_elements) {
        if (e == &active)
            continue;
        e->setText(text);
        e->setSelStart(start);
        e->setSelLength(length);
    }
    m_following = false;
}

bool qelTextBox::Authorized(char32_t c) const
{
    // CR and LF stay, alone or as a line break, in an assignment as in a paste.
    if (m_authorizedChars.empty() || c == U'\r' || c == U'\n')
        return true;
    // The filter is decoded from UTF-8 on every call and matched by code point.
    return sys::decodeUtf8(m_authorizedChars).find(c) != std::u32string::npos;
}

void qelTextBox::SelectElement(int index)
{
    const HWND focus = GetFocus();
    bool hadFocus = false;
    // Focus is handed to the newly chosen element only if one of the three held it before the
    // switch.
    for (EditElement* e : m_elements)
        hadFocus = hadFocus || (focus && e->hwnd() == focus);
    m_activeElement = index;
    EditElement& chosen = Active();
    // The chosen element takes the stored text, not the text of the element that was active
    // before.
    const std::string text = m_storedText;
    chosen.setText(text);
    chosen.setVisible(true);
    for (EditElement* e : m_elements)
        if (e != &chosen)
            e->setVisible(false);
    if (hadFocus)
        chosen.setFocus();
}

void qelTextBox::onGotFocus()
{
    EditElement& e = Active();
    // If the active field cannot take focus (no window, hidden or disabled), MoveFocusOn(true) is
    // called instead.
    if (e.hwnd() && IsWindowVisible(e.hwnd()) && IsWindowEnabled(e.hwnd()))
        SetFocus(e.hwnd());
    else
        MoveFocusOn(true);
}

// "redraw, then guard".
void qelTextBox::Redrawn()
{
    PropertyChanged();
    // SkipRepaint reports this flag.
    m_imageCurrent = true;
}

int qelTextBox::MeasuredWidth(const std::string& text) const { return N(double(TextWidth(text))); }

// --- properties ---

void qelTextBox::setText(const std::string& text)
{
    // Text is stored first, so that Text() already returns the new value while the elements'
    // change callbacks run.
    m_storedText = text;
    Redrawn();
    // Each element receives this copy, so all three get the same value even if a change callback
    // rewrites m_storedText.
    const std::string value = m_storedText;
    for (int i : {1, 0, 2})
        m_elements[size_t(i)]->setText(value);
}

void qelTextBox::setForeColor(uint32_t c)
{
    m_foreColor = c;
    // m_foreColor keeps the value as given; only the drawing surface receives the gfx::toRgb
    // conversion.
    hDc().setForeColor(gfx::toRgb(c));
    PropertyChanged();
}

// All setters write the same value to the three elements, so element 0 stands for all of them.
uint32_t qelTextBox::BackColor() const { return m_elements[0]->backColor(); }

void qelTextBox::setBackColor(uint32_t c)
{
    for (EditElement* e : m_elements)
        e->setBackColor(c);
    hDc().setBackColor(gfx::toRgb(c));
}

void qelTextBox::setLegendFont(const forms::FontDesc& font)
{
    setSurfaceFont(font);
    PropertyChanged();
}

const forms::FontDesc& qelTextBox::Font() const { return m_elements[0]->font(); }

void qelTextBox::setFont(const forms::FontDesc& font)
{
    // Measured with the control window's font for a moment.
    const forms::FontDesc legend = SurfaceFont();
    // The surface font is swapped briefly to measure the text line height, then the legend font is
    // restored.
    setSurfaceFont(font);
    m_textLineHeight = TextLineHeight();
    setSurfaceFont(legend);
    for (EditElement* e : m_elements)
        e->setFont(font);
}

void qelTextBox::setEnabled(bool on)
{
    DrawnControl::setEnabled(on);
    KeepOutOfFocusMoves();
    for (EditElement* e : m_elements)
        if (e)
            e->setEnabled(on);
}

int32_t qelTextBox::Alignment() const { return m_elements[0]->alignment(); }

void qelTextBox::setAlignment(int32_t v)
{
    for (EditElement* e : m_elements)
        e->setAlignment(v);
}

void qelTextBox::setBorderColor(uint32_t c)
{
    m_borderColor = c;
    PropertyChanged();
}

bool qelTextBox::Locked() const { return m_elements[0]->locked(); }

void qelTextBox::setLocked(bool on)
{
    for (EditElement* e : m_elements)
        e->setLocked(on);
}

int32_t qelTextBox::MaxLength() const { return m_elements[0]->maxLength(); }

void qelTextBox::setMaxLength(int32_t v)
{
    // The minimum is mapped separately because std::abs(INT32_MIN) overflows; for example -5 gives
    // 5 and INT32_MIN gives INT32_MAX.
    const int32_t length = v == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : std::abs(v);
    for (EditElement* e : m_elements)
        e->setMaxLength(length);
}

void qelTextBox::setMultiLine(bool on)
{
    // In multi-line mode, ScrollBars 1 (horizontal only) selects the sideways-scrolling element 2;
    // every other value selects the wrapping element 1.
    if (!on)
        SelectElement(0);
    else
        SelectElement(m_scrollBars == 1 ? 2 : 1);
}

const std::string& qelTextBox::PassWordChar() const { return m_elements[0]->passwordChar(); }

void qelTextBox::setPassWordChar(const std::string& c)
{
    // Two or more code points are rejected; an empty string is accepted and passed to the
    // elements.
    if (sys::decodeUtf8(c).size() >= 2)
        return;
    for (EditElement* e : m_elements)
        e->setPasswordChar(c);
}

void qelTextBox::setDisplayBorder(bool on)
{
    m_displayBorder = on;
    PropertyChanged();
}

void qelTextBox::setScrollBars(int32_t v)
{
    m_scrollBars = v;
    // VS is shown for 2 and 3, HS for 1 and 3.
    m_vs->setVisible(v == 2 || v == 3);
    m_hs->setVisible(v == 1 || v == 3);
    // MultiLine is derived from the active index, so the current mode is kept. Only ScrollBars 2
    // gets the wrapping element; 0, 1 and 3 get element 2.
    if (!MultiLine())
        SelectElement(0);
    else
        SelectElement(v == 2 ? 1 : 2);
    Layout();
}

// The selection reads follow the element in use: that is where the user selects.
int32_t qelTextBox::SelStart() const { return Active().selStart(); }

void qelTextBox::setSelStart(int32_t v)
{
    for (EditElement* e : m_elements)
        e->setSelStart(v);
}

int32_t qelTextBox::SelLength() const { return Active().selLength(); }

void qelTextBox::setSelLength(int32_t v)
{
    for (EditElement* e : m_elements)
        e->setSelLength(v);
}

std::string qelTextBox::SelText() const { return Active().selText(); }

void qelTextBox::setSelText(const std::string& text)
{
    // Each element replacing its own selection would leave the hidden ones (which typing does
    // not reach) with other texts, the last of which Text would then report.
    Active().setSelText(text);
    // The active element replaces its selection, and its result is then copied into the other two.
    FollowActive();
}

void qelTextBox::setLegendText(const std::string& text)
{
    if (m_legendAutosize && m_legendOrientation == 0) {
        // The width is measured from the new text before it is stored, and only while autosize is
        // on and the legend is turned.
        m_legendWidth = MeasuredWidth(text);
        Layout();
    }
    m_legendText = text;
    Redrawn();
}

void qelTextBox::setLegendAlignmentX(int32_t v)
{
    m_legendAlignmentX = v;
    Redrawn();
}

void qelTextBox::setLegendAlignmentY(int32_t v)
{
    m_legendAlignmentY = v;
    Redrawn();
}

void qelTextBox::setLegendAutosize(bool on)
{
    if (on && m_legendOrientation == 0 && m_legendType == 1)
        m_legendWidth = MeasuredWidth(m_legendText);
    Layout();
    m_legendAutosize = on;
    Redrawn();
}

void qelTextBox::setLegendBackColor1(uint32_t c)
{
    m_legendBackColor1 = c;
    Redrawn();
}

void qelTextBox::setLegendBackColor2(uint32_t c)
{
    m_legendBackColor2 = c;
    Redrawn();
}

void qelTextBox::setLegendGradient(int32_t v)
{
    m_legendGradient = v;
    Redrawn();
}

void qelTextBox::setLegendForeColor(uint32_t c)
{
    m_legendForeColor = c;
    Redrawn();
}

void qelTextBox::setLegendType(int32_t v)
{
    m_legendType = v;
    Redrawn();
    Layout();
}

void qelTextBox::setLegendWidth(int32_t twips)
{
    m_legendWidth = twips;
    if (m_legendAutosize && m_legendOrientation == 0 && m_legendType == 1)
        m_legendWidth = MeasuredWidth(m_legendText);
    Layout();
}

void qelTextBox::setLegendOrientation(int32_t v)
{
    m_legendOrientation = v;
    if (m_legendAutosize && m_legendOrientation == 0 && m_legendType == 1)
        m_legendWidth = MeasuredWidth(m_legendText);
    Layout();
}

void qelTextBox::setLeftMargin(int32_t pixels)
{
    m_leftMargin = pixels;
    for (EditElement* e : m_elements)
        if (e->hwnd())
            PostMessage(e->hwnd(), EM_SETMARGINS, EC_LEFTMARGIN, makeLParam(pixels, 0));
}

void qelTextBox::setRightMargin(int32_t pixels)
{
    m_rightMargin = pixels;
    for (EditElement* e : m_elements)
        if (e->hwnd())
            PostMessage(e->hwnd(), EM_SETMARGINS, EC_RIGHTMARGIN, makeLParam(0, pixels));
}

int32_t qelTextBox::FirstVisibleLine() const { return int32_t(SendToActive(EM_GETFIRSTVISIBLELINE)); }

void qelTextBox::setFirstVisibleLine(int32_t n)
{
    const int32_t lines = n - 1 - FirstVisibleLine();
    SendToActive(EM_LINESCROLL, 0, LPARAM(lines));
}

int32_t qelTextBox::LineCount() const { return int32_t(SendToActive(EM_GETLINECOUNT)); }

int32_t qelTextBox::FirstChar(int32_t LineIndex) const
{
    const int32_t line = LineIndex == -1 ? -1 : LineIndex - 1;
    return int32_t(SendToActive(EM_LINEINDEX, WPARAM(uint32_t(line))));
}

int32_t qelTextBox::LineLength(int32_t LineIndex, int32_t CharPos) const
{
    int32_t charIndex;
    // A line index wins over a character position; when both are -1, the caret position is used.
    if (LineIndex != -1)
        charIndex = FirstChar(LineIndex);
    else if (CharPos != -1)
        charIndex = CharPos;
    else
        charIndex = Active().selStart();
    return int32_t(SendToActive(EM_LINELENGTH, WPARAM(uint32_t(charIndex))));
}

int32_t qelTextBox::LineIndex(int32_t CharPos) const
{
    const int32_t charIndex = CharPos == -1 ? Active().selStart() : CharPos;
    // EM_LINEFROMCHAR counts from 0, so 1 is added.
    return int32_t(SendToActive(EM_LINEFROMCHAR, WPARAM(uint32_t(charIndex)))) + 1;
}

void qelTextBox::setAuthorizedChars(const std::string& chars)
{
    m_authorizedChars = chars;
    FilterAuthorizedChars();
}

void qelTextBox::setLineNumber(int32_t n)
{
    // Out-of-range lines are ignored. Before the field window exists LineCount is 0, so every call
    // returns here.
    if (n < 1 || n > LineCount())
        return;
    Active().setSelStart(int(SendToActive(EM_LINEINDEX, WPARAM(uint32_t(n - 1)))));
    EnsureCaretVisibility();
}

qelPrivateScroll qelTextBox::VScroll() const { return qelPrivateScroll::CopyOf(*m_vs); }

void qelTextBox::setVScroll(const qelPrivateScroll& settings)
{
    m_vs->setUnRefreshControl(true);
    settings.ApplySettingsTo(*m_vs);
    // VS is moved to the right edge with the new width, keeping its top and height.
    m_vs->move(width() - settings.Width(), m_vs->top(), settings.Width(), m_vs->height());
    m_vs->setUnRefreshControl(false);
    // The settings' Value may reach the bar silently (BlockVS): the text follows it, and the
    // bar then shows the line the text could reach.
    if (m_vs->Value() != Whole(FirstVisibleLine() + 1)) {
        VSChange(m_vs->Value());
        m_skipVSSync = false;
        m_lastFirstVisibleLine = FirstVisibleLine();
        m_vs->setBlockVS(true);
        m_vs->setValue(Whole(FirstVisibleLine() + 1));
    }
    m_vs->Refresh();
    PropertyChanged();
}

// --- persistence ---

void qelTextBox::initProperties()
{
    // The table's values are applied first, then PaintHandler runs.
    InitFrom(*this, storedProperties());
    PaintHandler();
}

void qelTextBox::readProperties(PropertyBag& bag)
{
    BeginLoading();
    // The fonts first: the text is laid out, and its lines counted, in the font it is read with.
    storedProperties().readFirst(*this, bag, {"Font", "LegendFont"});
    // Loading ends here, and the box is drawn once with every property in place before subclassing
    // starts.
    m_loading = false;
    DrawTextBox();
    StartSubclass();
    // The bars launch their key and mouse events only in user mode.
    if (ambient().userMode) {
        m_vs->LaunchKeyMouseEvents();
        m_hs->LaunchKeyMouseEvents();
    }
}

// Properties are written in table order.
void qelTextBox::writeProperties(PropertyBag& bag) const { storedProperties().write(*this, bag); }

} // namespace qel
