/*
 * Draws a push button on its own surface and turns mouse, key and focus input into its events.
 * Property setters store the value, clear m_imageCurrent and repaint through PaintHandler. Refresh
 * is the full redraw: a solid or gradient background, the caption, the picture, the border and the
 * window shape, and then ShowImage. Hover and focus frames are eight lines drawn over that image.
 * The input handlers share m_pushed, m_mouseInside and m_hasFocus with the drawing code, and those
 * flags decide which frame may appear.
 */
#include "controls/core/push_button_base.h"
#include "controls/core/filled_box.h"
#include "platform/forms/resources_folder.h"
#include "platform/gfx/system_colors.h"
#include "platform/gfx/text_layout.h"
#include "platform/window/virtual_keys.h"

#include <algorithm>

namespace qel {

using namespace plat;
using namespace plat::win;
using gfx::Color;

namespace {

// The eight lines of the hover and focus frames, in twips from the control's edges (W, H).
struct FrameLine {
    // For example, -60 against a W of 1500 gives 1440; the `at` lambda in DrawFrameLines resolves
    // it.
    int x1, y1, x2, y2; // a negative value counts back from W or H
};
// Entry i is drawn in colour i of whichever colour table is passed to DrawFrameLines, so the
// tables must keep this order.
constexpr FrameLine kFrameLines[8] = {
    {15, 60, 15, -60},
    {-45, 60, -45, -60},
    {30, -60, -45, -60},
    {45, -45, -60, -45},
    {30, 30, 30, -60},
    {-60, 30, -60, -60},
    {30, 30, -45, 30},
    {60, 15, -75, 15},
};
constexpr Color kHoverColours[8] = {0x31B2FF, 0x31B2FF, 0x31B2FF, 0x96E7, 0x6BCBFF, 0x6BCBFF, 0x89D8FD, 0x96E6FF};
constexpr Color kFocusColours[8] = {0xE7AE8C, 0xE7AE8C, 0xE7AE8C, 0xEF826B, 0xF0D1B5, 0xF0D1B5, 0xF7D7BD, 0xFFE7CE};

constexpr Color kDisabledText = 0x979797;

} // namespace

PushButtonBase::PushButtonBase()
{
    // PlacePicture later shows one of these two holders and hides the other.
    AddImageHolder(&m_picture.PCTcolor);
    AddImageHolder(&m_picture.PCTgray);
}

// --- properties: store, then the repaint convention ---


void PushButtonBase::setCaption(const std::string& caption)
{
    // Cleared for the repaint and set again afterwards.
    m_imageCurrent = false;
    m_caption = caption;
    PaintHandler();
    m_imageCurrent = true;
}

void PushButtonBase::setForeColor(uint32_t c)
{
    m_imageCurrent = false;
    m_foreColor = c;
    // The context's text colour changes at once; Refresh sets it again from m_foreColor or the
    // disabled grey.
    hDc().setTextColor(gfx::toRgb(c));
    PaintHandler();
}

void PushButtonBase::setFont(const forms::FontDesc& font)
{
    m_imageCurrent = false;
    setSurfaceFont(font);
    PaintHandler();
}

void PushButtonBase::setPicture(const gfx::Picture& picture)
{
    // A picture assigned directly has no resource reference, so the old one is dropped. The
    // PictureRef overload records its reference instead.
    m_pictureSource = {};
    m_picture.Assign(picture);
    PropertyChanged();
}

void PushButtonBase::setPicture(const forms::PictureRef& picture)
{
    gfx::Picture loaded;
    // An empty reference leaves `loaded` an empty Picture, and assigning it clears the image.
    if (!picture.isEmpty())
        loaded.load(forms::resourcePath(picture.path).string());
    m_picture.Assign(loaded);
    m_pictureSource = picture;
    PropertyChanged();
}

// --- drawing ---

void PushButtonBase::Refresh(bool withFocus)
{
    // While drawing is held off, nothing is redrawn at all.
    if (m_unRefreshControl)
        return;
    ClearSurface();
    TranslateColor(m_borderColor);
    TranslateColor(m_foreColor);
    TranslateColor(m_backColor1);
    TranslateColor(m_backColor2);
    if (withFocus && m_hasFocus)
        GotFocusHandling();

    const double sw = SW(), sh = SH();
    if (!Enabled()) {
        setSurfaceBackColor(gfx::toRgb(m_disabledBackColor));
    } else {
        RGBRecord c1, c2;
        if (!m_pushed) {
            c1 = SplitColor(int32_t(TranslateColor(m_backColor1)));
            c2 = SplitColor(int32_t(TranslateColor(m_backColor2)));
        } else {
            c1 = SplitColor(int32_t(TranslateColor(m_backColorPushed1)));
            c2 = SplitColor(int32_t(TranslateColor(m_backColorPushed2)));
        }
        // m_backGradient 0 fills solid, 2 paints rows, and any other value paints columns.
        if (m_backGradient == 0) {
            // The box-fill line includes both corners.
            FillBox(hDc(), 15, 0, sw - 30, sh - 30, m_pushed ? m_backColor2 : m_backColor1);
        } else if (m_backGradient == 2) {
            PaintGradientRows(c1, c2, N(sw), N(sh), 0);
        } else {
            PaintGradientColumns(c1, c2, N(sw), N(sh), 0);
        }
    }

    hDc().setTextColor(Enabled() ? m_foreColor : kDisabledText);
    // m_textPosition 2 centres the caption, 1 puts it on the right, and any other value puts it on
    // the left.
    const unsigned align = m_textPosition == 2 ? gfx::DT_CENTER : m_textPosition == 1 ? gfx::DT_RIGHT : gfx::DT_LEFT;
    DrawCaption(m_caption, CaptionRect(), align | PrefixFormat());

    PlacePicture();
    DrawBorder();
    m_imageCurrent = true;
    ShowImage();
}

// Centres one text line vertically. With a picture on the left (alignment 0), the left edge moves
// in by half the picture's width plus 8. With the picture on the right, the right edge moves in by
// the same amount.
gfx::Rect PushButtonBase::CaptionRect() const
{
    const double W = width(), H = height();
    const int th = TextLineHeight();
    const double pw = m_picture.PCTcolor.Width();
    const int top = N((H / Ty() - th) / 2);
    const int right = N(W / Tx() - 4);
    const int bottom = N(H / Ty());
    const bool picture = m_displayPicture && m_picture.HasPicture();
    if (!picture)
        return {4, top, right, bottom};
    if (m_pictureAlignment == 0)
        return {N(pw / Tx() / 2 + 8), top, right, bottom};
    return {4, top, N(W / Tx() - 8 - pw / Tx() / 2), bottom};
}

void PushButtonBase::PlacePicture()
{
    if (!(m_displayPicture && m_picture.HasPicture())) {
        m_picture.HideBoth();
        return;
    }
    const double W = width(), H = height();
    const double tw = TextWidth(m_caption);
    // Uses the gray holder only when the button is disabled and m_grayPictureWhenDisabled is set.
    const bool gray = !Enabled() && m_grayPictureWhenDisabled;
    ImageHolder& holder = gray ? m_picture.PCTgray : m_picture.PCTcolor;
    ImageHolder& other = gray ? m_picture.PCTcolor : m_picture.PCTgray;
    const double ph = holder.Height(), pw = holder.Width();
    int top = N((H - ph) / 2 + m_pictureOffsetY);
    int left;
    if (m_pictureAlignment == 0)
        left = N((W - tw) / 2 - pw + m_pictureOffsetX - (gray ? 0 : 4));
    else
        left = N((W + tw) / 2 + m_pictureOffsetX + (gray ? 0 : 4)); // mirrors the left placement
    // Clamped at 0 so the picture never starts above or left of the button.
    holder.Move(std::max(left, 0), std::max(top, 0));
    holder.setVisible(true);
    other.setVisible(false);
}

void PushButtonBase::DrawBorder()
{
    const int w = N(SW() / Tx()), h = N(SH() / Ty());
    if (!m_breakCorner) {
        FrameRegion(CreateRectRgn(0, 0, w, h), m_borderColor, 1, 1);
        // The square button is a square window again: a rounded shape set before would clip it.
        SetShape(std::nullopt);
        return;
    }
    // With m_breakCorner set, a rounded region with 7 by 7 corners is both framed and made the
    // window's shape.
    gfx::Region shape = CreateRoundRectRgn(0, 0, w, h, 7, 7);
    FrameRegion(shape, m_borderColor, 1, 1);
    SetShape(std::move(shape));
}

void PushButtonBase::DrawFrameLines(const Color (&colours)[8])
{
    const int W = N(width()), H = N(height());
    auto at = [](int v, int edge) { return v < 0 ? edge + v : v; };
    for (int i = 0; i < 8; ++i) {
        const FrameLine& l = kFrameLines[i];
        hDc().setForeColor(colours[i]);
        hDc().line(N(double(at(l.x1, W)) / Tx()), N(double(at(l.y1, H)) / Ty()), N(double(at(l.x2, W)) / Tx()),
            N(double(at(l.y2, H)) / Ty()));
    }
    // Shown at once, so a frame appears without a full Refresh.
    ShowImage();
}

void PushButtonBase::DrawHoverFrame()
{
    if (!m_drawMouseInRect || !Enabled())
        return;
    DrawFrameLines(kHoverColours);
}

void PushButtonBase::DrawFocusFrame()
{
    // No focus frame while the mouse is inside, where the hover frame applies.
    if (!m_drawFocus || m_mouseInside || !m_hasFocus || !Enabled())
        return;
    DrawFrameLines(kFocusColours);
}

// --- input ---

void PushButtonBase::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Bit 30 of a key-down's parameter: the key was already down, so this is an auto-repeat.
    if (msg == WM_KEYDOWN)
        m_keyRepeated = (uint32_t(lParam) & (1u << 30)) != 0;
    // m_keyRepeated is set before the base handler runs, so the Return case in onKeyDown reads
    // this message's value.
    DrawnControl::HandleMessage(msg, wParam, lParam);
}

