/*
 * An editable text box that wraps an inner field, which does the editing, drawing and mouse
 * tracking. The box draws its own border, sets the field's rect inside it, and passes property
 * changes on. The field reports back through three callbacks set in the constructor: user edits
 * raise onChange, redraw requests repaint the box, and reaching the length limit inverts the field
 * for kFlashMs by way of a window timer. Properties are applied between beginLoading and
 * endLoading so onChange stays quiet. Text lives in its own table so it can be applied after the
 * other properties.
 */
#include "platform/forms/text_box.h"
#include "platform/forms/property_bag.h"
#include "platform/forms/user_control.h"
#include "platform/forms/look_properties.h"
#include "platform/system/utf8.h"
#include "platform/window/api.h"
#include "platform/window/mouse_shift.h"

#include <algorithm>

namespace plat::forms {

using namespace plat::win;

TextBox::TextBox()
{
    // The callbacks capture this; the destructor calls detach on the field before the box is gone.
    m_field.onUserChange = [this] { raiseChange(); };
    m_field.onRedraw = [this] { redraw(); };
    m_field.onLimitReached = [this] { flash(); };
    setInnerPart(m_field);
}

TextBox::~TextBox()
{
    // Kills the flash timer, whose callback captures this, before the box is destroyed.
    endFlash();
    m_field.detach();
}

void TextBox::flash()
{
    // Without a live window there is nothing to draw or time, so the flash is skipped.
    if (!hwnd() || !IsWindow(hwnd()))
        return;
    m_flashing = true;
    redraw();
    // The timer id is made from the address of m_flashing, which differs between boxes on the same
    // window.
    SetTimer(hwnd(), TimerId(reinterpret_cast<uintptr_t>(&m_flashing)), kFlashMs, [this](HWND, TimerId) {
        endFlash();
        redraw();
    });
}

void TextBox::endFlash()
{
    // The timer is killed only if a flash is on and the window system and window still exist; the
    // flag is cleared in every case.
    if (m_flashing && hwnd() && WindowSystem::current() && IsWindow(hwnd()))
        KillTimer(hwnd(), TimerId(reinterpret_cast<uintptr_t>(&m_flashing)));
    m_flashing = false;
}

void TextBox::onRemoved()
{
    endFlash();
    InputControl::onRemoved();
}

void TextBox::raiseChange()
{
    // Quiet while properties load and when no handler is set.
    if (!m_loading && onChange)
        onChange();
}

void TextBox::setText(const std::string& text)
{
    // Setting the text it already has raises no change event.
    if (text == m_field.text())
        return;
    m_field.setText(text);
    raiseChange();
}

void TextBox::setSelText(const std::string& text)
{
    // setSelText reports whether the text changed, and only then is onChange raised.
    if (m_field.setSelText(text))
        raiseChange();
}

void TextBox::setMaxLength(int characters)
{
    // A negative limit is stored as 0.
    m_maxLength = std::max(0, characters);
    m_field.setMaxLength(m_maxLength);
}

void TextBox::setLocked(bool on)
{
    m_locked = on;
    m_field.setLocked(on);
}

void TextBox::setAlignment(int alignment)
{
    // Out-of-range values go to the nearest end: 5 gives 2, -1 gives 0.
    m_alignment = std::clamp(alignment, 0, 2);
    m_field.setAlignment(m_alignment);
    redraw();
}

void TextBox::setMultiLine(bool on)
{
    m_multiLine = on;
    m_field.setMultiLine(on);
    redraw();
}

void TextBox::setScrollBars(int bars)
{
    m_scrollBars = std::clamp(bars, 0, 3);
    m_field.setScrollBars(m_scrollBars);
    redraw();
}

void TextBox::setPasswordChar(const std::string& c)
{
    std::u32string chars = sys::decodeUtf8(c);
    // Only the first code point is kept: "ab" is stored as "a". An empty string is stored empty
    // and gives the field code point 0.
    m_passwordChar = chars.empty() ? std::string() : sys::encodeUtf8(chars.substr(0, 1));
    m_field.setPasswordChar(chars.empty() ? 0 : chars[0]);
    redraw();
}

void TextBox::setHideSelection(bool on)
{
    m_hideSelection = on;
    m_field.setHideSelection(on);
    redraw();
}

void TextBox::setBorderStyle(int style)
{
    m_borderStyle = std::clamp(style, 0, 1);
    // The border width sets the field's inner rect, so the field is laid out again.
    layOut();
}

void TextBox::layOut()
{
    m_field.setRect(innerRect(borderWidth(m_borderStyle, m_appearance)));
    redraw();
}

void TextBox::paintWindow(gfx::DeviceContext& dc)
{
    drawBorder(dc, dc.surface().rect(), m_borderStyle, m_appearance);
    m_field.draw(dc);
    // The flash inverts the field's area over what the field has just drawn.
    if (m_flashing)
        dc.invertRect(m_field.rect());
}

void TextBox::focusChanged(bool gained)
{
    // With m_selectsOnFocus set, everything is selected before the field hears of the focus.
    if (gained && m_selectsOnFocus)
        m_field.selectAll();
    m_field.focusChanged(gained);
}

LRESULT TextBox::controlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Both coordinates are read signed, so a point left of or above the window stays negative.
    gfx::Point p{loWordSigned(lParam), hiWordSigned(lParam)};
    // setFocus can run other code that changes or destroys this box's window, so the field is only
    // used if the box still owns hwnd.
    auto alive = [&] { return this->hwnd() == hwnd; };
    switch (msg) {
    case WM_LBUTTONDOWN: {
        const bool focusing = GetFocus() != hwnd;
        if (focusing)
            setFocus();
        // The press that gave the focus keeps the text it selected.
        if (alive() && !(focusing && m_selectsOnFocus && GetFocus() == hwnd))
            m_field.mouseDown(p, mouseShift(wParam) & kShiftMask);
        break;
    }
    case WM_LBUTTONDBLCLK:
        m_field.doubleClick(p);
        break;
    case WM_MOUSEMOVE:
        if (wParam & MK_LBUTTON)
            m_field.mouseMove(p);
        break;
    case WM_LBUTTONUP:
        m_field.mouseUp(p);
        break;
    case WM_RBUTTONDOWN:
        takeFocus(hwnd);
        break;
    case WM_MOUSEWHEEL:
        // The wheel delta is the signed high word of wParam; a wheel the field used is not passed
        // on.
        if (m_field.wheel(hiWordSigned(LPARAM(wParam))))
            return 0;
        break;
    default:
        break;
    }
    // Every mouse message, handled or not, also goes on to passOn.
    return passOn(hwnd, msg, wParam, lParam);
}

