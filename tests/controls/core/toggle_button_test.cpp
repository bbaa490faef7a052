/*
 * Checks how the toggle button latches Value under the mouse but not the keyboard, how setting
 * Value repaints it, how UnRefreshControl stops that drawing, and which property keys it saves.
 * The fixture places the button between two push buttons and logs its mouse buttons, keys and
 * Click. Each test drains that log with take() before a step, so it compares only what the step
 * raised. The state of the face is read from pixel (10, y) of the button's image and compared with
 * gradients worked out from the same colour pairs the tests expect.
 */
#include "two_state_fixture.h"
#include "controls/core/gradient.h"

namespace qel::testing {
namespace {

using namespace plat::win;

// A toggle button at (100, 100), 100 × 30 pixels, between two push buttons (two_state_fixture.h).
class ToggleButtonTest : public TwoStateTest<qelToggleButton> {
protected:
    // Points at the fixture's control once SetUp has placed it, so the tests can use the short
    // name.
    qelToggleButton* t = nullptr;

    void SetUp() override
    {
        // The base SetUp must run before placeControl, which places the three buttons, shows them,
        // parks the mouse and starts watching the events.
        TwoStateTest::SetUp();
        placeControl("closet");
        t = control;
    }
    // A row of the face, away from the caption and the frames.
    Color face(int y = 10) { return imagePixel(t->hwnd(), 10, y); }
    // The pushed face runs from 0xC8C8C8 at row 0 toward 0xEBEBEB over the 30 rows of the button.
    // The plain face runs the other way, from light to dark, so row 10 tells the two apart.
    static Color pushedFace(int y = 10) { return GradientStep(SplitColor(0xC8C8C8), SplitColor(0xEBEBEB), y, 30); }
    static Color plainFace(int y = 10) { return GradientStep(SplitColor(0xFBFBFB), SplitColor(0xDCDCDC), y, 30); }
    // (110, 110) lies 10 pixels inside the button's top-left corner at (100, 100), on the face.
    void press() { session.mouseDown(110, 110); }
    void release() { session.mouseUp(110, 110); }
};

// The press, not the release, negates Value: Click is logged before MouseDown, and the face shows
// pushed at once.
TEST_F(ToggleButtonTest, EachPressNegatesValueAndTheFaceLatches)
{
    press();
    EXPECT_EQ(log.take(), (Log{"Click", "MouseDown 1"}));
    EXPECT_TRUE(t->Value());
    EXPECT_EQ(face(), pushedFace());
    release();
    EXPECT_EQ(log.take(), (Log{"MouseUp 1"})) << "no Click on release";
    EXPECT_TRUE(t->Value()) << "the release keeps it";
    EXPECT_EQ(face(), pushedFace()) << "and repaints nothing";
    // Column 1 lies in the frame rather than on the face, and the mouse is still over the button
    // after the release.
    EXPECT_EQ(imagePixel(t->hwnd(), 1, 10), 0x31B2FFu) << "only the hover frame is drawn";

    session.mouseMove(700, 500);
    session.advance(5);
    EXPECT_TRUE(t->Value()) << "leaving keeps it";
    EXPECT_EQ(face(), pushedFace());
    EXPECT_TRUE(log.take().empty());

    // Waiting 600 before the next click keeps it from pairing with the earlier press as a double
    // click.
    session.advance(600);
    session.click(110, 110);
    EXPECT_EQ(log.take(), (Log{"Click", "MouseDown 1", "MouseUp 1"}));
    EXPECT_FALSE(t->Value()) << "two single clicks end where they began";
    EXPECT_EQ(face(), plainFace());
}

// Clicks, double clicks and arrows, as for the check box: two_state_test.cpp.
TEST_F(ToggleButtonTest, ADisabledButtonRaisesMouseEventsOnly)
{
    // Value is set before disabling, so the pushed state is hidden under the flat disabled face
    // and must come back when the button is enabled again.
    t->setValue(true);
    t->setEnabled(false);
    const Color disabledFace = face();
    EXPECT_EQ(disabledFace, 0xE7E7E7u);
    session.click(110, 110);
    EXPECT_EQ(log.take(), (Log{"MouseDown 1", "MouseUp 1"}));
    EXPECT_TRUE(t->Value());
    EXPECT_EQ(face(), disabledFace);
    t->setEnabled(true);
    EXPECT_TRUE(t->Value()) << "Value survives disabling";
    EXPECT_EQ(face(), pushedFace());
}

// Space acts on key down. A clear button raises Click and shows latched while the key is held, and
// a latched one raises only KeyDown. Key up clears Value in every case, so the keyboard never
// leaves the button latched.
TEST_F(ToggleButtonTest, TheKeyboardDoesNotLatch)
{
    struct Case {
        const char* what;
        bool value;
        bool disableAfterFocus;
        Log onDown;
        bool valueAfterDown;
        Log onUp;
    } cases[] = {
        {"Space on a clear button", false, false, {"Click", "KeyDown 32"}, true, {"KeyUp 32"}},
        {"Space on a latched button", true, false, {"KeyDown 32"}, true, {"KeyUp 32"}},
        {"Space on a latched button disabled with the focus", true, true, {}, true, {"KeyUp 32"}},
    };
    for (const Case& c : cases) {
        t->setEnabled(true);
        t->setValue(c.value);
        t->setFocus();
        session.settle();
        // Every case depends on the focus being on the button, so the test stops here rather than
        // checking key results without it.
        ASSERT_EQ(GetFocus(), t->hwnd()) << c.what;
        if (c.disableAfterFocus)
            t->setEnabled(false);
        // Drops the events raised by setEnabled, setValue and setFocus, so that only the key's
        // events are compared.
        log.take();
        SendMessage(t->hwnd(), WM_KEYDOWN, VK_SPACE, 0);
        EXPECT_EQ(log.take(), c.onDown) << c.what;
        EXPECT_EQ(t->Value(), c.valueAfterDown) << c.what;
        SendMessage(t->hwnd(), WM_KEYUP, VK_SPACE, 0);
        EXPECT_EQ(log.take(), c.onUp) << c.what;
        EXPECT_FALSE(t->Value()) << c.what << ": key up lets go";
        // A button disabled with the focus shows the disabled face, so the plain face is checked
        // only for the enabled cases.
        if (!c.disableAfterFocus) {
            EXPECT_EQ(face(), plainFace()) << c.what << ": redrawn unpushed";
        }
        session.settle();
    }
}

// Enter raises Click and KeyPress, but unlike Space it never touches Value.
TEST_F(ToggleButtonTest, EnterClicksWithoutChangingValue)
{
    t->setFocus();
    session.settle();
    session.keyDown(VK_RETURN);
    session.keyUp(VK_RETURN);
    EXPECT_EQ(log.take(), (Log{"Click", "KeyDown 13", "KeyPress 13", "KeyUp 13"}));
    EXPECT_FALSE(t->Value());
}

// setValue repaints right away, even when it assigns the value the button already holds: the pixel
// drawn into the button's device context is painted over. It raises no event and works while the
// button is disabled.
TEST_F(ToggleButtonTest, ValueLetRepaintsAtOnceAndRaisesNothing)
{
    t->setValue(true);
    EXPECT_EQ(face(), pushedFace());
    t->hDc().setPixel(10, 10, 0x0000FF);
    t->setValue(true);
    EXPECT_NE(t->Face().colorAt(10, 10), 0x0000FFu) << "setting the value it has still repaints";
    t->setEnabled(false);
    t->setValue(false);
    EXPECT_FALSE(t->Value()) << "whatever Enabled holds";
    EXPECT_TRUE(log.take().empty());
}

// With UnRefreshControl the click still latches Value and raises all three events, but the face
// keeps its plain image. The later setValue calls leave it plain as well.
TEST_F(ToggleButtonTest, UnRefreshControlStopsTheDrawingButNotTheClicks)
{
    t->setUnRefreshControl(true);
    press();
    release();
    EXPECT_TRUE(t->Value());
    EXPECT_EQ(log.take(), (Log{"Click", "MouseDown 1", "MouseUp 1"}));
    EXPECT_EQ(face(), plainFace()) << "nothing drawn";
    t->setValue(false);
    t->setValue(true);
    EXPECT_TRUE(t->Value());
    EXPECT_EQ(face(), plainFace());
}

// Value comes back from a stored bag and is drawn pushed at once. Saved keys are lower-cased and
// come in a fixed order.
TEST_F(ToggleButtonTest, ValueIsStoredUnderItsOwnKey)
{
    PropertyBag latched;
    latched.writeProperty("Value", true, false);
    qelToggleButton& restored = place<qelToggleButton>("restored", 300, 100, 100, 30, latched);
    EXPECT_TRUE(restored.Value());
    EXPECT_EQ(imagePixel(restored.hwnd(), 10, 10), pushedFace()) << "drawn pushed";

    PropertyBag out;
    restored.setBackColor1(0x123456);
    restored.setDisabledBackColor(0xABCDEF);
    restored.setUnRefreshControl(true);
    restored.writeProperties(out);
    const std::vector<std::string> keys = out.keys();
    EXPECT_EQ(keys, (std::vector<std::string>{"backcolor1", "backcolorpushed1", "value", "disabledbackcolor",
                        "unrefreshcontrol"}))
        << "Value before DisabledBackColor, UnRefreshControl after it; the pushed colour, no longer the face's, is kept";

    // t holds Value false, the default, so its saved bag has no Value key.
    PropertyBag clear;
    t->writeProperties(clear);
    EXPECT_FALSE(clear.contains("Value"));

    // Unlike place, placeNew is given no stored bag; the new button must still have drawn its own
    // image.
    qelToggleButton& fresh = placeNew<qelToggleButton>("fresh", 300, 200, 100, 30);
    EXPECT_FALSE(fresh.Value());
    EXPECT_TRUE(fresh.ImageCurrent()) << "a new toggle button paints itself";
    EXPECT_EQ(imagePixel(fresh.hwnd(), 10, 10), plainFace());
}

} // namespace
} // namespace qel::testing
