// The public bars driven through real messages: arrows, paging, drags, the wheel, hover and
// leave, keys, and the auto-repeat on the virtual clock.
#include "controls/text/qel_h_scroll.h"
#include "controls/text/qel_v_scroll.h"
#include "scroll_bar_helpers.h"

namespace qel::testing {
namespace {

using namespace plat::win;

// A horizontal bar 2010 × 255 twips at screen pixel (100, 100): the Min arrow is screen x 100 to
// 117, the Max arrow 216 to 233, the thumb (Value 50) 162 to 172.
class ScrollBarInputTest : public TextControlsTest {
protected:
    // Row 108 lies within the bar's 17 pixels from 100; by the spans above, the x values fall in
    // the Min arrow, the Max arrow, the page area before the thumb, the page area after it, and
    // the thumb's middle.
    static constexpr int kY = 108;
    static constexpr int kMinArrow = 105;
    static constexpr int kMaxArrow = 225;
    static constexpr int kMinPage = 130;
    static constexpr int kMaxPage = 200;
    static constexpr int kThumb = 167;

    qelHScroll* bar = nullptr;
    EventLog log;

    void SetUp() override
    {
        TextControlsTest::SetUp();
        // Each test starts with a fresh bar at Value 50 whose events already go to log.
        bar = &place<qelHScroll>("bar", 100, 100, 134, 17);
        watch(*bar, log);
    }
    // Moves first so the bar sees the pointer over x before the button goes down, then leaves the
    // button held.
    void press(int x)
    {
        session.mouseMove(x, kY);
        session.mouseDown(x, kY);
    }
};

TEST_F(ScrollBarInputTest, ArrowPressStepsThenRepeatsEveryIntervalUntilRelease)
{
    press(kMinArrow);
    EXPECT_EQ(log.take(), (Log{"Change 49", "MouseDown 1"}));
    EXPECT_EQ(bar->MinArrowState(), ArrowPressed);
    // Timer1 repeats every 100 ms: nothing at 99, one step at 100, two more in the next 200.
    session.advance(99);
    EXPECT_EQ(log.take(), Log{}) << "no repeat before one interval";
    session.advance(1);
    EXPECT_EQ(log.take(), Log{"Change 48"});
    session.advance(200);
    EXPECT_EQ(log.take(), (Log{"Change 47", "Change 46"}));
    // Release leaves the arrow hovered, since the pointer is still on it, and stops the timer, so
    // later time changes nothing.
    session.mouseUp(kMinArrow, kY);
    EXPECT_EQ(log.take(), Log{"MouseUp 1"});
    EXPECT_EQ(bar->MinArrowState(), ArrowHover);
    EXPECT_FALSE(bar->Timer1().enabled());
    session.advance(500);
    EXPECT_EQ(log.take(), Log{});
    EXPECT_EQ(bar->Value(), Whole(46));
}

TEST_F(ScrollBarInputTest, MaxArrowAtMaxStillRaisesChange)
{
    // Stepping at Max keeps Value at 100 yet still raises Change.
    bar->setValue(Whole(100));
    log.take();
    press(kMaxArrow);
    EXPECT_EQ(log.take(), (Log{"Change 100", "MouseDown 1"}));
    EXPECT_EQ(bar->Value(), Whole(100));
    session.mouseUp(kMaxArrow, kY);
}

TEST_F(ScrollBarInputTest, MovingOffAHeldArrowStopsItsRepeatForGood)
{
    press(kMaxArrow);
    session.advance(100);
    EXPECT_EQ(log.take(), (Log{"Change 51", "MouseDown 1", "Change 52"}));
    // Leaving the arrow with the button held clears its pressed state, and the move raises a
    // Change because the button is down.
    session.mouseMove(kMaxPage, kY); // off the arrow, button still held
    EXPECT_EQ(bar->MaxArrowState(), ArrowNormal);
    log.take(); // the move's own Change
    session.advance(300);
    EXPECT_EQ(log.take(), Log{}) << "the ticks do nothing";
    // Coming back only hovers: the repeat stays stopped until a new press.
    session.mouseMove(kMaxArrow, kY);
    EXPECT_EQ(bar->MaxArrowState(), ArrowHover) << "back on it: hover, not pressed";
    log.take();
    session.advance(300);
    EXPECT_EQ(log.take(), Log{}) << "the repeat does not resume";
    session.mouseUp(kMaxArrow, kY);
}

TEST_F(ScrollBarInputTest, HoldingThePageAreaPagesPastThePointerToTheEnd)
{
    // A press after the thumb pages by LargeChange 10 at once and starts Timer2, which adds 10
    // every 100 ms.
    press(kMaxPage);
    EXPECT_EQ(log.take(), (Log{"Change 60", "MouseDown 1"}));
    EXPECT_EQ(bar->PageDirection(), 1);
    EXPECT_TRUE(bar->Timer2().enabled());
    session.advance(100);
    EXPECT_EQ(log.take(), Log{"Change 70"});
    // Paging goes on after the thumb passes the pointer at x 200 and stops only when Value reaches
    // Max 100, which disables Timer2.
    session.advance(300);
    EXPECT_EQ(log.take(), (Log{"Change 80", "Change 90", "Change 100"}));
    EXPECT_FALSE(bar->Timer2().enabled()) << "Value reached Max";
    session.advance(300);
    EXPECT_EQ(log.take(), Log{});
    session.mouseUp(kMaxPage, kY);
    EXPECT_EQ(bar->PageDirection(), 0);
}

TEST_F(ScrollBarInputTest, ReleaseEndsPaging)
{
    press(kMinPage);
    EXPECT_EQ(log.take(), (Log{"Change 40", "MouseDown 1"}));
    EXPECT_EQ(bar->PageDirection(), -1);
    session.mouseUp(kMinPage, kY);
    EXPECT_EQ(bar->PageDirection(), 0);
    EXPECT_FALSE(bar->Timer2().enabled());
    log.take();
    session.advance(500);
    EXPECT_EQ(log.take(), Log{});
}

TEST_F(ScrollBarInputTest, AReleaseAwayFromThePageAreaLeavesTheTimerIdle)
{
    // After the first page to 40 the thumb lies at 795 twips, screen x 153 to 163, so x 207 is in
    // the page area on the Max side when the button comes up.
    press(kMinPage);
    session.mouseMove(kThumb + 40, kY);
    session.mouseUp(kThumb + 40, kY); // over the other page area, which the thumb has left
    log.take();
    EXPECT_EQ(bar->PageDirection(), 0);
    session.advance(500);
    EXPECT_EQ(log.take(), Log{}) << "ticks with PageDirection 0 do nothing";
}

TEST_F(ScrollBarInputTest, DoubleClickOnAnArrowStepsTwiceWithoutRepeat)
{
    session.mouseMove(kMinArrow, kY);
    // A click followed by a press within the double-click time steps once for each press; the
    // second press raises MouseDblClick instead of starting the repeat.
    session.click(kMinArrow, kY);
    session.mouseDown(kMinArrow, kY);
    EXPECT_EQ(log.take(), (Log{"Change 49", "MouseDown 1", "MouseUp 1", "Change 48", "MouseDblClick 1"}));
    session.advance(400);
    EXPECT_EQ(log.take(), Log{});
    session.mouseUp(kMinArrow, kY);
    EXPECT_EQ(bar->MinArrowState(), ArrowHover);
}

TEST_F(ScrollBarInputTest, DoubleClickInThePageAreaPagesTwice)
{
    session.mouseMove(kMaxPage, kY);
    // The page area pairs the clicks the same way: one LargeChange for each press, 60 then 70.
    session.click(kMaxPage, kY);
    session.mouseDown(kMaxPage, kY);
    EXPECT_EQ(log.take(), (Log{"Change 60", "MouseDown 1", "MouseUp 1", "Change 70", "MouseDblClick 1"}));
    session.mouseUp(kMaxPage, kY);
    EXPECT_EQ(bar->PageDirection(), 0);
}

TEST_F(ScrollBarInputTest, DraggingTheThumbSetsValueFromItsPlace)
{
    session.mouseMove(kThumb, kY);
    session.mouseDown(kThumb, kY);
    log.take();
    session.mouseMove(kThumb + 10, kY); // 150 twips on: thumb at 1080
    // Value = Int((1080 - 255) × 100 / 1350) = 61.
    EXPECT_EQ(log.take(), (Log{"Scroll", "Change 61"}));
    EXPECT_EQ(bar->ThumbPos(), 1080);
    session.mouseMove(kThumb + 100, kY); // past the end: the thumb stops at 1575
    EXPECT_EQ(log.take(), (Log{"Scroll", "Change 100"}));
    EXPECT_EQ(bar->ThumbPos(), 1575);
    // The thumb now starts at 1575 twips, screen x 205 to 215, so the pointer at 267 has already
    // left it.
    session.mouseMove(kThumb - 200, kY); // far before the start: 270, Min
    EXPECT_EQ(log.take(), Log{"Change 100"}) << "the previous position was off the thumb: no drag";
    session.mouseUp(kThumb - 200, kY);
}

TEST_F(ScrollBarInputTest, DragBackToTheStartGivesMin)
{
    session.mouseMove(kThumb, kY);
    session.mouseDown(kThumb, kY);
    // 163 is still on the thumb, 162 to 172, so the next move drags it, even though that move
    // lands well before the start.
    session.mouseMove(kThumb - 4, kY);
    session.mouseMove(kThumb - 50, kY);
    // The drag stops at 270 twips, which gives Value its Min of 0.
    EXPECT_EQ(bar->ThumbPos(), 270);
    EXPECT_EQ(bar->Value(), Whole(0));
    session.mouseUp(kThumb - 50, kY);
}

TEST_F(ScrollBarInputTest, EveryMoveWithTheLeftButtonRaisesChange)
{
    press(kMaxPage);
    log.take();
    // Each move with the button down over the page area raises Change with the unchanged 60.
    session.mouseMove(kMaxPage, kY + 1);
    session.mouseMove(kMaxPage, kY + 2);
    EXPECT_EQ(log.take(), (Log{"Change 60", "Change 60"}));
    session.mouseUp(kMaxPage, kY + 2);
    session.mouseMove(kMaxPage, kY);
    EXPECT_EQ(log.take(), Log{"MouseUp 1"}) << "no Change without the button";
}

TEST_F(ScrollBarInputTest, ADragBeginsWhereverTheButtonWentDown)
{
    // Down in the page area just before the thumb, then moves that reach the thumb drag it.
    bar->setLargeChange(Whole(0));
    session.mouseMove(kThumb - 6, kY);
    session.mouseDown(kThumb - 6, kY);
    log.take();
    session.mouseMove(kThumb - 5, kY); // onto the thumb's first pixel (930)
    EXPECT_EQ(log.take(), Log{"Change 50"}) << "the previous position was not on the thumb yet";
    session.mouseMove(kThumb - 3, kY); // 30 twips on: Int((960 - 255) × 100 / 1350) = 52
    EXPECT_EQ(log.take(), (Log{"Scroll", "Change 52"}));
    session.mouseUp(kThumb - 3, kY);
}

TEST_F(ScrollBarInputTest, WheelStepsThroughTheValueLetAndAlwaysRaisesChange)
{
    // Wheeling down logs MouseWheel 1, then Change with the old 50 and Change with the new 53 from
    // the Let; wheeling up logs MouseWheel 0 and steps back by 3.
    session.wheel(150, kY, -120);
    EXPECT_EQ(log.take(), (Log{"MouseWheel 1", "Change 50", "Change 53"}));
    session.wheel(150, kY, 120);
    EXPECT_EQ(log.take(), (Log{"MouseWheel 0", "Change 53", "Change 50"}));
    // With EnableWheel False the MouseWheel and a Change with the held value still come, but no
    // step.
    bar->setEnableWheel(false);
    session.wheel(150, kY, -120);
    EXPECT_EQ(log.take(), (Log{"MouseWheel 1", "Change 50"}));
}

TEST_F(ScrollBarInputTest, HoverComesOncePerStay)
{
    watch(*bar, log, true);
    // The pointer stays on the bar 5 ms each time; MouseHover follows only the first stay, and
    // MouseMove reports button 0.
    session.mouseMove(kMinArrow, kY);
    session.advance(5);
    session.mouseMove(kMinArrow + 1, kY);
    session.advance(5);
    EXPECT_EQ(log.take(), (Log{"MouseMove 0", "MouseHover", "MouseMove 0"}));
    EXPECT_TRUE(bar->Hovered());
    // Moving far away raises MouseLeave and clears Hovered; coming back starts a new stay with its
    // own MouseHover.
    session.mouseMove(500, 500);
    EXPECT_EQ(log.take(), Log{"MouseLeave"});
    EXPECT_FALSE(bar->Hovered());
    session.mouseMove(kMinArrow, kY);
    session.advance(5);
    EXPECT_EQ(log.take(), (Log{"MouseMove 0", "MouseHover"}));
}

TEST_F(ScrollBarInputTest, TheFirstLeaveOfABarsLifeOnlyTakesNote)
{
    // The bar above was subclassed with the pointer elsewhere: its first leave came at once.
    EXPECT_TRUE(bar->LeaveSeen());
    // One placed under the pointer has its first leave still to come.
    session.mouseMove(305, 108);
    qelHScroll& under = place<qelHScroll>("under", 300, 100, 134, 17);
    EXPECT_FALSE(under.LeaveSeen());
    session.mouseMove(306, 108);
    ASSERT_EQ(under.MinArrowState(), ArrowHover);
    const Color hoverFrame = imagePixel(under.hwnd(), 1, 5); // the hover line at x = 15
    EXPECT_EQ(hoverFrame, 0xFFFFFFu);
    session.mouseMove(500, 500);
    EXPECT_EQ(under.MinArrowState(), ArrowNormal);
    EXPECT_TRUE(under.LeaveSeen());
    EXPECT_EQ(imagePixel(under.hwnd(), 1, 5), hoverFrame) << "the first leave does not redraw";
    session.mouseMove(305, 108);
    session.mouseMove(500, 500);
    EXPECT_EQ(imagePixel(under.hwnd(), 1, 5), 0xF0D0BFu) << "later leaves redraw: the plain face";
}

TEST_F(ScrollBarInputTest, KeysStepValue)
{
    struct Case {
        int key;
        int64_t after;
    };
    // Left and Up step down by 1, Right and Down step up by 1, Page Up and Page Down step by
    // LargeChange 10, and End and Home jump to Max 100 and Min 0.
    const Case cases[] = {
        {VK_LEFT, 49}, {VK_UP, 49}, {VK_RIGHT, 51}, {VK_DOWN, 51}, {VK_PRIOR, 40}, {VK_NEXT, 60}, {VK_END, 100}, {VK_HOME, 0},
    };
    bar->setFocus();
    session.settle();
    for (const Case& c : cases) {
        // The handler is cleared before Value is reset to 50, so the reset's own Change stays out
        // of the log; the bar is then watched again.
        bar->Change = nullptr;
        bar->setValue(Whole(50));
        watch(*bar, log);
        session.key(c.key);
        EXPECT_EQ(log.take(), (Log{"Change " + std::to_string(c.after), "KeyDown " + std::to_string(c.key), "KeyUp " + std::to_string(c.key)}))
            << c.key;
    }
    // Space moves nothing; a typed letter gives only KeyPress with its character code.
    session.key(VK_SPACE);
    EXPECT_EQ(log.take(), (Log{"KeyDown 32", "KeyUp 32"})) << "other keys: only the events";
    session.type("a");
    EXPECT_EQ(log.take(), Log{"KeyPress 97"});
}

TEST_F(ScrollBarInputTest, ADisabledBarTakesArrowsDragsAndTheWheelOnly)
{
    bar->setEnabled(false);
    bar->setFocus();
    session.settle();
    log.take();
    // Disabled, a press on the Min arrow still steps once but does not repeat.
    press(kMinArrow);
    EXPECT_EQ(log.take(), (Log{"Change 49", "MouseDown 1"}));
    session.advance(300);
    EXPECT_EQ(log.take(), Log{}) << "no repeat";
    session.mouseUp(kMinArrow, kY);
    press(kMaxPage);
    // The log opens with the MouseUp of the arrow release, and the page press gives only
    // MouseDown, without a Change.
    EXPECT_EQ(log.take(), (Log{"MouseUp 1", "MouseDown 1"})) << "no paging";
    session.mouseUp(kMaxPage, kY);
    log.take();
    session.key(VK_END);
    EXPECT_EQ(log.take(), Log{"KeyUp 35"}) << "keys do nothing, not even KeyDown";
    session.wheel(150, kY, -120);
    // The wheel still steps, from 49 to 52.
    EXPECT_EQ(log.take(), (Log{"MouseWheel 1", "Change 49", "Change 52"}));
    // The thumb is not drawn, but a drag over its place still moves it.
    const int thumb = 100 + bar->ThumbPos() / 15 + 2;
    session.mouseMove(thumb, kY);
    session.mouseDown(thumb, kY);
    session.mouseMove(thumb + 10, kY);
    EXPECT_GT(bar->Value(), Whole(52));
    session.mouseUp(thumb + 10, kY);
}

TEST_F(ScrollBarInputTest, UnRefreshControlStopsDrawingButNotTheState)
{
    const plat::gfx::Surface before = WindowImage(bar->hwnd());
    bar->setUnRefreshControl(true);
    // With UnRefreshControl True the press changes the arrow state and Value, but the window
    // pixels stay as captured.
    press(kMinArrow);
    EXPECT_EQ(bar->MinArrowState(), ArrowPressed);
    EXPECT_EQ(bar->Value(), Whole(49));
    EXPECT_TRUE(WindowImage(bar->hwnd()).pixels() == before.pixels()) << "nothing drawn";
    session.mouseUp(kMinArrow, kY);
    bar->setUnRefreshControl(false);
    EXPECT_TRUE(WindowImage(bar->hwnd()).pixels() == before.pixels()) << "turning it off does not draw by itself";
    bar->Refresh();
    EXPECT_FALSE(WindowImage(bar->hwnd()).pixels() == before.pixels());
}

TEST_F(ScrollBarInputTest, AFullLengthThumbCannotBeDraggedToAnotherValue)
{
    // With ScrollWidth 100 the thumb fills the track, so a 3-pixel drag leaves Value at 30.
    bar->setScrollWidth(100);
    bar->setValue(Whole(30));
    const int thumb = 100 + bar->ThumbPos() / 15 + 5;
    session.mouseMove(thumb, kY);
    session.mouseDown(thumb, kY);
    session.mouseMove(thumb + 3, kY);
    EXPECT_EQ(bar->Value(), Whole(30)) << "no room to drag in: Value stays";
    session.mouseUp(thumb + 3, kY);
}

TEST_F(ScrollBarInputTest, RightAndMiddleButtonsOnlyRaiseTheirEvents)
{
    session.mouseMove(kMinArrow, kY);
    // Buttons other than the left one raise only MouseDown and MouseUp, logged with the button
    // values shown, and Value stays at 50.
    session.click(kMinArrow, kY, 3);
    session.click(kMaxPage, kY, 2);
    EXPECT_EQ(log.take(), (Log{"MouseDown 4", "MouseUp 4", "MouseDown 2", "MouseUp 2"}));
    EXPECT_EQ(bar->Value(), Whole(50));
}

TEST_F(ScrollBarInputTest, AChangeHandlerThatSetsValueSettlesOnTheValueItSets)
{
    bar->setFocus();
    session.settle();
    // Nine moves run from 50 under the handler that pulls Value back to 40. Each must end at 40
    // after the given number of Changes: two where a repeat, a double click or the wheel adds a
    // second step.
    expectEachMoveSettlesAt40(*bar,
        {
            {"Value Let", [&] { bar->setValue(Whole(60)); }, 1},
            {"Max arrow", [&] { press(kMaxArrow); }, 1},
            {"held Max arrow, one repeat", [&] { press(kMaxArrow); session.advance(100); }, 2},
            {"double click on the Max arrow", [&] { session.mouseMove(kMaxArrow, kY); session.click(kMaxArrow, kY); session.mouseDown(kMaxArrow, kY); }, 2},
            {"page toward Max", [&] { press(kMaxPage); }, 1},
            {"thumb dragged", [&] { press(kThumb); session.mouseMove(kThumb + 10, kY); }, 1},
            {"Right key", [&] { session.key(VK_RIGHT); }, 1},
            {"End key", [&] { session.key(VK_END); }, 1},
            {"wheel", [&] { session.wheel(150, kY, -120); }, 2},
        },
        [&] {
            // Each move ends with the button up, which releases whichever press it made.
            session.mouseUp(kMaxArrow, kY);
            session.advance(600); // no double click with the next move
        });
}

// The vertical bar: the same rules along y.
TEST_F(TextControlsTest, VerticalBarStepsAlongItsHeight)
{
    EventLog log;
    // Placed at (300, 100): the Min arrow spans screen y 100 to 117 and the Max arrow 216 to 233,
    // and y 200 lies in the page area after the thumb.
    qelVScroll& v = place<qelVScroll>("v", 300, 100, 17, 134);
    watch(v, log);
    session.mouseMove(308, 105);
    session.mouseDown(308, 105);
    EXPECT_EQ(v.MinArrowState(), ArrowPressed);
    session.mouseUp(308, 105);
    session.mouseMove(308, 225);
    session.mouseDown(308, 225);
    session.mouseUp(308, 225);
    session.mouseMove(308, 200);
    session.mouseDown(308, 200);
    session.mouseUp(308, 200);
    // The Min arrow steps 50 to 49, the Max arrow steps back to 50, then a page of 10 reaches 60.
    EXPECT_EQ(log.take(), (Log{"Change 49", "MouseDown 1", "MouseUp 1", "Change 50", "MouseDown 1", "MouseUp 1", "Change 60",
                              "MouseDown 1", "MouseUp 1"}));
    v.setFocus();
    session.settle();
    // Down steps by 1, from 60 to 61.
    session.key(VK_DOWN);
    EXPECT_EQ(v.Value(), Whole(61));
}

} // namespace
} // namespace qel::testing
