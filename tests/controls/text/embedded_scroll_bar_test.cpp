// The bars carried inside other controls: subclassing only by the host's call, no minimum size,
// UnRefreshControl True by default, the Max and Enabled rules, BlockVS and BlockValue, and the
// vertical bar's silent drags.
#include "controls/text/qel_h_scroll_private.h"
#include "controls/text/qel_v_scroll_private.h"
#include "scroll_bar_helpers.h"

namespace qel::testing {
namespace {

using namespace plat::win;

// Fixture for the bars other controls carry; each helper places a bar the way its host leaves it
// after loading, drawn and ready for the mouse.
class EmbeddedScrollBarTest : public TextControlsTest {
protected:
    // Receives the events of every bar passed to watch(); tests empty it with take().
    EventLog log;

    // A vertical bar 255 × 2010 twips at (100, 100), drawn and taking the mouse, as its host
    // leaves it.
    qelVScrollPrivate& launchedVS()
    {
        // 17 × 134 pixels is 255 × 2010 twips at 15 twips a pixel; Value starts at 50.
        qelVScrollPrivate& vs = place<qelVScrollPrivate>("vs", 100, 100, 17, 134);
        // An embedded bar starts with UnRefreshControl True and draws nothing; turning it off and
        // calling Refresh draws it, and LaunchKeyMouseEvents then lets mouse and wheel messages
        // reach it.
        vs.setUnRefreshControl(false);
        vs.Refresh();
        vs.LaunchKeyMouseEvents();
        watch(vs, log);
        return vs;
    }
    qelHScrollPrivate& launchedHS()
    {
        // The horizontal twin at pixel (200, 300): its Min arrow spans screen x 200 to 217 and its
        // Max arrow 317 to 334.
        qelHScrollPrivate& hs = place<qelHScrollPrivate>("hs", 200, 300, 134, 17);
        hs.setUnRefreshControl(false);
        hs.Refresh();
        hs.LaunchKeyMouseEvents();
        watch(hs, log);
        return hs;
    }
};

TEST_F(EmbeddedScrollBarTest, BlockVSSilencesTheNextValueLetOnly)
{
    qelVScrollPrivate& vs = launchedVS();
    vs.setMax(Whole(10));
    vs.setMin(Whole(1));
    vs.setValue(Whole(1));
    log.take();
    // Taken before the silent Let, to show that the thumb still moves when Change is held back.
    const int32_t thumb = vs.ThumbPos();
    vs.setBlockVS(true);
    vs.setValue(Whole(7));
    EXPECT_EQ(log.take(), Log{});
    EXPECT_EQ(vs.Value(), Whole(7));
    EXPECT_GT(vs.ThumbPos(), thumb) << "the thumb still follows";
    // The flag clears after one Let, so the next Let raises Change again; on these bars that
    // Change carries the value held before the assignment, 7 here.
    EXPECT_FALSE(vs.BlockVSFlag());
    vs.setValue(Whole(8));
    EXPECT_EQ(log.take(), Log{"Change 7"});
}

TEST_F(EmbeddedScrollBarTest, AssigningTheHeldValueClearsBlockVS)
{
    qelVScrollPrivate& vs = launchedVS();
    vs.setBlockVS(true);
    // Assigning the value already held raises nothing yet still uses up BlockVS, so the Let of 20
    // that follows raises Change, reported with the old 50.
    vs.setValue(vs.Value());
    EXPECT_FALSE(vs.BlockVSFlag());
    EXPECT_EQ(log.take(), Log{});
    vs.setValue(Whole(20));
    EXPECT_EQ(log.take(), Log{"Change 50"});
}

TEST_F(EmbeddedScrollBarTest, BlockValueIgnoresAssignmentsButNotTheMouse)
{
    qelVScrollPrivate& vs = launchedVS();
    vs.setBlockValue(true);
    vs.setBlockVS(true);
    // BlockValue drops the Let entirely: Value stays at 50 and nothing is raised.
    vs.setValue(Whole(20));
    EXPECT_EQ(vs.Value(), Whole(50));
    EXPECT_TRUE(vs.BlockVSFlag()) << "an ignored Let leaves BlockVS alone";
    EXPECT_EQ(log.take(), Log{});
    // The wheel's step is dropped with the Let, leaving only its MouseWheel and Change 50, while
    // the arrow press below still steps Value to 49.
    session.wheel(108, 150, -120);
    EXPECT_EQ(log.take(), (Log{"MouseWheel 1", "Change 50"}));
    session.mouseMove(108, 105);
    session.mouseDown(108, 105);
    session.mouseUp(108, 105);
    EXPECT_EQ(log.take(), (Log{"Change 49", "MouseDown 1", "MouseUp 1"})) << "an arrow press still steps";
}

TEST_F(EmbeddedScrollBarTest, HorizontalBlockVSStaysUntilTheHostClearsIt)
{
    qelHScrollPrivate& hs = launchedHS();
    // Unlike the vertical bar, the horizontal one keeps BlockVS set across all three Lets, so none
    // of them raises Change.
    hs.setBlockVS(true);
    for (int64_t v : {10, 20, 30}) {
        hs.setValue(Whole(v));
        EXPECT_EQ(hs.Value(), Whole(v));
    }
    EXPECT_EQ(log.take(), Log{});
    // 1350 is the 2010 twips less the two 255-twip arrows and the 150-twip thumb.
    EXPECT_EQ(hs.ThumbPos(), 660) << "Int(1350 × 30 / 100) + 255 = 660";
    // Once the host clears the flag, Change is raised again, carrying the 30 held before the Let
    // of 40.
    hs.setBlockVS(false);
    hs.setValue(Whole(40));
    EXPECT_EQ(log.take(), Log{"Change 30"});
}

TEST_F(EmbeddedScrollBarTest, HorizontalBlockValueIsHonouredToo)
{
    qelHScrollPrivate& hs = launchedHS();
    hs.setBlockValue(true);
    hs.setValue(Whole(10));
    EXPECT_EQ(hs.Value(), Whole(50));
    EXPECT_EQ(log.take(), Log{});
}

TEST_F(EmbeddedScrollBarTest, BoundsFollowTheEmbeddedRules)
{
    qelVScrollPrivate& a = launchedVS();
    // Value ends at the new Min of 200, and Max 300 is accepted without a check against it.
    a.setMin(Whole(200));
    a.setMax(Whole(300));
    EXPECT_EQ(a.Min(), Whole(200));
    EXPECT_EQ(a.Max(), Whole(300)) << "no test of Max against Value";
    EXPECT_EQ(a.Value(), Whole(200));
    log.take();

    qelHScrollPrivate& b = launchedHS();
    // Max 30 lies below the held Value 50, so Value is brought down to 30.
    b.setMax(Whole(30));
    EXPECT_EQ(b.Value(), Whole(30));
    EXPECT_EQ(log.take(), Log{}) << "Value follows Max down without a Change";
}

TEST_F(EmbeddedScrollBarTest, EnabledLetWithTheHeldValueDoesNotRedraw)
{
    qelVScrollPrivate& vs = launchedVS();
    // Marks one pixel so that any redraw would overwrite it.
    WindowImage(vs.hwnd()).setPixel(8, 60, 0xFF123456u);
    // Enabled is already True, so this Let leaves the mark; the False that follows is a change and
    // repaints.
    vs.setEnabled(true);
    EXPECT_EQ(imagePixel(vs.hwnd(), 8, 60), 0x123456u) << "not redrawn";
    vs.setEnabled(false);
    EXPECT_NE(imagePixel(vs.hwnd(), 8, 60), 0x123456u) << "a change redraws";
}

TEST_F(EmbeddedScrollBarTest, KeepsEverySizeItsHostGivesIt)
{
    qelVScrollPrivate& vs = place<qelVScrollPrivate>("vs", 100, 100, 10, 10);
    // Placed at 10 × 10 pixels and resized to 200 × 600; after settling, the bar keeps both sizes.
    vs.move(vs.left(), vs.top(), 200, 600);
    session.settle();
    EXPECT_EQ(vs.width(), 200);
    EXPECT_EQ(vs.height(), 600);
}

TEST_F(EmbeddedScrollBarTest, DrawsNothingUntilTheHostTurnsUnRefreshControlOff)
{
    qelVScrollPrivate& loaded = place<qelVScrollPrivate>("loaded", 100, 100, 17, 134);
    // placeNew gives a bar built from its defaults, beside one placed through loading, so that
    // both paths are checked.
    qelHScrollPrivate& fresh = placeNew<qelHScrollPrivate>("fresh", 200, 300, 134, 17);
    for (DrawnControl* bar : {static_cast<DrawnControl*>(&loaded), static_cast<DrawnControl*>(&fresh)}) {
        EXPECT_TRUE(bar->UnRefreshControl());
        EXPECT_FALSE(bar->Subclassed()) << "neither loading nor the defaults subclass";
        EXPECT_NE(imagePixel(bar->hwnd(), 0, 0), 0xFF8080u) << "no frame drawn";
    }
    loaded.setSmallChange(Whole(2));
    EXPECT_NE(imagePixel(loaded.hwnd(), 0, 0), 0xFF8080u) << "repainting Lets draw nothing either";
    // Only turning the flag off and then calling Refresh paints the frame.
    loaded.setUnRefreshControl(false);
    loaded.Refresh();
    EXPECT_EQ(imagePixel(loaded.hwnd(), 0, 0), 0xFF8080u);

    PropertyBag written;
    loaded.writeProperties(written);
    EXPECT_TRUE(written.contains("UnRefreshControl")) << "False differs from the default True";
    // Reading with True as the fallback returns the stored False.
    EXPECT_FALSE(written.readProperty("UnRefreshControl", true));
}

TEST_F(EmbeddedScrollBarTest, TakesNoMouseBeforeLaunchKeyMouseEvents)
{
    qelVScrollPrivate& vs = place<qelVScrollPrivate>("vs", 100, 100, 17, 134);
    vs.setUnRefreshControl(false);
    watch(vs, log);
    // Screen y 105 lies in the Min arrow, 0 to 17 pixels below the bar's top at 100; before
    // LaunchKeyMouseEvents neither the press nor the wheel reaches the bar.
    session.mouseMove(108, 105);
    session.mouseDown(108, 105);
    session.mouseUp(108, 105);
    session.wheel(108, 150, -120);
    EXPECT_EQ(log.take(), Log{});
    EXPECT_EQ(vs.Value(), Whole(50));
    vs.setFocus();
    session.settle();
    // Keys need no subclassing: Down steps Value from 50 to 51.
    session.key(VK_DOWN);
    EXPECT_EQ(log.take(), (Log{"Change 51", "KeyDown 40", "KeyUp 40"})) << "its keys work";

    vs.LaunchKeyMouseEvents();
    EXPECT_TRUE(vs.Subclassed());
    session.advance(600); // past the double-click time
    // At y 106 the press lands on the Min arrow again and, now that the bar is subclassed, steps
    // Value from 51 back to 50.
    session.mouseMove(108, 106);
    session.mouseDown(108, 106);
    EXPECT_EQ(log.take(), (Log{"Change 50", "MouseDown 1"}));
    session.mouseUp(108, 106);
    vs.LaunchKeyMouseEvents();
    EXPECT_TRUE(vs.Subclassed()) << "a second call does nothing";
}

TEST_F(EmbeddedScrollBarTest, LaunchKeyMouseEventsDoesNothingInADesigner)
{
    qelVScrollPrivate& vs = place<qelVScrollPrivate>("vs", 100, 100, 17, 134);
    // In design mode the call returns without subclassing; the mode is then turned off again.
    form.setDesignMode(true);
    vs.LaunchKeyMouseEvents();
    EXPECT_FALSE(vs.Subclassed());
    form.setDesignMode(false);
}

TEST_F(EmbeddedScrollBarTest, VerticalDragReportsOnlyScrollHorizontalAlsoChange)
{
    qelVScrollPrivate& vs = launchedVS();
    // Registers the handlers again with MouseMove logging on.
    watch(vs, log, true);
    // Thumb at 930 to 1080 twips: pixels 62 to 72 from the top.
    session.mouseMove(108, 167);
    session.mouseDown(108, 167);
    log.take();
    // Each move of the held thumb raises Scroll and MouseMove but no Change on the vertical bar,
    // while Value still grows.
    for (int y : {168, 170, 172})
        session.mouseMove(108, y);
    EXPECT_EQ(log.take(), (Log{"Scroll", "MouseMove 1", "Scroll", "MouseMove 1", "Scroll", "MouseMove 1"}));
    EXPECT_GT(vs.Value(), Whole(50)) << "the drag moves Value";
    session.mouseUp(108, 172);

    qelHScrollPrivate& hs = launchedHS();
    watch(hs, log, true);
    // 930 twips is 62 pixels, so the horizontal thumb spans screen x 262 to 272; 267 is its middle
    // and 308 the bar's middle row.
    session.mouseMove(267, 308);
    session.mouseDown(267, 308);
    log.take();
    session.mouseMove(268, 308);
    // The horizontal drag raises Change as well, with the new 51.
    EXPECT_EQ(log.take(), (Log{"Scroll", "Change 51", "MouseMove 1"}));
    session.mouseUp(268, 308);
}

TEST_F(EmbeddedScrollBarTest, AScrollHandlerSeesTheValueBeforeTheStep)
{
    qelVScrollPrivate& vs = launchedVS();
    std::vector<Fixed> seen;
    // Scroll comes before the drag moves Value, so the first move records 50 and the second the 51
    // set by the first.
    vs.Scroll = [&] { seen.push_back(vs.Value()); };
    session.mouseMove(108, 167);
    session.mouseDown(108, 167);
    session.mouseMove(108, 168);
    session.mouseMove(108, 169);
    session.mouseUp(108, 169);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], Whole(50));
    EXPECT_EQ(seen[1], Whole(51));
}

