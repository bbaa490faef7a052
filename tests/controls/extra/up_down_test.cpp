/*
 * Drives a spin control through a simulated input session of keys, clicks, timed holds and the
 * wheel, then checks its value, the events it raises and the pixels it draws. The fixture places
 * one stacked control at (100, 100) and logs each Change, KeyDown and MouseWheel as a "Name value"
 * string. It also keeps the button from the last MouseMove. take() drains the log, so each check
 * sees only the events raised since the previous drain. Session calls use window coordinates, so
 * local positions are offset by 100.
 */
#include "controls/extra/qel_up_down.h"
#include "extra_fixture.h"
#include "tests/controls/text/arrow_step_helpers.h"
#include "platform/gfx/system_colors.h"
#include <limits>

namespace qel::testing {
namespace {

using namespace plat::win;
using plat::forms::Currency;

// Builds a whole-number Currency so that expected values can be compared with Value(), Min() and
// Max().
Currency C(int64_t v) { return Currency::fromInteger(v); }

// A stacked spin control 17 x 34 pixels (255 x 510 twips): the midpoint is row 17.
class UpDownTest : public ExtraTest {
protected:
    std::vector<std::string> log;
    qelUpDown* ud = nullptr;

    void SetUp() override
    {
        ExtraTest::SetUp();
        ud = &place<qelUpDown>("ud", 100, 100, 17, 34);
        ud->Change = [this](Currency& Value) { log.push_back("Change " + Value.toString()); };
        ud->KeyDown = [this](int& KeyCode, int&) { log.push_back("KeyDown " + std::to_string(KeyCode)); };
        ud->MouseWheel = [this](int& Sens) { log.push_back("MouseWheel " + std::to_string(Sens)); };
        // lastMoveButton starts at -1, so reading 0 later proves that a move event really fired.
        ud->MouseMove = [this](int& Button, int&, int&, int&, int&) { lastMoveButton = Button; };
        show();
    }
    void moveTo(int x, int y)
    {
        session.mouseMove(100 + x, 100 + y);
        // settle lets queued input finish before any assertion reads state.
        session.settle();
    }
    // Returns the entries collected so far and leaves the log empty for the next check.
    std::vector<std::string> take() { return std::exchange(log, {}); }
    Color pixel(int x, int y) { return imagePixel(ud->hwnd(), x, y); }
    int lastMoveButton = -1;
};

TEST_F(UpDownTest, ANewControlHasItsDefaults)
{
    // n is compared with ud, which SetUp placed and showed, and only ud reports Subclassed.
    qelUpDown& n = placeNew<qelUpDown>("n", 300, 100, 17, 34);
    EXPECT_EQ(n.Min(), C(0));
    EXPECT_EQ(n.Max(), C(100));
    EXPECT_EQ(n.Value(), C(50));
    EXPECT_EQ(n.SmallChange(), C(1));
    EXPECT_EQ(n.Direction(), 1);
    EXPECT_EQ(n.MouseInterval(), 100);
    EXPECT_TRUE(n.Timer1().enabled());
    EXPECT_FALSE(n.Subclassed());
    EXPECT_TRUE(ud->Subclassed());
}

TEST_F(UpDownTest, ValueSetterRules)
{
    take();
    ud->setValue(C(50));
    // Setting the value it already has raises no Change.
    EXPECT_TRUE(take().empty());
    ud->setValue(C(200));
    // 200 is clamped to Max 100, yet the single Change raised carries 50.
    EXPECT_EQ(joined(take()), "Change 50");
    EXPECT_EQ(ud->Value(), C(100));
    ud->setValue(C(50));
    take();
    // Raising Min above Value pulls Value up to it, even past Max 100.
    ud->setMin(C(150));
    EXPECT_EQ(ud->Value(), C(150));
    ud->setMax(C(200)); // the current Max is below Value: ignored
    EXPECT_EQ(ud->Max(), C(100));
    ud->setMin(C(50)); // lowering Min clamps Value to Max again
    EXPECT_EQ(ud->Min(), C(50));
    EXPECT_EQ(ud->Value(), C(100));
    // With Value back at 100 the same call is now accepted.
    ud->setMax(C(200));
    EXPECT_EQ(ud->Max(), C(200));
}

TEST_F(UpDownTest, KeysStepAndReportOnlyWhileEnabled)
{
    ud->setFocus();
    take();
    // vk is the key, events is the expected log, and value is Value afterwards. Starting at 50, Up
    // and Left decrease and Down and Right increase. A repeated End or Home still raises Change,
    // and 'A' raises only KeyDown.
    struct Case {
        int vk;
        const char* events;
        int64_t value;
    } cases[] = {
        {VK_UP, "Change 49, KeyDown 38", 49}, {VK_LEFT, "Change 48, KeyDown 37", 48}, {VK_DOWN, "Change 49, KeyDown 40", 49},
        {VK_RIGHT, "Change 50, KeyDown 39", 50}, {VK_END, "Change 100, KeyDown 35", 100}, {VK_END, "Change 100, KeyDown 35", 100},
        {VK_HOME, "Change 0, KeyDown 36", 0}, {VK_HOME, "Change 0, KeyDown 36", 0}, {'A', "KeyDown 65", 0},
    };
    for (const auto& c : cases) {
        session.key(c.vk);
        session.settle();
        EXPECT_EQ(joined(take()), c.events) << c.vk;
        EXPECT_EQ(ud->Value(), C(c.value));
    }
    // Once disabled, a key raises no event at all, not even KeyDown.
    ud->setEnabled(false);
    session.key(VK_END);
    session.settle();
    EXPECT_TRUE(take().empty());
}

TEST_F(UpDownTest, HoverFollowsTheHalvesAndTheMidpointLightsBoth)
{
    moveTo(8, 5);
    EXPECT_EQ(ud->MinArrowState(), qelUpDown::ArrowHover);
    EXPECT_EQ(ud->MaxArrowState(), qelUpDown::ArrowNormal);
    // Row 17 of a 34-row control counts as both halves, so both arrows show hover.
    moveTo(8, 17);
    EXPECT_EQ(ud->MinArrowState(), qelUpDown::ArrowHover);
    EXPECT_EQ(ud->MaxArrowState(), qelUpDown::ArrowHover);
    moveTo(8, 30);
    EXPECT_EQ(ud->MinArrowState(), qelUpDown::ArrowNormal);
    EXPECT_EQ(ud->MaxArrowState(), qelUpDown::ArrowHover);
}

TEST_F(UpDownTest, AStepBeyondTheFixedPointRangeStopsAtTheEndItRunsInto)
{
    // Bounds at the ends of the range and a step as large as the range: no step wraps round.
    const Currency top = Currency::fromScaled(std::numeric_limits<int64_t>::max());
    // bottom lies one scaled unit beyond -top, so stepping down by top twice from 0 would pass it.
    const Currency bottom = Currency::fromScaled(std::numeric_limits<int64_t>::min());
    ud->setMax(top);
    ud->setMin(bottom);
    // A step as large as the whole positive range makes nearly every step overflow.
    ud->setSmallChange(top);
    struct Case {
        int y; // the row clicked: 5 the decrease button, 30 the increase button
        Currency value;
    } cases[] = {
        {30, top}, {30, top}, {5, Currency::fromScaled(0)}, {5, Currency::fromScaled(-top.scaled)}, {5, bottom}, {5, bottom},
    };
    for (const auto& c : cases) {
        moveTo(8, c.y);
        session.click(108, 100 + c.y);
        session.settle();
        EXPECT_EQ(ud->Value(), c.value) << c.y;
    }
}

TEST_F(UpDownTest, APressAtTheMidpointStepsDownThenUp)
{
    moveTo(8, 17);
    take();
    // A press at the midpoint steps both buttons, decrease first, so the value ends where it
    // began.
    session.mouseDown(108, 117);
    session.mouseUp(108, 117);
    session.settle();
    EXPECT_EQ(joined(take()), "Change 49, Change 50");
}

TEST_F(UpDownTest, HoldingAButtonRepeatsUntilReleaseOrUntilThePointerLeavesItsHalf)
{
    moveTo(8, 5);
    take();
    session.mouseDown(108, 105);
    session.settle();
    // The press itself steps once, before any timer repeat.
    EXPECT_EQ(joined(take()), "Change 49");
    session.advance(350);
    // Three repeats arrive within 350 ms of holding.
    EXPECT_EQ(joined(take()), "Change 48, Change 47, Change 46");
    session.mouseUp(108, 105);
    session.advance(500);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(ud->MinArrowState(), qelUpDown::ArrowHover);

    session.mouseDown(108, 105);
    session.advance(100);
    // Here 100 ms gives the press step 45 plus one repeat 44.
    EXPECT_EQ(joined(take()), "Change 45, Change 44");
    moveTo(8, 30); // into the other half: the pressed button goes back to normal
    session.advance(500);
    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(ud->Timer1().enabled()); // the release over the other half leaves the timer on
    session.mouseUp(108, 130);
    session.settle();
    // Timer1 is enabled on a new control too, so the empty log, not the timer, shows that
    // repeating stopped.
    EXPECT_TRUE(ud->Timer1().enabled());
}

TEST_F(UpDownTest, ADoubleClickStepsTwiceWithOneChangeForItsSecondPress)
{
    moveTo(8, 30);
    take();
    session.click(108, 130);
    session.click(108, 130);
    session.settle();
    // Each press of the double click steps once, so the value rises by two.
    EXPECT_EQ(joined(take()), "Change 51, Change 52");
    EXPECT_EQ(ud->Value(), C(52));
}

TEST_F(UpDownTest, AChangeHandlerThatSetsValueSettlesOnTheValueItSets)
{
    ud->setFocus();
    // Each entry gives a way to move the value, the action and a count the helper checks. The
    // trailing lambda runs after every action.
    expectEachMoveSettlesAt40(*ud,
        {
            {"Value Let", [this] { ud->setValue(C(60)); }, 1},
            {"increase button", [this] { moveTo(8, 30); session.click(108, 130); }, 1},
            {"held increase button, one repeat",
                [this] {
                    moveTo(8, 30);
                    session.mouseDown(108, 130);
                    session.advance(100);
                    session.mouseUp(108, 130);
                },
                2},
            {"double click", [this] { moveTo(8, 30); session.click(108, 130); session.click(108, 130); }, 2},
            {"Down key", [this] { session.key(VK_DOWN); }, 1},
            {"End key", [this] { session.key(VK_END); }, 1},
        },
        [this] {
            // Lets the action's messages finish before the next case starts.
            session.settle();
            session.advance(600); // no double click with the next move
        });
}

TEST_F(UpDownTest, ADisabledControlStepsOncePerPressWithoutRepeatOrLooks)
{
    ud->setEnabled(false);
    moveTo(8, 5);
    take();
    session.mouseDown(108, 105);
    // Held for 500 ms, a disabled control still steps once but never repeats.
    session.advance(500);
    EXPECT_EQ(joined(take()), "Change 49");
    EXPECT_EQ(pixel(8, 7), 0x99A8ACu);    // grey arrow
    EXPECT_EQ(pixel(2, 3), 0xF0D0BFu);    // no pressed look
    session.mouseUp(108, 105);
}

TEST_F(UpDownTest, TheWheelOnlyReportsAndMoveReportsTheButtons)
{
    moveTo(8, 5);
    take();
    session.wheel(108, 105, -120);
    session.wheel(108, 105, 120);
    session.settle();
    // Wheel -120 reports 1 and +120 reports 0, and neither changes Value.
    EXPECT_EQ(joined(take()), "MouseWheel 1, MouseWheel 0");
    EXPECT_EQ(ud->Value(), C(50));
    EXPECT_EQ(lastMoveButton, 0);
    session.mouseDown(108, 105, 1);
    session.mouseDown(108, 105, 2);
    moveTo(9, 5);
    // With buttons 1 and 2 both down, the move reports 2. They are released in the reverse order.
    EXPECT_EQ(lastMoveButton, 2);
    session.mouseUp(109, 105, 2);
    session.mouseUp(109, 105, 1);
}

TEST_F(UpDownTest, DrawingOfTheStackedControl)
{
    EXPECT_EQ(pixel(0, 0), 0xFF8080u);  // the frame
    EXPECT_EQ(pixel(16, 33), 0xFF8080u);
    // Taking H as 510 twips, (510-15)/2 is 247 twips, which falls in pixel row 16 at 15 twips per
    // pixel.
    EXPECT_EQ(pixel(5, 16), 0xFF8080u); // the separator at (H - 15) / 2
    EXPECT_EQ(pixel(2, 3), 0xF0D0BFu);  // a button face
    // The up arrow: rows of 1, 3, 5 and 7 pixels, tip at the top; the down arrow mirrored.
    EXPECT_EQ(pixel(8, 7), 0xFFFFFFu);
    // The tip is the single pixel at x 8 on row 7. Row 10 is 7 wide, from x 5 to 11, so x 4 there
    // is still face.
    EXPECT_EQ(pixel(7, 7), 0xF0D0BFu);
    EXPECT_EQ(pixel(5, 10), 0xFFFFFFu);
    EXPECT_EQ(pixel(11, 10), 0xFFFFFFu);
    EXPECT_EQ(pixel(4, 10), 0xF0D0BFu);
    // The down arrow's tip is on row 26, and its 7-wide row is 23.
    EXPECT_EQ(pixel(8, 26), 0xFFFFFFu);
    EXPECT_EQ(pixel(5, 23), 0xFFFFFFu);
    moveTo(8, 5);
    session.mouseDown(108, 105);
    session.settle();
    EXPECT_EQ(pixel(2, 3), 0xBE9E8Du); // the pressed look
    session.mouseUp(108, 105);
    session.settle();
    // After release the pointer still hovers, so the frame shows hover and the face returns to
    // normal.
    EXPECT_EQ(pixel(1, 1), 0xFFFFFFu); // the hover frame
    EXPECT_EQ(pixel(2, 3), 0xF0D0BFu);
}

TEST_F(UpDownTest, SideBySideDecreasesOnTheLeft)
{
    qelUpDown& h = place<qelUpDown>("h", 300, 100, 34, 17);
    h.setDirection(2);
    session.settle();
    // In the 34 x 17 side-by-side layout the separator is column 16.
    EXPECT_EQ(imagePixel(h.hwnd(), 16, 5), 0xFF8080u); // the separator
    EXPECT_EQ(imagePixel(h.hwnd(), 7, 8), 0xFFFFFFu);  // the left arrow's tip
    std::vector<std::string> changes;
    h.Change = [&](Currency& v) { changes.push_back(v.toString()); };
    session.mouseMove(305, 108);
    session.click(305, 108);
    session.mouseMove(330, 108);
    // The 600 ms gap keeps the second click from counting as a double click.
    session.advance(600);
    session.click(330, 108);
    session.settle();
    EXPECT_EQ(joined(changes), "49, 50");
}

TEST_F(UpDownTest, ResizingKeepsAtLeast255Twips)
{
    // Both requested sizes are below 255, so each is raised to 255.
    ud->move(ud->left(), ud->top(), 100, 60);
    EXPECT_EQ(ud->width(), 255);
    EXPECT_EQ(ud->height(), 255);
}

TEST_F(UpDownTest, UnRefreshControlStopsDrawingAndColoursAreTranslatedInPlace)
{
    ud->setUnRefreshControl(true);
    ud->setFrontColor(0x00FF00);
    // While UnRefreshControl is on, the new front colour is not drawn, even after Refresh.
    EXPECT_EQ(pixel(2, 3), 0xF0D0BFu);
    ud->Refresh();
    EXPECT_EQ(pixel(2, 3), 0xF0D0BFu);
    ud->setUnRefreshControl(false);
    // The high bit marks a system colour index. ArrowColor returns the colour it resolves to
    // rather than the flagged value.
    ud->setArrowColor(0x80000000u | plat::gfx::ColorWindow);
    EXPECT_EQ(ud->ArrowColor(), plat::gfx::systemColor(plat::gfx::ColorWindow));
    // Turning UnRefreshControl off redraws, so the earlier front colour now appears.
    EXPECT_EQ(pixel(2, 3), 0x00FF00u);
}

TEST_F(UpDownTest, StoredPropertiesAndTheirOrder)
{
    PropertyBag stored;
    // Max is stored before Min and Value, each together with its default.
    stored.writeProperty("Max", C(10), C(100));
    stored.writeProperty("Min", C(5), C(0));
    stored.writeProperty("Value", C(7), C(50));
    stored.writeProperty("SmallChange", Currency::fromScaled(5000), C(1));
    qelUpDown& s = place<qelUpDown>("s", 300, 300, 17, 34, stored);
    EXPECT_EQ(s.Max(), C(10));
    EXPECT_EQ(s.Min(), C(5));
    EXPECT_EQ(s.Value(), C(7));
    PropertyBag bag;
    // Writing defaults too makes every property appear. Keys come out lower-case in write order,
    // not sorted, since value precedes mousehovercolor.
    bag.setKeepDefaults(true);
    s.writeProperties(bag);
    const std::vector<std::string> keys = bag.keys();
    EXPECT_EQ(joined(keys), "arrowcolor, bordercolor, enabled, frontcolor, max, min, smallchange, value, mousehovercolor, downcolor, "
                            "mouseinterval, direction, unrefreshcontrol");
}

} // namespace
} // namespace qel::testing
