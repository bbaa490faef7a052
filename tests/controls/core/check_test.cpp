/*
 * Tests the check box qelCheck on the TwoStateTest fixture. They cover click and Space input and
 * their event order, and the Change handler that can overwrite Value. They also check the glyph
 * drawn for each value, enabled state and hover, how the focus moves and is drawn, caption
 * placement for each alignment, and disabled text and see-through backgrounds. Further tests cover
 * UnRefreshControl and the stored properties with their defaults. Each test drives the session,
 * settles it, then reads the event log, the window image or the screen.
 */
#include "choice_helpers.h"
#include "two_state_fixture.h"
#include "platform/gfx/system_colors.h"
#include <functional>
#include <set>

namespace qel::testing {
namespace {

using namespace plat::win;

// A check box at (100, 100), 120 × 20 pixels, between two push buttons (two_state_fixture.h).
class CheckTest : public TwoStateTest<qelCheck> {
protected:
    // Points at the fixture's control once SetUp has placed it as "chk".
    qelCheck* box = nullptr;

    void SetUp() override
    {
        TwoStateTest::SetUp();
        placeControl("chk");
        box = control;
    }
    void clickBox() { clickControl(); }
    // The session is settled first, so pending paints are done before the drawn glyph cell is
    // read.
    int cell() { session.settle(); return shownCell(box->hwnd(), CheckBoxGlyphs()); }
};

// Clicks and arrows, as for the toggle button: two_state_test.cpp.
TEST_F(CheckTest, AClickKeepsValue2AndSpaceTogglesWithChangeBeforeClick)
{
    // Each case sets Enabled and Value, gives the input, then compares Value and the events. A
    // click on Value 2 leaves 2, Space on 0 gives 1 with Change before Click, and a disabled box
    // logs only KeyDown.
    struct Case {
        const char* what;
        int value;
        bool enabled;
        std::function<void()> input;
        int expected;
        Log events;
    } cases[] = {
        {"click on Value 2 leaves it", 2, true, [&] { clickBox(); }, 2, {"Change 2", "Click", "MouseDown 1", "MouseUp 1"}},
        {"Space", 0, true, [&] { box->setFocus(); session.key(VK_SPACE); }, 1,
            {"Change 1", "Click", "KeyDown 32", "KeyUp 32"}},
        {"Space on a disabled box", 1, false,
            [&] { SendMessage(box->hwnd(), WM_KEYDOWN, VK_SPACE, 0); }, 1, {"KeyDown 32"}},
    };
    for (const Case& c : cases) {
        box->setEnabled(c.enabled);
        box->setValue(c.value);
        // Clears the events the setters produced, so only the input's events are compared.
        log.take();
        c.input();
        session.settle();
        EXPECT_EQ(box->Value(), c.expected) << c.what;
        EXPECT_EQ(log.take(), c.events) << c.what;
        session.advance(600); // no double click with the next case
    }
}

TEST_F(CheckTest, AChangeHandlerSetsValueThroughItsParameter)
{
    // Value arrives by reference. The click from 0 offers 1, as the logged "Change 1" shows, and
    // the handler's 0 is what the box keeps.
    box->Change = [this](int& Value) {
        log.add("Change " + std::to_string(Value));
        Value = 0;
    };
    clickBox();
    EXPECT_EQ(box->Value(), 0);
    EXPECT_EQ(log.take(), (Log{"Change 1", "Click", "MouseDown 1", "MouseUp 1"})) << "one Change only, Click follows";
    // The pointer leaves and 5 ms pass, so the cell is read without hover drawing.
    session.mouseMove(700, 500);
    session.advance(5);
    EXPECT_EQ(cell(), GlyphClear) << "drawn clear";
}

TEST_F(CheckTest, TheCellFollowsValueEnabledAndTheMouse)
{
    // Values 2 and -1 always draw the ticked-disabled glyph. Hover changes the glyph only for 0
    // and 1 on an enabled box, and a disabled box shows only its clear or ticked disabled glyph.
    struct Case {
        int value;
        bool enabled;
        bool mouseOver;
        int expected;
    } cases[] = {
        {0, true, false, GlyphClear},
        {1, true, false, GlyphTicked},
        {2, true, false, GlyphTickedDisabled},
        {-1, true, false, GlyphTickedDisabled},
        {0, true, true, GlyphClearHover},
        {1, true, true, GlyphTickedHover},
        {2, true, true, GlyphTickedDisabled},
        {0, false, false, GlyphClearDisabled},
        {1, false, false, GlyphTickedDisabled},
        {2, false, true, GlyphTickedDisabled},
        {0, false, true, GlyphClearDisabled},
    };
    for (const Case& c : cases) {
        box->setEnabled(c.enabled);
        box->setValue(c.value);
        if (c.mouseOver) {
            // (150, 110) lies inside the box, which spans (100, 100) to (220, 120).
            session.mouseMove(150, 110);
            session.advance(5);
        }
        EXPECT_EQ(cell(), c.expected) << "Value " << c.value << (c.enabled ? " enabled" : " disabled")
                                      << (c.mouseOver ? ", mouse over" : "");
        // The pointer leaves after each case, so the next case starts without hover.
        session.mouseMove(700, 500);
        session.advance(5);
    }
}

TEST_F(CheckTest, HoverRedrawsAndTheFirstLeaveDrawsNothing)
{
    // Tracking starts with the pointer elsewhere: the leave notice that follows draws nothing.
    qelCheck& fresh = place<qelCheck>("fresh", 300, 100, 120, 20);
    EventLog seen;
    seen.watchHover(fresh);
    // A mark drawn straight onto the box's DC survives until the box repaints, so it shows whether
    // a notice caused a redraw.
    fresh.hDc().setPixel(100, 1, 0x0000FF); // a mark only a redraw removes
    session.settle();
    EXPECT_EQ(seen.take(), (Log{"MouseLeave"}));
    EXPECT_EQ(fresh.Face().colorAt(100, 1), 0x0000FFu) << "the first leave only notes it";
    // (350, 110) is inside the fresh box, which is placed at (300, 100).
    session.mouseMove(350, 110);
    session.advance(5);
    EXPECT_EQ(seen.take(), (Log{"MouseHover"}));
    EXPECT_EQ(shownCell(fresh.hwnd(), CheckBoxGlyphs()), GlyphClearHover);
    EXPECT_NE(fresh.Face().colorAt(100, 1), 0x0000FFu);
    session.mouseMove(700, 500);
    session.advance(5);
    EXPECT_EQ(seen.take(), (Log{"MouseLeave"}));
    EXPECT_EQ(shownCell(fresh.hwnd(), CheckBoxGlyphs()), GlyphClear) << "later leaves redraw";
}

TEST_F(CheckTest, ADisabledBoxPassesTheFocusOn)
{
    box->setEnabled(false);
    box->setFocus();
    session.settle();
    // `after` is the fixture's push button after the box: a disabled box does not keep the focus
    // and passes it on.
    EXPECT_EQ(GetFocus(), after->hwnd());

    // Disabling the focused box: its repaint runs the focus routine, which moves the focus on.
    box->setEnabled(true);
    box->setFocus();
    session.settle();
    ASSERT_EQ(GetFocus(), box->hwnd());
    EXPECT_TRUE(box->HasFocus());
    box->setEnabled(false);
    session.settle();
    EXPECT_EQ(GetFocus(), after->hwnd());
    EXPECT_FALSE(box->HasFocus());
}

TEST_F(CheckTest, TheFocusRectangleSurroundsTheCaptionOnly)
{
    box->setCaption("Mute");
    const plat::gfx::Surface unfocused = WindowImage(box->hwnd());
    box->setFocus();
    session.settle();
    const plat::gfx::Surface& focused = WindowImage(box->hwnd());
    // hA is the text height. top = roundHalfEven((20 - hA) / 2), so hA 13 gives 3.5, which rounds
    // to 4. right is the caption width plus 23, so a width of 30 gives 53.
    const int hA = box->hDc().font().textExtent("A").height;
    const int top = int(roundHalfEven((20 - hA) / 2.0));
    const int right = int(roundHalfEven(box->hDc().font().textExtent("Mute").width + 23.0));
    int changedOnFrame = 0, changedElsewhere = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 120; ++x) {
            if (focused.colorAt(x, y) == unfocused.colorAt(x, y))
                continue;
            // The frame is the columns 17 and right - 1 between rows top - 1 and top + hA + 1,
            // plus those two rows between the columns. Every other pixel must match the unfocused
            // image.
            const bool onFrame = ((x == 17 || x == right - 1) && y >= top - 1 && y < top + hA + 2)
                || ((y == top - 1 || y == top + hA + 1) && x >= 17 && x < right);
            ++(onFrame ? changedOnFrame : changedElsewhere);
        }
    EXPECT_GT(changedOnFrame, 10) << "a dotted frame from (17, top - 1) to (right, top + hA + 2)";
    EXPECT_EQ(changedElsewhere, 0);
    // The box sits at (100, 100) on the screen, so window pixel (17, top - 1) is screen pixel
    // (117, 99 + top).
    EXPECT_EQ(screenPixel(100 + 17, 100 + top - 1), focused.colorAt(17, top - 1)) << "and it is on the screen";