// Text is written first but read last, once MultiLine, MaxLength and the rest are in; a new text
// box shows its name.
const auto& TextBox::textProperty()
{
    static const auto table
        = propertyTable(PropertiesOf<TextBox>::property("Text", &TextBox::text, &TextBox::setText, std::string(), &TextBox::name));
    return table;
}

const auto& TextBox::storedProperties()
{
    using P = PropertiesOf<TextBox>;
    using T = TextBox;
    static const auto table = join(inputLookProperties<T>(),
        propertyTable(P::property("BorderStyle", &T::borderStyle, &T::setBorderStyle, 1, keepsItsValue),
            P::property("Appearance", &T::appearance, &T::setAppearance, 1, keepsItsValue),
            P::property("MultiLine", &T::multiLine, &T::setMultiLine, false, keepsItsValue),
            P::property("ScrollBars", &T::scrollBars, &T::setScrollBars, 0, keepsItsValue),
            P::property("Alignment", &T::alignment, &T::setAlignment, 0, keepsItsValue),
            P::property("MaxLength", &T::maxLength, &T::setMaxLength, 0, keepsItsValue),
            P::property("Locked", &T::locked, &T::setLocked, false, keepsItsValue),
            P::property("PasswordChar", &T::passwordChar, &T::setPasswordChar, std::string(), keepsItsValue),
            P::property("HideSelection", &T::hideSelection, &T::setHideSelection, true, keepsItsValue)));
    return table;
}

void TextBox::initProperties()
{
    // Defaults go in while loading, so setText raises no onChange for the initial text.
    beginLoading();
    storedProperties().init(*this);
    textProperty().init(*this);
    endLoading();
}

void TextBox::readProperties(PropertyBag& bag)
{
    // Text is read after the stored table, so it arrives once every other setting is in.
    beginLoading();
    storedProperties().read(*this, bag);
    textProperty().read(*this, bag);
    endLoading();
}

void TextBox::writeProperties(PropertyBag& bag) const
{
    textProperty().write(*this, bag);
    storedProperties().write(*this, bag);
}

} // namespace plat::forms
