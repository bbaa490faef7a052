/*
 * Tests the frame control in a headless session. It covers its title and background gradients, its
 * border and cut-corner shape, where its picture goes and when the grey copy shows, and how moves,
 * visibility and Enabled reach the controls placed inside it. It also covers focus, hover, the
 * UnRefreshControl freeze and property storage. Each FrameTest places one frame through placeFrame
 * on a green form. Pixel positions are checked either in the frame's own window image (imagePixel)
 * or on the composed screen (screenPixel), while the frame's own properties are set in twips, 15
 * to a pixel. A second suite loads whole JSON layouts from a scratch file to check how a stored
 * Enabled reaches each control.
 */
#include "container_fixture.h"
#include "event_log.h"
#include "controls/core/gradient.h"
#include "controls/core/qel_check.h"
#include "controls/core/qel_command.h"
#include "controls/core/qel_frame.h"
#include "controls/core/qel_option_button.h"
#include "controls/core/register_core_controls.h"
#include "platform/backend/session.h"
#include "platform/gfx/system_colors.h"
#include "tests/support/source_resources.h"
#include "tests/support/temp_folder.h"
#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace qel::testing {
namespace {

using namespace plat::win;
using plat::gfx::Color;

// A frame at (100, 100), 200 × 100 pixels (3000 × 1500 twips), on a green form. The title
// band is N(250 / 15) = 17 pixel rows high.
class FrameTest : public ContainerTest {
protected:
    // Pixel geometry: place and placeIn take pixels, so kW = 200 is the frame's 3000-twip width.
    // kTitleRows is also the first row the background may draw on.
    static constexpr int kLeft = 100, kTop = 100, kW = 200, kH = 100, kTitleRows = 17;
    // Pure green, so a pixel of this colour anywhere in the frame proves the form shows through.
    static constexpr Color kFormColour = 0x00FF00;
    // Kept for the fixture's lifetime; the persistence test loads a stored picture path from its
    // resources folder.
    test_support::SourceResources resources;

