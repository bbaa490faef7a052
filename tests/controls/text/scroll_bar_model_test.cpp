// The value model, the thumb's geometry, the size limits and the properties of the public bars.
#include "controls/text/qel_h_scroll.h"
#include "controls/text/qel_v_scroll.h"
#include "scroll_bar_helpers.h"

namespace qel::testing {
namespace {

using ScrollBarModelTest = TextControlsTest;

// placeNew places the bar as newly made rather than loaded from stored data. The persistence tests
// show what differs: a bar from place comes out subclassed with its timers off, while this one is
// not subclassed and has both timers on.
TEST_F(ScrollBarModelTest, ANewBarRunsFromZeroToHundredAtFifty)
{
    EventLog log;
    qelHScroll& bar = placeNew<qelHScroll>("bar", 10, 10, 134, 17);
    EXPECT_EQ(bar.Min(), Whole(0));
    EXPECT_EQ(bar.Max(), Whole(100));
    EXPECT_EQ(bar.Value(), Whole(50));
    EXPECT_EQ(bar.SmallChange(), Whole(1));
    EXPECT_EQ(bar.LargeChange(), Whole(10));
    EXPECT_EQ(bar.WheelChange(), Whole(3));
    EXPECT_EQ(bar.ScrollWidth(), 10);
    // The bar is 134 pixels, so W = 134 × 15 = 2010 twips. The track is W minus 510 twips for the
    // two 255-twip ends, which gives 1500. ScrollWidth 10 takes 10 % of that, so the thumb is 150
    // twips.
    EXPECT_EQ(bar.ThumbLength(), 150) << "10 % of the 1500-twip track";
    EXPECT_EQ(bar.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(bar.BorderColor(), 0xFF8080u);
    EXPECT_EQ(bar.ArrowColor(), 0xFFFFFFu);
    EXPECT_EQ(bar.FrontColor(), 0xF0D0BFu);
    EXPECT_EQ(bar.DownColor(), 0xBE9E8Du);
    EXPECT_EQ(bar.MouseHoverColor(), 0xFFFFFFu);
    EXPECT_EQ(bar.LargeChangeColor(), 0xBE9E8Du);
    EXPECT_EQ(bar.MouseInterval(), 100);
    EXPECT_TRUE(bar.Enabled());
    EXPECT_TRUE(bar.EnableWheel());
    EXPECT_FALSE(bar.UnRefreshControl());
    EXPECT_FALSE(bar.Subclassed()) << "a newly placed bar is not subclassed";
    EXPECT_TRUE(bar.Timer1().enabled());
    EXPECT_TRUE(bar.Timer2().enabled());
}

TEST_F(ScrollBarModelTest, ValueLetRaisesChangeWithTheOldValueThenClamps)
{
    struct Case {
        int64_t start, assigned;
        Log events;
        int64_t after;
    };
    // Change always carries the value held before the Let. A Let equal to the current value raises
    // nothing. A Let of 120 at 100 still raises Change 100, even though clamping leaves 100, so
    // the test is on the assigned value and not on the clamped one.
    const Case cases[] = {
        {50, 150, {"Change 50"}, 100},
        {100, 100, {}, 100},
        {100, 120, {"Change 100"}, 100},
        {50, -5, {"Change 50"}, 0},
        {50, 20, {"Change 50"}, 20},
    };
    qelHScroll& bar = place<qelHScroll>("bar", 10, 10, 134, 17);
    EventLog log;
    for (const Case& c : cases) {
        // The handler is dropped while the start value is set, so that this setup Let writes
        // nothing to the log. watch then hooks it again for the Let under test.
        bar.Change = nullptr;
        bar.setValue(Whole(c.start));
        watch(bar, log);
        bar.setValue(Whole(c.assigned));
        // take returns the entries gathered since the last take and empties the log, so each case
        // sees only its own events.
        EXPECT_EQ(log.take(), c.events) << c.start << " -> " << c.assigned;
        EXPECT_EQ(bar.Value(), Whole(c.after)) << c.start << " -> " << c.assigned;
    }
}

TEST_F(ScrollBarModelTest, ChangeHandlerAssigningItsArgumentChangesValue)
{
    qelHScroll& bar = place<qelHScroll>("bar", 10, 10, 134, 17);
    // The handler of a Value Let runs before the new value is stored; what it assigns is still
    // what the bar keeps...
    bar.Change = [](Fixed& Value) { Value = Whole(7); };
    bar.setValue(Whole(60));
    EXPECT_EQ(bar.Value(), Whole(7));
    // ...as after a step.
    bar.Change = nullptr;
    // The handler is removed while Value goes back to 50, so that 50 is really stored before the
    // press.
    bar.setValue(Whole(50));
    bar.Change = [](Fixed& Value) { Value = Whole(7); };
    // A press near the bar's left end makes a step. As with a Let, the value the handler assigns
    // is the one the bar keeps.
    session.mouseMove(15, 18);
    session.mouseDown(15, 18);
    EXPECT_EQ(bar.Value(), Whole(7));
    session.mouseUp(15, 18);
}

TEST_F(ScrollBarModelTest, BoundsRefusedOnlyAfterMinWentAboveMax)
{
    {
        qelHScroll& bar = place<qelHScroll>("a", 10, 10, 134, 17);
        // Min 200 is taken even though it lies above Max 100, and it pulls Value up from 50 to
        // 200. From then on Max Lets are refused until Min is back at or below Max.
        bar.setMin(Whole(200));
        bar.setMax(Whole(300));
        EXPECT_EQ(bar.Min(), Whole(200));
        EXPECT_EQ(bar.Max(), Whole(100)) << "Value (200) above Max: the Max Let is ignored";
        EXPECT_EQ(bar.Value(), Whole(200));
        bar.setMin(Whole(50));
        bar.setMax(Whole(300));
        EXPECT_EQ(bar.Max(), Whole(300)) << "Min back at or below Max: Max is taken again";
    }
    {
        qelHScroll& bar = place<qelHScroll>("b", 10, 40, 134, 17);
        // Raising Max first keeps Min ≤ Max at each step, so both Lets are taken.
        bar.setMax(Whole(300));
        bar.setMin(Whole(200));
        EXPECT_EQ(bar.Min(), Whole(200));
        EXPECT_EQ(bar.Max(), Whole(300));
        EXPECT_EQ(bar.Value(), Whole(200));
    }
}

TEST_F(ScrollBarModelTest, EqualBoundsHoldValueAndLeaveTheThumb)
{
    qelHScroll& bar = place<qelHScroll>("bar", 10, 10, 134, 17);
    bar.setValue(Whole(80));
    const int32_t before = bar.ThumbPos();
    // Min now equals Max, and Value 80 is pulled up to 100. With Max − Min at zero there is no
    // range to map Value into, so the thumb stays where Value 80 put it.
    bar.setMin(Whole(100));
    EXPECT_EQ(bar.Value(), Whole(100));
    EXPECT_EQ(bar.ThumbPos(), before) << "Max = Min: the thumb keeps its last position";
}

TEST_F(ScrollBarModelTest, ThumbPositionFollowsValue)
{
    // W = 2010 twips, thumb 150: the track from 270 to W - 285 - 150 = 1575.
    struct Case {
        int64_t value;
        int32_t thumbPos;
    };
    // Raw place = Int((2010 − 510 − 150) × Value / 100) + 255, rounded up to a multiple of 15, and
    // then held within 270 to 1575. Value 50: 675 + 255 = 930. Value 1: 13 + 255 = 268, rounded up
    // to 270. Value 99: 1336 + 255 = 1591, which becomes 1605 and is cut to 1575. Value 25: 337 +
    // 255 = 592, rounded up to 600.
    const Case cases[] = {{50, 930}, {0, 270}, {100, 1575}, {1, 270}, {99, 1575}, {25, 600}};
    qelHScroll& bar = place<qelHScroll>("bar", 10, 10, 134, 17);
    ASSERT_EQ(bar.ThumbLength(), 150);
    for (const Case& c : cases) {
        bar.setValue(Whole(c.value));
        EXPECT_EQ(bar.ThumbPos(), c.thumbPos) << "Value " << c.value;
    }
}

TEST_F(ScrollBarModelTest, RoundUpToPixelTakesTheNextMultipleOf15)
{
    // The result is the smallest multiple of 15 at or above the input. Negative inputs round
    // toward zero: −1 gives 0 and −16 gives −15.
    const std::pair<int64_t, int64_t> cases[] = {{255, 255}, {256, 270}, {269, 270}, {270, 270}, {0, 0}, {1, 15}, {-1, 0}, {-16, -15}};
    for (auto [in, out] : cases)
        EXPECT_EQ(ScrollBarBase::RoundUpToPixel(Whole(in)), Whole(out)) << in;
}

TEST_F(ScrollBarModelTest, ScrollWidthChangesTheLengthAtOnceAndThePlaceLater)
{
    qelHScroll& bar = place<qelHScroll>("bar", 10, 10, 134, 17);
    const int32_t pos = bar.ThumbPos();
    // ScrollWidth 50 gives 50 % of the 1500-twip track, 750 twips, at once. The thumb's place is
    // worked out again only at the next Value Let.
    bar.setScrollWidth(50);
    EXPECT_EQ(bar.ThumbLength(), 750);
    EXPECT_EQ(bar.ThumbPos(), pos);
    bar.setValue(Whole(51));
    // Int(|(2010 - 510 - 750) × 51 / 100|) + 255 = 637, up to 645.
    EXPECT_EQ(bar.ThumbPos(), 645);
}

TEST_F(ScrollBarModelTest, BarsKeepTheirMinimumSize)
{
    qelHScroll& h = place<qelHScroll>("h", 10, 10, 200, 40);
    // move takes twips. Asking for 600 × 200 leaves a horizontal bar at its least size, 800 × 255.
    // The vertical bar below has the same limits with the two sides swapped.
    h.move(h.left(), h.top(), 600, 200);
    session.settle();
    EXPECT_EQ(h.width(), 800);
    EXPECT_EQ(h.height(), 255);
    qelVScroll& v = place<qelVScroll>("v", 300, 10, 40, 200);
    v.move(v.left(), v.top(), 200, 600);
    session.settle();
    EXPECT_EQ(v.width(), 255);
    EXPECT_EQ(v.height(), 800);
    // Placed too small, a bar grows when it is sited.
    qelHScroll& small = place<qelHScroll>("small", 10, 100, 20, 5);
    EXPECT_EQ(small.width(), 800);
    EXPECT_EQ(small.height(), 255);
    // 800 twips / 15 = 53.3, so the window itself is 53 pixels wide.
    EXPECT_EQ(plat::win::GetWindowRect(small.hwnd()).width(), 53);
}

TEST_F(ScrollBarModelTest, ResizeSetsTheThumbAgain)
{
    qelHScroll& bar = place<qelHScroll>("bar", 10, 10, 134, 17);
    bar.move(bar.left(), bar.top(), 3015, 255);
    session.settle();
    // 3015 − 510 = 2505, and 10 % of that is 250.5, kept as 250.
    EXPECT_EQ(bar.ThumbLength(), 250);
    // Int(|(3015 - 510 - 250) × 50 / 100|) + 255 = 1382, up to 1395.
    EXPECT_EQ(bar.ThumbPos(), 1395);
}

TEST_F(ScrollBarModelTest, MouseIntervalSetsBothTimersWithoutRepainting)
{
    qelHScroll& bar = place<qelHScroll>("bar", 10, 10, 134, 17);
    // The flag stands set after the drawing made when the bar was placed.
    ASSERT_TRUE(bar.SkipRepaint());
    bar.setMouseInterval(40);
    EXPECT_EQ(bar.Timer1().interval(), 40);
    EXPECT_EQ(bar.Timer2().interval(), 40);
    EXPECT_TRUE(bar.SkipRepaint()) << "no repaint";
    bar.setSmallChange(Whole(2));
    EXPECT_TRUE(bar.SkipRepaint()) << "a repainting Let draws and sets the flag again";
}

TEST_F(ScrollBarModelTest, VerticalBarUsesItsHeight)
{
    // The vertical bar's height of 134 pixels gives the same 2010-twip length, so its thumb length
    // and place match the horizontal case.
    qelVScroll& bar = place<qelVScroll>("bar", 10, 10, 17, 134);
    EXPECT_EQ(bar.ScrollHeight(), 10);
    EXPECT_EQ(bar.ThumbLength(), 150);
    EXPECT_EQ(bar.ThumbPos(), 930);
    bar.setScrollHeight(20);
    EXPECT_EQ(bar.ThumbLength(), 300);
}

TEST_F(ScrollBarModelTest, StepsSaturateAtTheEndsOfTheRange)
{
    qelHScroll& bar = place<qelHScroll>("bar", 10, 10, 134, 17);
    // This is the largest Value a Fixed can hold.
    const Fixed huge = Fixed::fromScaled(std::numeric_limits<int64_t>::max());
    bar.setMax(huge);
    bar.setLargeChange(huge);
    bar.setValue(huge);
    bar.setFocus();
    session.settle();
    // Page Down adds LargeChange to a Value that is already the largest number. The sum would
    // overflow int64, so the step has to saturate.
    session.key(plat::win::VK_NEXT);
    EXPECT_EQ(bar.Value(), huge) << "a step past the largest number stops there";
}

} // namespace
} // namespace qel::testing
