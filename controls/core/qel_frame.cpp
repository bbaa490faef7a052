/*
 * Draws the titled panel onto its surface and passes Enabled down to the controls it contains.
 * Most setters go through Store, while ForeColor, Font and Picture set their value and call
 * PropertyChanged themselves. Refresh paints in a fixed order: title bar, caption, background and
 * border according to BackStyle, picture holders, then the window shape, and finally shows the
 * image. DrawBorder is the only step that cuts the window to a rounded region, and Refresh clears
 * that shape when BreakCorner is off. OnEnabledSet walks a copy of the form's control list and
 * sets each control whose container is this frame.
 */
#include "controls/core/qel_frame.h"
#include "controls/core/filled_box.h"
#include "platform/forms/form.h"
#include "platform/forms/pictures.h"
#include "platform/gfx/system_colors.h"
#include "platform/gfx/text_layout.h"
#include <algorithm>
#include <exception>

namespace qel {

using namespace plat;
using forms::Control;
using forms::FontDesc;
using forms::PictureRef;
using forms::PropertyBag;

qelFrame::qelFrame()
{
    setContainerControl(true);
    // Both picture holders are registered here; PlacePictures later decides which of them is
    // visible.
    AddImageHolder(&m_picture.PCTcolor);
    AddImageHolder(&m_picture.PCTgray);
}

// --- properties ---

void qelFrame::setBackStyle(int style) { Store(m_backStyle, style); }
void qelFrame::setTextPosition(int position) { Store(m_textPosition, position); }
void qelFrame::setCaption(const std::string& caption) { Store(m_caption, caption); }
void qelFrame::setShowTitle(bool on) { Store(m_showTitle, on); }
void qelFrame::setTitleHeight(int twips) { Store(m_titleHeight, twips); }
void qelFrame::setForeColor(uint32_t color)
{
    // Unlike the other colours, ForeColor is also applied to the surface's text colour at once,
    // not only stored.
    m_foreColor = color;
    hDc().setTextColor(gfx::toRgb(color));
    PropertyChanged();
}
void qelFrame::setTitleColor1(uint32_t color) { Store(m_titleColor1, color); }
void qelFrame::setTitleColor2(uint32_t color) { Store(m_titleColor2, color); }
void qelFrame::setBackColor1(uint32_t color) { Store(m_backColor1, color); }
void qelFrame::setBackColor2(uint32_t color) { Store(m_backColor2, color); }
void qelFrame::setFont(const FontDesc& font)
{
    setSurfaceFont(font);
    PropertyChanged();
}
void qelFrame::setShowBackGround(bool on) { Store(m_showBackGround, on); }
void qelFrame::setTitleGradient(int gradient) { Store(m_titleGradient, gradient); }
void qelFrame::setBackGradient(int gradient) { Store(m_backGradient, gradient); }
void qelFrame::setBorderColor(uint32_t color) { Store(m_borderColor, color); }
void qelFrame::setDisplayBorder(bool on) { Store(m_displayBorder, on); }
void qelFrame::setBreakCorner(bool on) { Store(m_breakCorner, on); }
void qelFrame::setPicture(const PictureRef& picture)
{
    m_pictureRef = picture;
    // An empty reference assigns an empty picture instead of trying to load one.
    m_picture.Assign(picture.isEmpty() ? gfx::Picture() : forms::loadPicture(picture));
    PropertyChanged();
}
void qelFrame::setPicture(const gfx::Picture& picture)
{
    // A picture made in code has no source, so writing properties stores an empty Picture
    // reference for it.
    m_pictureRef = {};
    m_picture.Assign(picture);
    PropertyChanged();
}
void qelFrame::setRoundAngle(int pixels) { Store(m_roundAngle, pixels); }
void qelFrame::setBorderWidth(int pixels) { Store(m_borderWidth, pixels); }
void qelFrame::setPictureAlignment(int alignment) { Store(m_pictureAlignment, alignment); }
void qelFrame::setDisplayPicture(bool on) { Store(m_displayPicture, on); }
void qelFrame::setPictureOffsetX(int twips) { Store(m_pictureOffsetX, twips); }
void qelFrame::setPictureOffsetY(int twips) { Store(m_pictureOffsetY, twips); }
void qelFrame::setGrayPictureWhenDisabled(bool on) { Store(m_grayPictureWhenDisabled, on); }

void qelFrame::OnEnabledSet()
{
    const forms::Form* f = form();
    if (!f)
        return;
    const bool enabled = Enabled();
    // A copy: a control's Enabled may run code that places or removes controls.
    const std::vector<Control*> controls = f->controls();
    for (Control* c : controls) {
        // Compared with this frame only, so controls inside a nested frame are reached through
        // that frame's own setEnabled.
        if (c->container() != this)
            continue;
        try {
            c->setEnabled(enabled);
        } catch (const std::exception&) {
            // A control that refuses is skipped; the others are still set.
        }
    }
}

// A frame stored disabled disables what was stored inside it; its controls are placed only
// after the frame has read its own properties.
void qelFrame::onContainedControlsPlaced()
{
    // An enabled frame needs no pass: contained controls keep the Enabled they were stored with.
    if (!Enabled())
        OnEnabledSet();
}

// --- drawing ---

void qelFrame::Refresh()
{
    if (m_unRefreshControl)
        return;
    ClearSurface();
    // Each colour field goes through TranslateColor before any of them is used for drawing.
    for (uint32_t* color : {&m_borderColor, &m_foreColor, &m_titleColor1, &m_titleColor2, &m_backColor1, &m_backColor2})
        TranslateColor(*color);

    if (m_showTitle)
        DrawTitle();
    // The caption is drawn whether or not the title bar is shown.
    DrawCaptionLine();
    // BackStyle 0 draws the border before going see-through; any other value makes the frame
    // opaque, but only 1 draws the background and a border, so another value gives an opaque frame
    // with neither.
    if (m_backStyle == 0) {
        if (m_displayBorder)
            DrawBorder();
        // What is drawn so far stays; the cleared background shows what lies behind.
        SetSeeThrough(true, SurfaceBackColor());
    } else {
        SetSeeThrough(false);
    }
    if (m_backStyle == 1 && m_showBackGround)
        DrawBackground();
    PlacePictures();
    // In opaque mode the border comes after the background, whose gradient fills the whole surface
    // and would cover it.
    if (m_backStyle == 1 && m_displayBorder)
        DrawBorder();
    // A square frame is a square window again: a rounded shape set before would cut its corners.
    if (!m_breakCorner)
        SetShape(std::nullopt);

    m_imageCurrent = true;
    ShowImage();
}

void qelFrame::DrawTitle()
{
    // Both colours are split into channels for the gradient cases; the solid fill uses TitleColor1
    // alone.
    const RGBRecord c1 = SplitColor(int32_t(m_titleColor1));
    const RGBRecord c2 = SplitColor(int32_t(m_titleColor2));
    switch (m_titleGradient) {
    case 0:
        FillBox(hDc(), 0, 0, SW(), m_titleHeight, m_titleColor1);
        break;
    case 2:
        PaintGradientRows(c1, c2, N(SW()), m_titleHeight, 0);
        break;
    default:
        PaintGradientColumns(c1, c2, N(SW()), m_titleHeight, 0);
        break;
    }
}

void qelFrame::DrawCaptionLine()
{
    // The caption box is the title band, with its top set to centre one text line in it; for
    // example, a band of 17 and a line height of 13 give a top of N(2), so 2.
    const int A = TextLineHeight();
    const double band = double(m_titleHeight) / Ty();
    gfx::Rect rect{0, N((band - A) / 2), N(width() / Tx()), N(band)};
    hDc().setTextColor(m_foreColor);
    const unsigned format = m_textPosition == 2 ? gfx::DT_CENTER : m_textPosition == 1 ? gfx::DT_RIGHT : gfx::DT_LEFT;
    DrawCaption(m_caption, rect, format | PrefixFormat());
}

void qelFrame::DrawBackground()
{
    // Gradients start below the title band only while the title shows; the solid fill ignores
    // ShowTitle and always starts at TitleHeight + 1, 15 in from the left.
    const int firstRow = m_showTitle ? N(double(m_titleHeight) / Ty()) : 0;
    const RGBRecord c1 = SplitColor(int32_t(m_backColor1));
    const RGBRecord c2 = SplitColor(int32_t(m_backColor2));
    switch (m_backGradient) {
    case 0:
        FillBox(hDc(), 15, m_titleHeight + 1, SW() - 30, SH() - 30, m_backColor1);
        break;
    case 2:
        PaintGradientRows(c1, c2, N(SW()), N(SH()), firstRow);
        break;
    default:
        PaintGradientColumns(c1, c2, N(SW()), N(SH()), firstRow);
        break;
    }
}

void qelFrame::PlacePictures()
{
    // With DisplayPicture off, both holders hide whatever the enabled state.
    if (!m_displayPicture) {
        m_picture.HideBoth();
        return;
    }
    const bool P = m_picture.HasPicture();
    // The colour holder shows whenever the frame is enabled, even with no picture or title; while
    // disabled, it stays only if graying is off and both a picture and a title are present.
    if (Enabled() || (P && !m_grayPictureWhenDisabled && m_showTitle)) {
        PlaceHolder(m_picture.PCTcolor);
        m_picture.PCTcolor.setVisible(true);
        m_picture.PCTgray.setVisible(false);
    } else if (P && m_showTitle) {
        PlaceHolder(m_picture.PCTgray);
        m_picture.PCTgray.setVisible(true);
        m_picture.PCTcolor.setVisible(false);
    }
    // Otherwise both keep the visibility they had.
}

void qelFrame::PlaceHolder(ImageHolder& holder)
{
    const int w = holder.Width();
    const int h = holder.Height();
    // Centred vertically in the title height, then shifted by PictureOffsetY: a title of 250 and a
    // picture 200 high with offset 0 give a top of 25.
    int top = N((m_titleHeight - h) / 2.0 + m_pictureOffsetY);
    // RoundAngle is in pixels but enters these sums as twips.
    int left = m_pictureAlignment == 0 ? m_pictureOffsetX + 2 * m_roundAngle + 30
                                       : N(width() - 30 - w - 2 * m_roundAngle - m_pictureOffsetX);
    // Both coordinates are clamped at 0, so a large offset or picture never moves the holder above
    // or left of the frame; left alignment with offset 0 and RoundAngle 7 gives left 0 + 14 + 30 =
    // 44.
    holder.Move(std::max(left, 0), std::max(top, 0));
}

void qelFrame::DrawBorder()
{
    const int w = N(SW() / Tx());
    const int h = N(SH() / Ty());
    // A square border leaves the window shape alone here, since Refresh resets it; a rounded one
    // also cuts the window to the same region so nothing outside the corners shows.
    if (!m_breakCorner) {
        FrameRegion(CreateRectRgn(0, 0, w, h), m_borderColor, m_borderWidth, m_borderWidth);
        return;
    }
    gfx::Region region = CreateRoundRectRgn(0, 0, w, h, m_roundAngle, m_roundAngle);
    FrameRegion(region, m_borderColor, m_borderWidth, m_borderWidth);
    // The region is moved into the shape only after FrameRegion has drawn with it.
    SetShape(std::move(region));
}

// --- persistence ---

// A new frame paints once its initial values are set.
void qelFrame::initProperties()
{
    InitFrom(*this, storedProperties());
    PaintHandler();
}

void qelFrame::readProperties(PropertyBag& bag) { ReadFrom(*this, storedProperties(), bag); }

void qelFrame::writeProperties(PropertyBag& bag) const { storedProperties().write(*this, bag); }

} // namespace qel