    // The stored bag is what the frame reads as its saved properties; an empty bag leaves every
    // default. The form is coloured before the frame is placed and is shown before returning, so
    // pixels can be read at once.
    qelFrame& placeFrame(PropertyBag stored = {})
    {
        form.setBackColor(kFormColour);
        qelFrame& f = place<qelFrame>("frm", kLeft, kTop, kW, kH, stored);
        show();
        return f;
    }
    // Without caption or border, so that only the title and the background are drawn.
    static PropertyBag bare()
    {
        PropertyBag b;
        // The value differs from the default given in the last argument, so the empty caption is
        // recorded rather than left at its default.
        b.writeProperty("Caption", std::string(), "Caption");
        b.writeProperty("DisplayBorder", false, true);
        return b;
    }
    // Expected colour of step i of n, computed with the same GradientStep the frame draws with, so
    // the tests check placement and direction rather than colour arithmetic.
    static Color step(Color c1, Color c2, int i, int n) { return GradientStep(SplitColor(int32_t(c1)), SplitColor(int32_t(c2)), i, n); }
    // A window with no region is its whole rectangle, so every point counts as inside.
    static bool inShape(HWND h, int x, int y)
    {
        const auto& region = sys().get(h)->region;
        return !region || region->contains(x, y);
    }
};

TEST_F(FrameTest, TheTitleBarIsSolidOrAGradientEitherWay)
{
    qelFrame& f = placeFrame(bare());
    const Color t1 = qelFrame::kDefaultTitleColor1, t2 = qelFrame::kDefaultTitleColor2;
    // 1 is the default, a left-to-right gradient.
    EXPECT_EQ(f.TitleGradient(), 1);
    // Left to right: column x in step x of N(3000 / 15) = 200; the title's left edge is the
    // first colour.
    EXPECT_EQ(imagePixel(f.hwnd(), 0, 8), t1);
    // Columns 1 and 199 are the first and last steps after the edge, and rows 0 and 16 are the
    // band's first and last rows; e.g. column 57 must be step 57 of 200.
    for (int x : {1, 57, 100, 198, 199})
        for (int y : {0, 8, kTitleRows - 1})
            EXPECT_EQ(imagePixel(f.hwnd(), x, y), step(t1, t2, x, kW)) << "column " << x << " row " << y;

    // 2 runs top to bottom: row y is step y of the 17 title rows.
    f.setTitleGradient(2);
    for (int y = 0; y < kTitleRows; ++y)
        EXPECT_EQ(imagePixel(f.hwnd(), 120, y), step(t1, t2, y, kTitleRows)) << "row " << y;

    // 0 is solid: every row shows the first title colour.
    f.setTitleGradient(0);
    for (int y = 0; y < kTitleRows; ++y)
        EXPECT_EQ(imagePixel(f.hwnd(), 150, y), t1) << "row " << y;

    // 7 lies outside 0 to 2.
    f.setTitleGradient(7);
    EXPECT_EQ(imagePixel(f.hwnd(), 100, 3), step(t1, t2, 100, kW)) << "any other value runs left to right";
}

TEST_F(FrameTest, TheBackgroundStartsAtTheTitlesBottomRow)
{
    // The default background gradient spans the full 100 rows, so row 17 already shows step 17,
    // not step 0.
    qelFrame& f = placeFrame(bare());
    const Color b1 = qelFrame::kDefaultBackColor1, b2 = qelFrame::kDefaultBackColor2;
    // Top to bottom: row y in step y of N(1500 / 15) = 100, drawn from row 17 on.
    for (int y : {kTitleRows, 50, kH - 1})
        EXPECT_EQ(imagePixel(f.hwnd(), 30, y), step(b1, b2, y, kH)) << "row " << y;
    // Row 16 still belongs to the title, so the background must not start a row early.
    EXPECT_EQ(imagePixel(f.hwnd(), 30, kTitleRows - 1), step(qelFrame::kDefaultTitleColor1, qelFrame::kDefaultTitleColor2, 30, kW));

    // 1 runs the background left to right over the full 200 columns.
    f.setBackGradient(1);
    for (int x : {0, 77, kW - 1})
        EXPECT_EQ(imagePixel(f.hwnd(), x, 60), step(b1, b2, x, kW)) << "column " << x;

    // Solid: a box from (15, TitleHeight + 1) to (W - 30, H - 30) twips, corners included.
    f.setBackGradient(0);
    f.setBackColor1(0x0000FF);
    // Column 0 lies outside the solid box, so whatever the frame clears to shows there; reading it
    // avoids assuming that colour.
    const Color cleared = imagePixel(f.hwnd(), 0, 60);
    EXPECT_NE(cleared, 0x0000FFu);
    // Worked: 15 twips is column 1, 3000 - 30 = 2970 twips is column 198, and 1500 - 30 = 1470
    // twips is row 98, so those corners are blue. Column 0, column 199 and row 99 keep the cleared
    // colour.
    for (auto [x, y] : std::initializer_list<std::pair<int, int>>{{1, kTitleRows}, {kW - 2, kH - 2}, {100, 50}})
        EXPECT_EQ(imagePixel(f.hwnd(), x, y), 0x0000FFu) << x << ", " << y;
    for (auto [x, y] : std::initializer_list<std::pair<int, int>>{{0, 50}, {kW - 1, 50}, {100, kH - 1}})
        EXPECT_EQ(imagePixel(f.hwnd(), x, y), cleared) << x << ", " << y;

    // Without ShowBackGround even the solid box is dropped.
    f.setShowBackGround(false);
    EXPECT_EQ(imagePixel(f.hwnd(), 100, 50), cleared);
}

TEST_F(FrameTest, WithoutTitleTheCaptionStaysInTheBandUnlessAGradientPaintsOverIt)
{
    PropertyBag b = bare();
    b.writeProperty("Caption", std::string("WWWWWW"), "Caption");
    b.writeProperty("ForeColor", uint32_t(0x0000FF), uint32_t(0xFFFFFF));
    // With ShowTitle off, nothing but the caption is drawn in rows 0 to 16.
    b.writeProperty("ShowTitle", false, true);
    qelFrame& f = placeFrame(b);
    // Counts caption-coloured pixels in the band's rectangle of the frame's own image.
    auto captionInk = [&] { return test_support::pixelsOfColor(plat::win::WindowImage(f.hwnd()), {0, 0, kW, kTitleRows}, 0x0000FF); };
    EXPECT_EQ(captionInk(), 0) << "the gradient background starts at row 0 and covers the caption";
    // The first background colour at row 0 shows the gradient starting at the top edge when there
    // is no title.
    EXPECT_EQ(imagePixel(f.hwnd(), 3, 0), qelFrame::kDefaultBackColor1);

    f.setBackGradient(0);
    EXPECT_GT(captionInk(), 10) << "a solid background starts below the band";
    // BackStyle 0 is see-through, so the caption is counted on the screen, where what lies behind
    // shows.
    f.setBackStyle(0);
    EXPECT_GT(screenPixelsOfColor({kLeft, kTop, kLeft + kW, kTop + kTitleRows}, 0x0000FF), 10) << "and on a see-through frame";
}

TEST_F(FrameTest, TheBorderFramesTheWindowsShape)
{
    PropertyBag b;
    // The default BreakCorner is on, so it is turned off to test a square border first.
    b.writeProperty("BreakCorner", false, true);
    qelFrame& f = placeFrame(b);
    const Color border = qelFrame::kDefaultBorderColor;
    struct Case {
        int width;
    } cases[] = {{1}, {3}};
    for (const Case& c : cases) {
        f.setBorderWidth(c.width);
        // The width outermost pixels on every side are border colour, and the next column inward
        // is not: e.g. width 3 paints columns 0 to 2 and 197 to 199.
        for (int i = 0; i < c.width; ++i) {
            EXPECT_EQ(imagePixel(f.hwnd(), i, 50), border) << c.width;
            EXPECT_EQ(imagePixel(f.hwnd(), kW - 1 - i, 50), border) << c.width;
            EXPECT_EQ(imagePixel(f.hwnd(), 100, i), border) << c.width;
            EXPECT_EQ(imagePixel(f.hwnd(), 100, kH - 1 - i), border) << c.width;
        }
        EXPECT_NE(imagePixel(f.hwnd(), c.width, 50), border) << c.width;
    }
    // With square corners no region is set on the window at all.
    EXPECT_FALSE(sys().get(f.hwnd())->region) << "a square frame has no shape of its own";

    f.setBorderWidth(1);
    f.setBreakCorner(true);
    // Pending work runs before the region and the screen are read.
    session.settle();
    ASSERT_TRUE(sys().get(f.hwnd())->region);
    EXPECT_FALSE(inShape(f.hwnd(), 0, 0));
    EXPECT_FALSE(inShape(f.hwnd(), kW - 1, kH - 1));
    EXPECT_EQ(screenPixel(kLeft, kTop), kFormColour) << "the cut corner shows the form";
    // The region governs hit testing as well as drawing.
    EXPECT_EQ(WindowFromPoint({kLeft, kTop}), form.hwnd()) << "and clicks there do not reach the frame";
    // Like Windows' own, the rounded shape stops one pixel short of the right and bottom edges.
    int rows = 0;
    // Each row is scanned inward from both sides to its first and last pixel inside the shape;
    // both must be border colour, so the border follows the rounded outline. Rows with no inside
    // pixel are skipped.
    for (int y = 0; y < kH; ++y) {
        int first = 0, last = kW - 1;
        while (first < kW && !inShape(f.hwnd(), first, y))
            ++first;
        while (last >= 0 && !inShape(f.hwnd(), last, y))
            --last;
        if (first > last)
            continue;
        ++rows;
        EXPECT_EQ(imagePixel(f.hwnd(), first, y), border) << "row " << y;
        EXPECT_EQ(imagePixel(f.hwnd(), last, y), border) << "row " << y;
    }
    // 99 of the 100 rows have a pixel inside, so exactly one row lies wholly outside.
    EXPECT_EQ(rows, kH - 1);

    // Square again: the rounded shape goes with it, so the border's corners are not cut.
    f.setBreakCorner(false);
    // The region is removed, so the top-left corner is the frame's own border pixel again.
    EXPECT_FALSE(sys().get(f.hwnd())->region);
    EXPECT_EQ(screenPixel(kLeft, kTop), border);
}

TEST_F(FrameTest, NoBorderLeavesTheShapeAlone)
{
    PropertyBag b;
    b.writeProperty("DisplayBorder", false, true);
    qelFrame& f = placeFrame(b);
    // BreakCorner is still at its default here; only the border makes the shape.
    EXPECT_FALSE(sys().get(f.hwnd())->region) << "BreakCorner without a border cuts nothing";
    f.setDisplayBorder(true);
    ASSERT_TRUE(sys().get(f.hwnd())->region);
    f.setDisplayBorder(false);
    // Turning the border off does not remove a region already set.
    EXPECT_TRUE(sys().get(f.hwnd())->region) << "the shape set earlier stays";
    // The bottom row no longer carries the border colour.
    EXPECT_NE(imagePixel(f.hwnd(), 100, kH - 1), qelFrame::kDefaultBorderColor);
}

TEST_F(FrameTest, ASeeThroughFrameShowsOnlyWhatItDraws)
{
    PropertyBag b;
    b.writeProperty("BackStyle", int32_t(0), 1);
    b.writeProperty("BreakCorner", false, true);
    qelFrame& f = placeFrame(b);
    // The check box is placed inside the see-through frame to show that child controls still
    // appear.
    qelCheck& inside = placeIn<qelCheck>(f, "inside", 20, 40, 100, 20);
    session.settle();
    EXPECT_EQ(screenPixel(kLeft + 150, kTop + 80), kFormColour) << "the background shows what lies behind";
    EXPECT_EQ(screenPixel(kLeft + 5, kTop + 8), step(qelFrame::kDefaultTitleColor1, qelFrame::kDefaultTitleColor2, 5, kW));
    EXPECT_EQ(screenPixel(kLeft, kTop + 50), qelFrame::kDefaultBorderColor);
    EXPECT_EQ(screenPixel(kLeft + kW - 1, kTop + 50), qelFrame::kDefaultBorderColor);
    // Screen position of the check box's pixel (90, 10): the frame's origin plus the box's offset
    // (20, 40) plus the pixel.
    EXPECT_EQ(screenPixel(kLeft + 20 + 90, kTop + 40 + 10), imagePixel(inside.hwnd(), 90, 10)) << "controls inside show";
    EXPECT_EQ(imagePixel(inside.hwnd(), 90, 10), 0xC0C0C0u);

    f.setDisplayBorder(false);
    // With the border gone the left edge shows the form.
    EXPECT_EQ(screenPixel(kLeft, kTop + 50), kFormColour);
    f.setBackStyle(1);
    // Opaque again: row 80 shows step 80 of 100 of the default background gradient.
    EXPECT_EQ(screenPixel(kLeft + 150, kTop + 80), step(qelFrame::kDefaultBackColor1, qelFrame::kDefaultBackColor2, 80, kH));
}

// A 16 × 16 picture, red with a blue middle row.
plat::gfx::Picture picture(int w = 16, int h = 16)
{
    plat::gfx::Surface s(w, h, 0xFF0000FFu);
    for (int x = 0; x < w; ++x)
        s.setPixel(x, h / 2, 0xFFFF0000u);
    return plat::gfx::Picture(s);
}

TEST_F(FrameTest, TheColourOrTheGreyPictureShowsByEnabledAndTitle)
{
    qelFrame& f = placeFrame();
    // gray stands for GrayPictureWhenDisabled, display for DisplayPicture; the last two are the
    // expected visibility of the colour and grey pictures.
    struct Case {
        const char* what;
        bool withPicture;
        bool enabled;
        bool gray;
        bool showTitle;
        bool display;
        bool colourShown, grayShown;
    } cases[] = {
        {"enabled", true, true, true, true, true, true, false},
        {"enabled without title", true, true, true, false, true, true, false},
        {"disabled: the grey copy", true, false, true, true, true, false, true},
        {"disabled, no grey wanted", true, false, false, true, true, true, false},
        {"disabled without title: both kept", true, false, true, false, true, true, false},
        {"disabled without a picture: both kept", false, false, true, true, true, true, false},
        {"DisplayPicture False, enabled", true, true, true, true, false, false, false},
        {"DisplayPicture False, disabled", true, false, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        // Start each case from the enabled look: the colour picture shown.
        f.setDisplayPicture(true);
        f.setShowTitle(true);
        f.setGrayPictureWhenDisabled(true);
        f.setEnabled(true);
        f.setPicture(picture());
        ASSERT_TRUE(f.PCTcolor().Visible());
        // The picture is removed only after the colour copy was shown, so the "both kept" case
        // checks that nothing switches.
        if (!c.withPicture)
            f.setPicture(plat::gfx::Picture());
        // The case's four properties are set while drawing is frozen. The explicit Refresh
        // afterwards is needed because turning UnRefreshControl off does not redraw by itself.
        f.setUnRefreshControl(true);
        f.setGrayPictureWhenDisabled(c.gray);
        f.setShowTitle(c.showTitle);
        f.setDisplayPicture(c.display);
        f.setEnabled(c.enabled);
        f.setUnRefreshControl(false);
        f.Refresh();
        EXPECT_EQ(f.PCTcolor().Visible(), c.colourShown) << c.what;
        EXPECT_EQ(f.PCTgray().Visible(), c.grayShown) << c.what;
    }

    // Once grey, a disabled frame losing its title keeps the grey copy.
    f.setDisplayPicture(true);
    f.setPicture(picture());
    f.setShowTitle(true);
    f.setEnabled(false);
    f.setShowTitle(false);
    EXPECT_TRUE(f.PCTgray().Visible());
    EXPECT_FALSE(f.PCTcolor().Visible());
}

TEST_F(FrameTest, ThePictureSitsInTheTitleBar)
{
    qelFrame& f = placeFrame();
    f.setPicture(picture());
    // Left: PictureOffsetX + 2 × RoundAngle + 30 = 44 twips; top: (250 - 240) / 2 = 5 twips.
    EXPECT_EQ(f.PCTcolor().Left(), 44);
    EXPECT_EQ(f.PCTcolor().Top(), 5);
    // 44 twips is pixel column 3 and 5 twips is row 0, so the picture's pixel (2, 2), in its red
    // body, lands at these screen coordinates; row 8 is its blue middle row.
    EXPECT_EQ(screenPixel(kLeft + 3 + 2, kTop + 0 + 2), 0x0000FFu) << "the picture over the title";
    EXPECT_EQ(screenPixel(kLeft + 3 + 2, kTop + 0 + 8), 0xFF0000u);
    // Offsets add directly: 44 + 60 = 104 and 5 + 30 = 35 twips.
    f.setPictureOffsetX(60);
    f.setPictureOffsetY(30);
    EXPECT_EQ(f.PCTcolor().Left(), 104);
    EXPECT_EQ(f.PCTcolor().Top(), 35);
    f.setPictureAlignment(1);
    // 240 twips is the 16-pixel picture; 14 is the 2 × RoundAngle implied by 44 - 30, and 60 is
    // the offset: 3000 - 30 - 240 - 14 - 60 = 2656 twips.
    EXPECT_EQ(f.PCTcolor().Left(), 3000 - 30 - 240 - 14 - 60) << "right: measured from the frame's right edge";

    f.setPictureOffsetY(0);
    // 300 × 40 pixels is 4500 × 600 twips. The right-aligned left, 3000 - 30 - 4500 - 14 - 60, is
    // below zero, and the height exceeds the 250-twip band, so both are held at 0.
    f.setPicture(picture(300, 40));
    EXPECT_EQ(f.PCTcolor().Top(), 0) << "taller than the band";
    EXPECT_EQ(f.PCTcolor().Left(), 0) << "wider than the frame, right-aligned";

    f.setPicture(picture());
    f.setPictureAlignment(0);
    f.setPictureOffsetX(0);
    // Disabled with GrayPictureWhenDisabled at its default, the grey copy takes the colour
    // picture's place at the same spot.
    f.setEnabled(false);
    const Color gray = screenPixel(kLeft + 3 + 2, kTop + 2);
    EXPECT_EQ(plat::gfx::redOf(gray), plat::gfx::greenOf(gray));
    EXPECT_EQ(plat::gfx::redOf(gray), 85) << "the grey copy of pure red";
}

TEST_F(FrameTest, ControlsInsideMoveShowHideAndClipWithTheFrame)
{
    qelFrame& f = placeFrame();
    // 150 + 100 = 250 pixels, 50 past the frame's 200-pixel width.
    qelCheck& inside = placeIn<qelCheck>(f, "inside", 150, 40, 100, 20); // reaches past the right edge
    inside.setBackColor(0x0000FF);
    session.settle();
    EXPECT_EQ(GetScreenRect(inside.hwnd()).left, kLeft + 150);
    EXPECT_EQ(screenPixel(kLeft + 190, kTop + 41), 0x0000FFu);
    // kW + 5 lies outside the frame, where the box's overflow would be.
    EXPECT_EQ(screenPixel(kLeft + kW + 5, kTop + 41), kFormColour) << "clipped at the frame's edge";

    const int dx = 200, dy = 100;
    // The frame's position is in twips, so the pixel shift is multiplied by 15.
    f.move(f.left() + dx * 15, f.top() + dy * 15);
    session.settle();
    EXPECT_EQ(GetScreenRect(inside.hwnd()).left, kLeft + dx + 150);
    EXPECT_EQ(GetScreenRect(inside.hwnd()).top, kTop + dy + 40);
    EXPECT_EQ(screenPixel(kLeft + dx + 190, kTop + dy + 41), 0x0000FFu);
    // The old position must show the form again, with no stale image of the child.
    EXPECT_EQ(screenPixel(kLeft + 190, kTop + 41), kFormColour) << "nothing left behind";

    // Hiding the frame hides the window of each child placed in it.
    f.setVisible(false);
    session.settle();
    EXPECT_FALSE(IsWindowVisible(inside.hwnd()));
    EXPECT_EQ(screenPixel(kLeft + dx + 190, kTop + dy + 41), kFormColour);
    f.setVisible(true);
    EXPECT_TRUE(IsWindowVisible(inside.hwnd()));

    // The rounded shape clips what is inside as well.
    qelCheck& corner = placeIn<qelCheck>(f, "corner", 0, 0, 30, 30);
    corner.setBackColor(0x0000FF);
    session.settle();
    EXPECT_EQ(screenPixel(kLeft + dx, kTop + dy), kFormColour);
    EXPECT_EQ(screenPixel(kLeft + dx + 5, kTop + dy + 5), 0x0000FFu);
}

// A control that refuses to be disabled.
class Refuser : public plat::forms::UserControl {
public:
    std::string className() const override { return "Refuser"; }
    void setEnabled(bool enabled) override
    {
        if (!enabled)
            throw std::runtime_error("refused");
        UserControl::setEnabled(enabled);
    }
};

TEST_F(FrameTest, EnabledIsPassedOnThroughNestedFrames)
{
    qelFrame& outer = placeFrame();
    // Placed before the button, so its refusal comes first when the frame passes on Enabled.
    placeIn<Refuser>(outer, "refuser", 150, 20, 20, 20);
    qelFrame& inner = placeIn<qelFrame>(outer, "inner", 10, 20, 120, 70);
    qelCheck& deep = placeIn<qelCheck>(inner, "deep", 5, 20, 100, 20);
    qelOptionButton& deepOption = placeIn<qelOptionButton>(inner, "deepOption", 5, 45, 100, 20);
    qelCommand& button = placeIn<qelCommand>(outer, "button", 140, 50, 50, 30);
    qelCheck& outside = place<qelCheck>("outside", 400, 100, 100, 20);
    // Logs the outer frame's mouse button and key events, read back with take().
    EventLog events;
    events.watchMouseButtons(outer);
    events.watchKeys(outer);

    outer.setEnabled(false);
    EXPECT_FALSE(outer.Enabled());
    EXPECT_FALSE(inner.Enabled());
    EXPECT_FALSE(deep.Enabled()) << "through the inner frame's own Enabled";
    EXPECT_FALSE(deepOption.Enabled());
    EXPECT_FALSE(button.Enabled()) << "set although a control before it refused";
    EXPECT_TRUE(outside.Enabled());
    // Only the child controls are disabled, so the frame's window still gets input.
    EXPECT_TRUE(IsWindowEnabled(outer.hwnd())) << "the frame's window stays enabled";

    // A spot on the frame below the button and clear of every child, so the click reaches the
    // frame itself.
    session.click(kLeft + 180, kTop + 90);
    SendMessage(outer.hwnd(), WM_KEYDOWN, 'A', 0);
    EXPECT_EQ(events.take(), (Log{"MouseDown 1", "MouseUp 1", "KeyDown 65"})) << "a disabled frame still raises its events";
    // Inner frame at (10, 20), the box at (5, 20) within it, plus (50, 10) inside the box.
    session.click(kLeft + 10 + 5 + 50, kTop + 20 + 20 + 10);
    EXPECT_EQ(deep.Value(), 0) << "the box inside does not toggle";

    outer.setEnabled(true);
    EXPECT_TRUE(inner.Enabled());
    EXPECT_TRUE(deep.Enabled());
    EXPECT_TRUE(button.Enabled());
    session.click(kLeft + 10 + 5 + 50, kTop + 20 + 20 + 10);
    EXPECT_EQ(deep.Value(), 1);
}

TEST_F(FrameTest, TheFrameTakesNoFocusAndHasNoLookForTheMouse)
{
    qelFrame& f = placeFrame();
    qelCheck& inside = placeIn<qelCheck>(f, "inside", 20, 40, 100, 20);
    session.settle();
    // Tab order goes from the form straight to the box inside.
    EXPECT_EQ(sys().nextInTabOrder(form.hwnd(), true), inside.hwnd()) << "the frame is no tab stop";
    SetFocus(form.hwnd());
    EventLog events;
    events.watchHover(f);
    const plat::gfx::Surface before = WindowImage(f.hwnd());
    // Two moves inside, 5 apart, then one well away: one hover and one leave are expected.
    session.mouseMove(kLeft + 150, kTop + 80);
    session.advance(5);
    session.mouseMove(kLeft + 151, kTop + 80);
    session.advance(5);
    session.mouseMove(900, 700);
    session.settle();
    EXPECT_EQ(events.take(), (Log{"MouseHover", "MouseLeave"}));
    // The hover and leave must not cause a redraw; the image is compared pixel by pixel below.
    EXPECT_TRUE(f.ImageCurrent()) << "a leave leaves the image alone";
    EXPECT_EQ(WindowImage(f.hwnd()).pixels(), before.pixels());
    // A click on the frame's own background leaves the focus on the form.
    session.click(kLeft + 150, kTop + 80);
    session.settle();
    EXPECT_EQ(GetFocus(), form.hwnd()) << "a click does not give the frame the focus";
}

TEST_F(FrameTest, UnRefreshControlFreezesTheImage)
{
    qelFrame& f = placeFrame();
    const plat::gfx::Surface before = WindowImage(f.hwnd());
    f.setUnRefreshControl(true);
    f.setTitleColor1(0x0000FF);
    f.setCaption("Other");
    // 150 twips widens the frame by 10 pixels, so the new gradient runs over kW + 10 columns.
    f.move(f.left(), f.top(), f.width() + 150, f.height());
    f.Refresh();
    EXPECT_EQ(WindowImage(f.hwnd()).colorAt(1, 8), before.colorAt(1, 8));
    EXPECT_EQ(WindowImage(f.hwnd()).colorAt(100, 50), before.colorAt(100, 50));
    f.setUnRefreshControl(false);
    session.settle();
    EXPECT_EQ(WindowImage(f.hwnd()).colorAt(1, 8), before.colorAt(1, 8)) << "no redraw by itself";
    // Any property change triggers the redraw; border width 1 is used here.
    f.setBorderWidth(1);
    // Step 1 of 210 from the new first title colour: both the frozen colour and the frozen width
    // now apply.
    EXPECT_EQ(WindowImage(f.hwnd()).colorAt(1, 8), step(0x0000FF, qelFrame::kDefaultTitleColor2, 1, kW + 10))
        << "the next change redraws";
}

TEST_F(FrameTest, SystemColoursReadBackAsTheirValuesAfterTheFirstDrawing)
{
    PropertyBag b;
    // A system colour code is stored instead of a plain colour; the getters return the resolved
    // colour once the frame has drawn.
    b.writeProperty("BorderColor", plat::gfx::systemColorCode(plat::gfx::ColorHighlight), qelFrame::kDefaultBorderColor);
    b.writeProperty("ForeColor", plat::gfx::systemColorCode(plat::gfx::ColorWindowText), uint32_t(0xFFFFFF));
    b.writeProperty("BreakCorner", false, true);
    qelFrame& f = placeFrame(b);
    EXPECT_EQ(f.BorderColor(), plat::gfx::systemColor(plat::gfx::ColorHighlight));
    EXPECT_EQ(f.ForeColor(), plat::gfx::systemColor(plat::gfx::ColorWindowText));
    EXPECT_EQ(imagePixel(f.hwnd(), 0, 50), plat::gfx::systemColor(plat::gfx::ColorHighlight));
}

TEST_F(FrameTest, PropertiesAreStoredInTheirOrderAndANewFrameHasTheDefaults)
{
    qelFrame& f = placeFrame();
    qelFrame& fresh = placeNew<qelFrame>("fresh", 400, 100, 100, 100);
    // Unlike a stored frame, a newly placed one draws at once and is not subclassed.
    EXPECT_TRUE(fresh.ImageCurrent()) << "a new frame draws itself";
    EXPECT_FALSE(fresh.Subclassed());
    PropertyBag freshBag, storedBag;
    fresh.writeProperties(freshBag);
    f.writeProperties(storedBag);
    // Defaults are not written, so both bags stay empty; the dump shows any stray key.
    EXPECT_TRUE(freshBag.empty()) << freshBag.data().dump();
    EXPECT_TRUE(storedBag.empty()) << storedBag.data().dump();

    // Each setter moves its property off the default. The expected key list matches the order of
    // the calls.
    f.setUnRefreshControl(true);
    f.setBackColor1(1);
    f.setBackColor2(2);
    f.setBackGradient(0);
    f.setBackStyle(0);
    f.setCaption("计时");
    plat::forms::FontDesc font = f.Font();
    font.size = 20;
    f.setFont(font);
    f.setForeColor(3);
    f.setShowBackGround(false);
    f.setShowTitle(false);
    f.setTextPosition(0);
    f.setTitleColor1(4);
    f.setTitleColor2(5);
    f.setTitleGradient(2);
    f.setTitleHeight(300);
    f.setEnabled(false);
    f.setBorderColor(6);
    f.setDisplayBorder(false);
    f.setBreakCorner(false);
    // A picture given by path; the next check shows it loads from the resources folder.
    f.setPicture(plat::forms::PictureRef{"test/picture.png"});
    f.setRoundAngle(9);
    f.setBorderWidth(2);
    f.setPictureAlignment(1);
    f.setDisplayPicture(false);
    f.setPictureOffsetX(7);
    f.setPictureOffsetY(8);
    f.setGrayPictureWhenDisabled(false);
    EXPECT_TRUE(f.PCTcolor().HasPicture()) << "the stored picture loads from the resources folder";
    f.writeProperties(storedBag);
    const std::vector<std::string> keys = storedBag.keys();
    EXPECT_EQ(keys, (std::vector<std::string>{"unrefreshcontrol", "backcolor1", "backcolor2", "backgradient", "backstyle", "caption",
                        "font", "forecolor", "showbackground", "showtitle", "textposition", "titlecolor1", "titlecolor2",
                        "titlegradient", "titleheight", "enabled", "bordercolor", "displayborder", "breakcorner", "picture",
                        "roundangle", "borderwidth", "picturealignment", "displaypicture", "pictureoffsetx", "pictureoffsety",
                        "graypicturewhendisabled"}));

    // Round trip: the written bag must come back unchanged when a frame reads it, down to the
    // ideographic caption and the font size.
    qelFrame& again = place<qelFrame>("again", 400, 300, 100, 100, storedBag);
    PropertyBag round;
    again.writeProperties(round);
    EXPECT_EQ(round.data(), storedBag.data()) << "everything comes back";
    EXPECT_EQ(again.Caption(), "计时");
    EXPECT_EQ(again.Font().size, 20);
    EXPECT_TRUE(again.PCTcolor().HasPicture());
}

} // namespace
} // namespace qel::testing

