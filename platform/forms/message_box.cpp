/*
 * Shows a modal message box and returns the value of the button chosen. The constructor reads the
 * style's bits for an icon, a button set and a default button. onLoad adds the buttons, and layOut
 * sizes and centres the form from the measured text; drawFrame then paints the icon and text into
 * the form image. run() shows the form modally, keeping s_current pointed at the innermost box and
 * restoring the outer one however it returns. A click chooses and unloads at once, Enter and Esc
 * choose and unload from a posted task, and a close without a choice counts as Esc.
 */
#include "platform/forms/message_box.h"
#include "platform/forms/fonts.h"
#include "platform/forms/message_box_button.h"
#include "platform/gfx/system_colors.h"
#include "platform/gfx/text_layout.h"
#include "platform/window/api.h"
#include "platform/window/twips.h"
#include "platform/window/virtual_keys.h"

#include <algorithm>

namespace plat::forms {

using namespace plat::win;

namespace {

// The innermost running box; each box keeps the one it replaced in m_outer.
MessageBoxForm* s_current = nullptr;

constexpr int kMargin = 12;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;

FontDesc textFont()
{
    FontDesc f;
    f.name = "宋体";
    f.size = 9;
    return f;
}

} // namespace

MessageBoxForm::MessageBoxForm(std::string text, int style, std::string title)
    : DialogForm("MsgBox", std::move(title), TitleBar::Fixed)
    , m_text(std::move(text))
{
    switch (style & 0x70) {
    case vbCritical:
        m_icon = MessageIcon::Stop;
        break;
    case vbQuestion:
        m_icon = MessageIcon::Question;
        break;
    case vbExclamation:
        m_icon = MessageIcon::Exclamation;
        break;
    case vbInformation:
        m_icon = MessageIcon::Information;
        break;
    default:
        break;
    }
    switch (style & 0x7) {
    case vbOKCancel:
        m_buttonSet = {{"确定", vbOK}, {"取消", vbCancel}};
        break;
    case vbYesNoCancel:
        m_buttonSet = {{"是", vbYes}, {"否", vbNo}, {"取消", vbCancel}};
        break;
    case vbYesNo:
        m_buttonSet = {{"是", vbYes}, {"否", vbNo}};
        break;
    default:
        m_buttonSet = {{"确定", vbOK}};
        break;
    }
    // The default button's index; an index out of range falls back to the first button. Example:
    // 0x100 asks for the second button, which an OK-only box lacks, so 0 is used.
    int wanted = (style & 0x300) >> 8;
    m_defaultIndex = wanted < int(m_buttonSet.size()) ? wanted : 0;
    setFont(textFont());
    setStartUpPosition(2);
}

MessageBoxForm::~MessageBoxForm()
{
    // A box destroyed while still current hands the slot back to the box it replaced.
    if (s_current == this)
        s_current = m_outer;
}

MessageBoxForm* MessageBoxForm::current() { return s_current; }

int MessageBoxForm::escapeResult() const
{
    // Esc prefers Cancel, then No, then OK, so a Yes/No box gives No and an OK box gives OK.
    for (int wanted : {int(vbCancel), int(vbNo), int(vbOK)})
        for (const auto& [caption, result] : m_buttonSet)
            if (result == wanted)
                return result;
    return vbCancel;
}

int MessageBoxForm::run()
{
    m_result = 0;
    m_outer = s_current;
    s_current = this;
    struct Restore {
        MessageBoxForm* self;
        // Runs on any exit from run(), including an exception out of show().
        ~Restore() { s_current = self->m_outer; }
    } restore{this};
    show(ShowMode::Modal);
    // Unloads if the modal loop ended with the form still loaded.
    if (isLoaded())
        unload();
    // 0 means nothing was chosen, which counts as Esc.
    return m_result ? m_result : escapeResult();
}

void MessageBoxForm::choose(int result)
{
    m_result = result;
    unload();
}

void MessageBoxForm::chooseByKey(int result)
{
    m_result = result;
    HWND box = hwnd();
    // The unload runs after the key handling returns. It is skipped if, by then, the form has no
    // window or a different one.
    sys().postTask([this, box] {
        if (hwnd() == box)
            unload();
    });
}

void MessageBoxForm::onActivate()
{
    // Activation puts the focus on the default button, so Enter with the focus left alone picks
    // it.
    if (!m_buttons.empty())
        m_buttons[size_t(m_defaultIndex)]->setFocus();
}

void MessageBoxForm::onQueryUnload(int& cancel)
{
    (void)cancel;
    if (!m_result)
        m_result = escapeResult(); // the close request counts as Esc
}

void MessageBoxForm::onKeyDown(int& keyCode, int shift)
{
    if (keyCode == VK_RETURN) {
        // Setting keyCode to 0 consumes the key. Enter picks the focused button, or the default
        // one when the focus is on none of them.
        keyCode = 0;
        HWND focus = GetFocus();
        for (MessageBoxButton* b : m_buttons)
            if (b->hwnd() == focus) {
                chooseByKey(b->result());
                return;
            }
        chooseByKey(m_buttonSet[size_t(m_defaultIndex)].second);
    } else if (keyCode == VK_ESCAPE) {
        keyCode = 0;
        chooseByKey(escapeResult());
    }
    (void)shift;
}

void MessageBoxForm::onKeyPress(int& keyAscii)
{
    // 13 and 27 are the Enter and Esc characters; clearing them swallows the character that
    // follows the key handled in onKeyDown.
    if (keyAscii == 13 || keyAscii == 27)
        keyAscii = 0;
}

void MessageBoxForm::onLoad()
{
    // Buttons are recreated on every load in set order, with tab order and indexes matching that
    // order.
    m_buttons.clear();
    for (size_t i = 0; i < m_buttonSet.size(); ++i) {
        auto& b = add<MessageBoxButton>("button", nullptr, int(i));
        b.setCaption(m_buttonSet[i].first);
        b.setResult(m_buttonSet[i].second);
        b.setDefault(int(i) == m_defaultIndex);
        b.setTabIndex(int(i));
        int result = m_buttonSet[i].second;
        b.onClick = [this, result] { choose(result); };
        m_buttons.push_back(&b);
    }
    layOut();
}

void MessageBoxForm::layOut()
{
    gfx::Font font = openFont(textFont());
    gfx::Size screen = sys().screenSize();
    // Text lines wrap at 5/8 of the screen width, never less than 200 pixels; for example, a
    // screen 1280 wide gives 800.
    int maxText = std::max(200, screen.width * 5 / 8);
    gfx::Surface scratch(1, 1);
    gfx::DeviceContext measure(scratch);
    measure.setFont(font);
    gfx::Rect textRect{0, 0, maxText, 0};
    measure.drawText(m_text, textRect, gfx::DT_WORDBREAK | gfx::DT_NOPREFIX | gfx::DT_EXPANDTABS | gfx::DT_CALCRECT);
    int iconSpace = m_icon == MessageIcon::None ? 0 : kMessageIconSize + kMargin;
    int contentHeight = std::max(textRect.height(), m_icon == MessageIcon::None ? 0 : kMessageIconSize);
    int buttonsWidth = int(m_buttons.size()) * kButtonWidth + (int(m_buttons.size()) - 1) * kButtonGap;
    int titleWidth = font.textExtent(title()).width + 2 * kMargin;
    // The width must fit the icon and the text (plus 8 pixels of slack, matching the text box),
    // the buttons and the title, and is at least 160 pixels. Example: three buttons need 3*75 +
    // 2*6 = 237 pixels, plus 24 of margin.
    int width = std::max({kMargin + iconSpace + textRect.width() + kMargin + 8, buttonsWidth + 2 * kMargin, titleWidth, 160});
    int height = kTitleHeight + kMargin + contentHeight + kMargin + kButtonHeight + kMargin;
    move(twipsFromPixels((screen.width - width) / 2), twipsFromPixels((screen.height - height) / 2), twipsFromPixels(width),
        twipsFromPixels(height));

    // The buttons are centred in one row along the bottom margin.
    int x = (width - buttonsWidth) / 2;
    int y = height - kMargin - kButtonHeight;
    for (MessageBoxButton* b : m_buttons) {
        b->move(twipsFromPixels(x), twipsFromPixels(y), twipsFromPixels(kButtonWidth), twipsFromPixels(kButtonHeight));
        x += kButtonWidth + kButtonGap;
    }

    int top = kTitleHeight + kMargin;
    m_iconAt = {kMargin, top};
    // Text shorter than the icon is centred vertically beside it.
    int textTop = top + (contentHeight - textRect.height()) / 2;
    m_textBox = gfx::Rect::fromSize(kMargin + iconSpace, textTop, textRect.width() + 8, textRect.height());
    // drawFrame paints the content only once this is set.
    m_laidOut = true;
    drawFrame();
}

void MessageBoxForm::drawFrame()
{
    // The base frame is drawn first, and the icon and text go on top of it.
    DialogForm::drawFrame();
    if (!isLoaded() || !m_laidOut)
        return;
    gfx::DeviceContext dc(image());
    dc.setBackMode(gfx::BackMode::Transparent);
    drawMessageIcon(dc, m_icon, m_iconAt);
    dc.setFont(openFont(textFont()));
    dc.setTextColor(gfx::systemColor(gfx::ColorWindowText));
    dc.drawText(m_text, m_textBox, gfx::DT_WORDBREAK | gfx::DT_NOPREFIX | gfx::DT_EXPANDTABS);
    ImageChanged(hwnd());
}

int msgBox(const std::string& text, int style, const std::string& title)
{
    MessageBoxForm box(text, style, title);
    return box.run();
}

} // namespace plat::forms
