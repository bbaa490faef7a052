/*
 * A self-drawn check box for the property pages that paints onto its own image. Each setter stores
 * its field and repaints at once. initProperties, readProperties and writeProperties share one
 * static property table, and the first two repaint once when the table is done. The window
 * procedure tracks the press and the focus, and Toggle flips Value and raises Click.
 */
#include "controls/pages/page_check_box.h"
#include "platform/forms/colors.h"
#include "platform/forms/fonts.h"
#include "platform/forms/property_bag.h"
#include "platform/forms/property_table.h"
#include "platform/gfx/text_layout.h"
#include "platform/window/api.h"
#include "platform/window/messages.h"
#include "platform/window/virtual_keys.h"
#include <algorithm>
#include <vector>

namespace qel {
namespace {

using namespace plat;

// Splits only at CR LF and always returns at least one line. "" gives {""}, "a\r\nb" gives
// {"a","b"}, and a trailing CR LF adds an empty last line. A lone LF stays inside its line.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 2;
    }
}

// kTextLeft leaves 5 pixels between the 13-pixel box and the caption.
constexpr int kBox = 13;
constexpr int kTextLeft = 18;

} // namespace

// Any int is stored. Draw treats 2 as grayed and any other non-zero value as checked.
void PageCheckBox::setValue(int value)
{
    m_value = value;
    Draw();
}

void PageCheckBox::setCaption(const std::string& caption)
{
    m_caption = caption;
    Draw();
}

void PageCheckBox::setFont(const forms::FontDesc& font)
{
    m_font = font;
    Draw();
}

void PageCheckBox::setBackColor(uint32_t color)
{
    m_backColor = color;
    Draw();
}

// The fields are set without a repaint each: the box paints once they all are. A new box keeps
// its back colour.
const auto& PageCheckBox::storedProperties()
{
    using P = forms::PropertiesOf<PageCheckBox>;
    static const auto table = forms::propertyTable(
        P::property(
            "Caption", [](const PageCheckBox& c) { return c.m_caption; },
            [](PageCheckBox& c, std::string caption) { c.m_caption = std::move(caption); },
            [](const PageCheckBox& c) { return c.name(); }),
        P::propertyAs<int32_t>(
            "Value", [](const PageCheckBox& c) { return int32_t(c.m_value); }, [](PageCheckBox& c, int32_t value) { c.m_value = value; },
            int32_t(0)),
        P::property(
            "Font", [](const PageCheckBox& c) { return c.m_font; },
            [](PageCheckBox& c, forms::FontDesc font) { c.m_font = std::move(font); }, forms::ambientFont<PageCheckBox>()),
        P::property(
            "BackColor", [](const PageCheckBox& c) { return c.m_backColor; },
            [](PageCheckBox& c, uint32_t color) { c.m_backColor = color; }, uint32_t(forms::kColorButtonFace), forms::keepsItsValue));
    return table;
}

void PageCheckBox::initProperties()
{
    storedProperties().init(*this);
    Draw();
}

void PageCheckBox::readProperties(forms::PropertyBag& bag)
{
    storedProperties().read(*this, bag);
    Draw();
}

void PageCheckBox::writeProperties(forms::PropertyBag& bag) const { storedProperties().write(*this, bag); }

// 0 becomes 1, and 1, 2 or any other value becomes 0. setValue repaints before Click runs, so a
// handler already sees the new Value drawn.
void PageCheckBox::Toggle()
{
    setValue(m_value == 0 ? 1 : 0);
    if (Click)
        Click();
}

void PageCheckBox::onKeyUp(int& keyCode, int shift)
{
    (void)shift;
    // Acts only on the release of Space, and shift is ignored.
    if (keyCode == win::VK_SPACE)
        Toggle();
}

win::LRESULT PageCheckBox::windowProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam)
{
    switch (msg) {
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONDBLCLK:
        m_pressed = true;
        // Capture makes the release arrive even when the pointer has left the box.
        win::SetCapture(hwnd);
        break;
    case win::WM_LBUTTONUP: {
        const bool wasPressed = m_pressed;
        m_pressed = false;
        win::ReleaseCapture();
        // The signed 16-bit casts make a release to the left of or above the window negative, so a
        // low word of 0xFFFE gives x = -2, which fails the bounds test. The release is answered
        // here with 0 and never reaches UserControl.
        const int x = int(int16_t(lParam & 0xFFFF)), y = int(int16_t((lParam >> 16) & 0xFFFF));
        const gfx::Rect r = pixelRect();
        if (wasPressed && x >= 0 && y >= 0 && x < r.width() && y < r.height())
            Toggle();
        return 0;
    }
    case win::WM_SETFOCUS:
        m_focused = true;
        break;
    case win::WM_KILLFOCUS:
        m_focused = false;
        break;
    default:
        break;
    }
    return UserControl::windowProc(hwnd, msg, wParam, lParam);
}

void PageCheckBox::Draw()
{
    // Setters called before the window exists only store their field, and onPlaced paints later.
    if (!hwnd())
        return;
    gfx::DeviceContext& d = dc();
    const gfx::Surface& s = image();
    const int w = s.width(), h = s.height();
    d.clear(forms::resolveColor(m_backColor));

    // The box: a sunken white square, the tick in black (grey on a grayed box).
    const int top = (h - kBox) / 2;
    const gfx::Rect box = gfx::Rect::fromSize(0, top, kBox, kBox);
    d.fillRect(box, m_value == 2 ? gfx::Color(0xE0E0E0) : gfx::Color(0xFFFFFF));
    d.frameRect(box, 0x808080);
    if (m_value != 0) {
        const gfx::Color tick = m_value == 2 ? gfx::Color(0x808080) : gfx::Color(0x000000);
        // Three strokes one pixel apart thicken the tick: down from (3, top+5) to (5, top+7), then
        // up to (10, top+2).
        for (int i = 0; i < 3; ++i) {
            d.setForeColor(tick);
            d.line(3, top + 5 + i, 5, top + 7 + i);
            d.line(5, top + 7 + i, 10, top + 2 + i);
        }
    }

    // The caption's lines as one block, centred top to bottom.
    d.setFont(forms::openFont(m_font));
    d.setTextColor(enabled() ? gfx::Color(0x000000) : gfx::Color(0x808080));
    d.setBackMode(gfx::BackMode::Transparent);
    const std::vector<std::string> lines = Lines(m_caption);
    // Measured from "Ag" and kept at least 1 pixel high.
    const int lineHeight = std::max(1, d.textExtent("Ag").height);
    const int blockHeight = lineHeight * int(lines.size());
    // Can be negative: h = 20 with two 13-pixel lines gives a 26-pixel block starting at y = -3,
    // so the block is cut equally at the top and the bottom.
    int y = (h - blockHeight) / 2;
    int widest = 0;
    for (const std::string& line : lines) {
        d.textOut(kTextLeft, y, line);
        widest = std::max(widest, d.textExtent(line).width);
        y += lineHeight;
    }
    if (m_focused && !m_caption.empty())
        d.drawFocusRect({kTextLeft - 2, (h - blockHeight) / 2 - 1, std::min(w, kTextLeft + widest + 2), (h + blockHeight) / 2 + 1});
    refreshImage();
}

} // namespace qel