TEST_F(EmbeddedScrollBarTest, WheelWithBlockVSStepsSilentlyThenCloses)
{
    qelVScrollPrivate& vs = launchedVS();
    vs.setBlockVS(true);
    // One Change, with the stepped 53, follows the MouseWheel, and the flag is used up.
    session.wheel(108, 150, -120);
    EXPECT_EQ(log.take(), (Log{"MouseWheel 1", "Change 53"}));
    EXPECT_FALSE(vs.BlockVSFlag());
}

TEST_F(EmbeddedScrollBarTest, AChangeHandlerThatSetsValueSettlesOnTheValueItSets)
{
    qelHScrollPrivate& hs = launchedHS();
    qelVScrollPrivate& vs = launchedVS();
    const auto next = [this] { session.advance(600); }; // no double click with the next move
    // Each move starts from 50 under a handler that pulls Value back to 40, and the wheel raises
    // two Changes where the others raise one. 325 lies in the horizontal Max arrow, 317 to 334.
    expectEachMoveSettlesAt40(hs,
        {
            {"horizontal, Value Let", [&] { hs.setValue(Whole(60)); }, 1},
            {"horizontal, wheel", [&] { session.wheel(250, 308, -120); }, 2},
            {"horizontal, Max arrow", [&] { session.mouseMove(325, 308); session.click(325, 308); }, 1},
        },
        next);
    // The vertical Max arrow spans screen y 217 to 234, so 226 lies inside it.
    expectEachMoveSettlesAt40(vs,
        {
            {"vertical, Value Let", [&] { vs.setValue(Whole(60)); }, 1},
            {"vertical, wheel", [&] { session.wheel(108, 150, -120); }, 2},
            {"vertical, Max arrow", [&] { session.mouseMove(108, 226); session.click(108, 226); }, 1},
        },
        next);
}

} // namespace
} // namespace qel::testing