    after->setFocus();
    session.settle();
    ASSERT_NE(GetFocus(), box->hwnd());
    // Row top - 1 is compared across the whole width, so the frame's top edge must be gone
    // everywhere once the focus has left.
    for (int x = 0; x < 120; ++x)
        EXPECT_EQ(WindowImage(box->hwnd()).colorAt(x, top - 1), unfocused.colorAt(x, top - 1)) << "gone with the focus, x " << x;
}

TEST_F(CheckTest, TheBoxStaysAtTheLeftWhateverTheAlignment)
{
    box->setCaption("Mm");
    const int hA = box->hDc().font().textExtent("A").height;
    // The ink is searched only in the text's rows, top to top + hA, so the glyph above or below
    // does not count.
    const int textTop = int(roundHalfEven((20 - hA) / 2.0));
    struct Case {
        int alignment;
        int left, right; // where the caption's ink may lie
    } cases[] = {{0, 20, 45}, {2, 50, 90}, {1, 90, 120}, {5, 90, 120}};
    for (const Case& c : cases) {
        box->setAlignment(c.alignment);
        EXPECT_EQ(shownCell(box->hwnd(), CheckBoxGlyphs()), GlyphClear) << c.alignment;
        auto [first, last] = drawnColumns(box->hwnd(), kGlyphSize, textTop, textTop + hA, 0xC0C0C0);
        EXPECT_GE(first, c.left) << "Alignment " << c.alignment;
        EXPECT_LE(last, c.right - 1) << "Alignment " << c.alignment;
    }
}

TEST_F(CheckTest, DisabledTextIsGreyAndSeeThroughShowsWhatIsBehind)
{
    box->setCaption("WWWW");
    box->setBackColor(0xFFFFFF);
    box->setForeColor(0x0000FF);
    // Only columns 20 onwards are scanned, the caption area right of the glyph, so the set holds
    // the colours of the text and the background.
    auto inkColours = [&] {
        std::set<plat::gfx::Color> colours;
        const auto& image = WindowImage(box->hwnd());
        for (int y = 0; y < 20; ++y)
            for (int x = 20; x < 120; ++x)
                colours.insert(image.colorAt(x, y));
        return colours;
    };
    EXPECT_TRUE(inkColours().count(0x0000FF));
    box->setEnabled(false);
    EXPECT_TRUE(inkColours().count(ChoiceControl::kDisabledTextColor));
    EXPECT_FALSE(inkColours().count(0x0000FF));

    // With the form green, the opaque box still shows its own white at (110, 1). After BackStyle
    // 0, the form's green shows there, while column 0, the glyph's frame, keeps the box's own
    // pixels.
    form.setBackColor(0x00FF00);
    session.settle();
    EXPECT_EQ(screenPixel(100 + 110, 100 + 1), 0xFFFFFFu) << "opaque";
    box->setBackStyle(0);
    EXPECT_EQ(screenPixel(100 + 110, 100 + 1), 0x00FF00u) << "the background is see-through";
    EXPECT_EQ(screenPixel(100 + 0, 100 + 10), imagePixel(box->hwnd(), 0, 10)) << "the glyph's frame is not";
}

TEST_F(CheckTest, UnRefreshControlKeepsTheImage)
{
    const plat::gfx::Surface before = WindowImage(box->hwnd());
    // While UnRefreshControl is on, the value, caption, width and a Refresh leave the image as it
    // was. The click still toggles Value from 1 to 0.
    box->setUnRefreshControl(true);
    box->setValue(1);
    box->setCaption("Other");
    box->move(box->left(), box->top(), box->width() + 150, box->height());
    box->Refresh();
    clickBox();
    EXPECT_EQ(box->Value(), 0) << "clicks still toggle";
    EXPECT_EQ(log.take(), (Log{"Change 0", "Click", "MouseDown 1", "MouseUp 1"}));
    EXPECT_EQ(shownCell(box->hwnd(), CheckBoxGlyphs()), GlyphClear);
    EXPECT_EQ(WindowImage(box->hwnd()).colorAt(40, 10), before.colorAt(40, 10));
    // Turning the option off again does not repaint, so column 40 still matches the image taken
    // before.
    box->setUnRefreshControl(false);
    session.settle();
    EXPECT_EQ(WindowImage(box->hwnd()).colorAt(40, 10), before.colorAt(40, 10)) << "no repaint by itself";
}

TEST_F(CheckTest, PropertiesAreStoredInTheirOrderWithTheStoredDefaults)
{
    // Only Value and Caption are stored, so the other properties show the defaults of a box read
    // from stored data.
    PropertyBag stored;
    stored.writeProperty("Value", int32_t(1), 0);
    stored.writeProperty("Caption", std::string("静音"), "");
    qelCheck& restored = place<qelCheck>("restored", 300, 100, 120, 20, stored);
    EXPECT_EQ(restored.Value(), 1);
    EXPECT_EQ(restored.Caption(), "静音");
    EXPECT_EQ(restored.BackColor(), 0xC0C0C0u) << "the default of a stored box";
    EXPECT_TRUE(restored.Subclassed());

    // placeNew gives the defaults of a newly placed box: white back colour, "Caption", the form's
    // font name, and an image painted at once.
    qelCheck& fresh = placeNew<qelCheck>("fresh", 300, 140, 120, 20);
    EXPECT_EQ(fresh.BackColor(), 0xFFFFFFu) << "the default of a newly placed box";
    EXPECT_EQ(fresh.Caption(), "Caption");
    EXPECT_EQ(fresh.Font().name, form.font().name);
    EXPECT_TRUE(fresh.ImageCurrent()) << "a new box paints itself";

    PropertyBag out;
    // Every property is moved away from its default, so all of them are written. The keys come out
    // in lower case and in a fixed order, not in the order they were set.
    restored.setBackStyle(0);
    restored.setAlignment(2);
    restored.setForeColor(0x123456);
    restored.setEnabled(false);
    restored.setUnRefreshControl(true);
    restored.setBackColor(0xFFFFFF);
    restored.writeProperties(out);
    const std::vector<std::string> keys = out.keys();
    EXPECT_EQ(keys, (std::vector<std::string>{"backcolor", "backstyle", "caption", "forecolor", "enabled", "value", "alignment",
                        "unrefreshcontrol"}));

    PropertyBag clear;
    fresh.setValue(0);
    fresh.writeProperties(clear);
    // Value 0 equals its default, so it is left out of the bag.
    EXPECT_FALSE(clear.contains("Value")) << "Value 0 is the default";
}

TEST_F(CheckTest, ASystemColourReadsBackAsItsValueAfterARedraw)
{
    // The back colour is given as a system colour code. It reads back, and is painted, as that
    // colour's actual value.
    box->setBackColor(plat::gfx::systemColorCode(plat::gfx::ColorWindow));
    EXPECT_EQ(box->BackColor(), plat::gfx::systemColor(plat::gfx::ColorWindow));
    EXPECT_EQ(imagePixel(box->hwnd(), 110, 1), plat::gfx::systemColor(plat::gfx::ColorWindow));
}

} // namespace
} // namespace qel::testing