void PushButtonBase::RaiseClick()
{
    if (Click)
        Click();
}

void PushButtonBase::OnMouseButton(UINT msg, MouseEventArgs& args)
{
    switch (msg) {
    case WM_LBUTTONDOWN:
    // The press of a double click counts as a new press, so each click raises Click once. The
    // mouse event below is raised even when the button is disabled.
    case WM_LBUTTONDBLCLK:
        if (Enabled()) {
            OnLeftPress();
            Refresh(true);
            RaiseClick();
        }
        break;
    case WM_LBUTTONUP:
        OnLeftRelease();
        DrawHoverFrame();
        break;
    default:
        break;
    }
    RaiseMouseEvent(msg, args);
}

void PushButtonBase::OnMouseHover()
{
    // m_mouseInside makes the hover frame and MouseHover fire once per entry, until OnMouseLeave
    // clears the flag.
    if (m_mouseInside)
        return;
    DrawHoverFrame();
    if (MouseHover)
        MouseHover();
    m_mouseInside = true;
}

void PushButtonBase::OnMouseLeave()
{
    if (MouseLeave)
        MouseLeave();
    if (LeaveClearsPushed())
        m_pushed = false;
    m_mouseInside = false;
    m_imageCurrent = false;
    // The first leave only records that it happened. Later ones redraw and then try the focus
    // frame, which m_mouseInside no longer blocks.
    if (m_leaveSeen) {
        Refresh(false);
        DrawFocusFrame();
    } else {
        m_leaveSeen = true;
    }
}