namespace qel::testing {
namespace {

// Enabled as a stored layout gives it reaches each control, whichever way it is stored.
TEST(FrameLayoutTest, StoredEnabledReachesEachControl)
{
    // controls holds the layout's control list as JSON; extender positions and sizes are in twips.
    // enabled lists the expected Enabled of each named control.
    struct Case {
        const char* what;
        const char* controls; // the layout's controls, as JSON
        std::vector<std::pair<const char*, bool>> enabled;
    } cases[] = {
        {"a frame stored disabled disables what is stored inside it, through a nested frame, although "
         "its controls are placed only after it has read its own properties",
            R"([
        { "class": "qelFrame", "name": "outer", "extender": { "left": 300, "top": 300, "width": 4000, "height": 3000 },
          "properties": { "enabled": false },
          "controls": [
            { "class": "qelCheck", "name": "chk", "extender": { "left": 150, "top": 450, "width": 1500, "height": 300 } },
            { "class": "qelFrame", "name": "inner", "extender": { "left": 150, "top": 900, "width": 3000, "height": 1500 },
              "controls": [
                { "class": "qelCommand", "name": "btn", "extender": { "left": 150, "top": 450, "width": 1200, "height": 400 } } ] } ] },
        { "class": "qelCheck", "name": "outside", "extender": { "left": 5000, "top": 300, "width": 1500, "height": 300 } } ])",
            {{"chk", false}, {"inner", false}, {"btn", false}, {"outside", true}}},
        {"Enabled stored with a control's extender holds although the control keeps Enabled among its "
         "own properties (and reads them after the extender); its own stored Enabled wins over both",
            R"([
        { "class": "qelCommand", "name": "off", "extender": { "left": 300, "top": 300, "width": 1200, "height": 400, "enabled": false } },
        { "class": "qelCommand", "name": "on", "extender": { "left": 300, "top": 900, "width": 1200, "height": 400 } },
        { "class": "qelCheck", "name": "own", "extender": { "left": 300, "top": 1500, "width": 1200, "height": 300, "enabled": false },
          "properties": { "enabled": true } } ])",
            {{"off", false}, {"on", true}, {"own", true}}},
    };
    plat::backend::HeadlessSession session;
    // Registered before any layout is loaded.
    registerCoreControls();
    const TempFolder scratch("qel-stored-enabled-layout-XXXXXX");
    const std::filesystem::path file = scratch / "layout.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Wraps the case's controls in a form document named like the Form below, overwriting the
        // previous case's file.
        std::ofstream(file) << R"({ "form": "dlg", "controls": )" << c.controls << "}";
        plat::forms::Form dlg("dlg", file);
        dlg.load();
        for (const auto& [name, enabled] : c.enabled)
            EXPECT_EQ(dlg.get<DrawnControl>(name).Enabled(), enabled) << name;
        // Unloaded before the next case rewrites the same file.
        dlg.unload();
    }
}

} // namespace
} // namespace qel::testing