void PushButtonBase::onKeyDown(int& keyCode, int shift)
{
    if (!Enabled())
        return;
    switch (keyCode) {
    case VK_UP:
    case VK_LEFT:
        MoveFocusOn(false);
        break;
    case VK_DOWN:
    case VK_RIGHT:
        MoveFocusOn(true);
        break;
    case VK_SPACE:
        // m_pushed stops auto-repeated Space key-downs from clicking again until the key-up clears
        // it.
        if (!m_pushed) {
            m_pushed = true;
            Refresh(true);
            RaiseClick();
        }
        break;
    case VK_RETURN:
        // An auto-repeated Return raises Click only when m_enterRepeats is set.
        if (m_enterRepeats || !m_keyRepeated)
            RaiseClick();
        break;
    default:
        break;
    }
    RaiseKeyDown(keyCode, shift);
}

void PushButtonBase::onKeyUp(int& keyCode, int shift)
{
    RaiseKeyUp(keyCode, shift);
    // KeyUp is raised first, then a Space release un-pushes the button and redraws it.
    if (keyCode == VK_SPACE) {
        m_pushed = false;
        Refresh(true);
        DrawHoverFrame();
    }
}

void PushButtonBase::GotFocusHandling()
{
    if (Enabled()) {
        m_hasFocus = true;
        DrawFocusFrame();
    } else {
        // Disabled buttons are out of the tab order, so this finds an enabled control or stays.
        MoveFocusOn(true);
    }
}

void PushButtonBase::onLostFocus()
{
    // Cleared before the repaint, so DrawFocusFrame's check rejects any focus frame drawn during
    // it.
    m_hasFocus = false;
    m_imageCurrent = false;
    PaintHandler();
}

// --- persistence ---

} // namespace qel
