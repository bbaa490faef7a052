/*
 * Drives the property pages of the bar, scroll bar, spin, list-box bar and tray controls through
 * the fixture's host. place() puts controls on the form, selectAndShow() selects them and returns
 * the named page, and pick, typeInto and clickBox edit its fields. host.Apply() then writes the
 * fields back to the selected controls of the page's kind, while a label in the same selection
 * keeps its Caption. Each test checks both directions: what a load shows from a control's
 * properties, and what Apply leaves on the controls. A failed load makes Select return false and
 * leaves text in host.Failures().
 */
#include "controls/core/qel_label.h"
#include "controls/extra/qel_bar.h"
#include "controls/extra/qel_list_box.h"
#include "controls/extra/qel_sys_tray.h"
#include "controls/extra/qel_up_down.h"
#include "controls/text/qel_h_scroll.h"
#include "controls/text/qel_v_scroll.h"
#include "pages_fixture.h"

namespace qel::testing {
namespace {

using plat::forms::Currency;

TEST_F(PagesTest, TheBarPageShowsItsListsFromOneAndAppliesPositionPlusOne)
{
    auto& bar = place<qelBar>("barProgress", 20, 20, 200, 24);
    // Alignment 9 and GradientMode 1 load as list positions 8 and 0: each of these two lists shows
    // its value less one.
    bar.setAlignment(9);
    bar.setGradientMode(1);
    bar.setValue(25);
    PropertyPage& page = selectAndShow({&bar}, "propBar");
    EXPECT_EQ(page.Field("cbAlignment").Position(), 8);
    EXPECT_EQ(page.Field("cbGradientMode").Position(), 0);
    EXPECT_EQ(page.Field("txtValue").Text(), "25");
    EXPECT_EQ(page.Field("txtMax").Text(), "100");

    // Positions 0 and 1 are written back as 1 and 2, one above the picked position, while
    // InteractiveButton position 2 is written as 2 with no offset.
    pick(page, "cbAlignment", 0);
    pick(page, "cbGradientMode", 1);
    pick(page, "cbInteractiveButton", 2);
    // Max is typed before Min, as in the vertical bar test below; Value 250.5 shows that the
    // fraction survives the apply.
    typeInto(page, "txtMax", "300");
    typeInto(page, "txtMin", "200");
    typeInto(page, "txtValue", "250.5");
    EXPECT_TRUE(host.Apply());
    EXPECT_EQ(bar.Alignment(), 1);
    EXPECT_EQ(bar.GradientMode(), 2);
    EXPECT_EQ(bar.InteractiveButton(), 2);
    EXPECT_DOUBLE_EQ(bar.Max(), 300);
    EXPECT_DOUBLE_EQ(bar.Min(), 200);
    EXPECT_DOUBLE_EQ(bar.Value(), 250.5);
}

TEST_F(PagesTest, ABarWithoutAPickedAlignmentAppliesZeroAndOneAboveNineStopsTheLoad)
{
    auto& bar = place<qelBar>("barProgress", 20, 20, 200, 24);
    // Alignment 0 and GradientMode 0 have no list entry one below them, so both lists load with no
    // pick, position -1, and the load still counts as a success.
    bar.setAlignment(0);
    bar.setGradientMode(0);
    PropertyPage& page = selectAndShow({&bar}, "propBar");
    EXPECT_TRUE(host.Failures().empty());
    EXPECT_EQ(page.Field("cbAlignment").Position(), -1);
    EXPECT_EQ(page.Field("cbGradientMode").Position(), -1);
    // Changing the bar after the load and marking the page changed shows that Apply writes from
    // the fields, not from the bar: position -1 plus one gives 0 for both properties, replacing 4
    // and 2.
    bar.setAlignment(4);
    bar.setGradientMode(2);
    host.SetPageChanged(page);
    EXPECT_TRUE(host.Apply());
    EXPECT_EQ(bar.Alignment(), 0);
    EXPECT_EQ(bar.GradientMode(), 0);

    auto& odd = place<qelBar>("barOdd", 20, 60, 200, 24);
    // Alignment 10, one above the 9 loaded in the first test, makes the load fail. Decimals 5 is
    // set so that the field checked below shows whether the load got that far.
    odd.setAlignment(10);
    odd.setDecimals(5);
    EXPECT_FALSE(host.Select({&odd}));
    ASSERT_FALSE(host.Failures().empty());
    // Decimals comes after Alignment in the load: not read.
    EXPECT_EQ(page.Field("txtDecimals").Text(), "2");
}

TEST_F(PagesTest, TheBarPageGivesEverySelectedBarItsRangeWhateverRangeItHad)
{
    // Below, inside, above and around the page's range 200 to 300.
    struct Range {
        double min, max;
    };
    const Range ranges[] = {{1, 100}, {220, 280}, {500, 1000}, {-50, 5000}};
    std::vector<plat::forms::Control*> bars;
    for (const Range& r : ranges) {
        // The names bar0 to bar3 come from the vector's size before each push, which also stacks
        // the bars 30 pixels apart.
        auto& bar = place<qelBar>("bar" + std::to_string(bars.size()), 20, 20 + 30 * int(bars.size()), 200, 24);
        bar.setMin(r.min);
        bar.setMax(r.max);
        // Value starts at each bar's own Min, which lies outside 200 to 300 for three of the four
        // ranges.
        bar.setValue(r.min);
        bars.push_back(&bar);
    }
    PropertyPage& page = selectAndShow(bars, "propBar");
    typeInto(page, "txtMax", "300");
    typeInto(page, "txtMin", "200");
    typeInto(page, "txtValue", "250");
    EXPECT_TRUE(host.Apply());
    // Every bar must end with exactly the page's Min, Max and Value; the bar's name in each
    // message tells which range failed.
    for (plat::forms::Control* c : bars) {
        auto& bar = dynamic_cast<qelBar&>(*c);
        EXPECT_DOUBLE_EQ(bar.Min(), 200) << bar.name();
        EXPECT_DOUBLE_EQ(bar.Max(), 300) << bar.name();
        EXPECT_DOUBLE_EQ(bar.Value(), 250) << bar.name();
    }
}

TEST_F(PagesTest, NonNumericTextAppliesZeroToTheHorizontalBar)
{
    auto& bar = place<qelHScroll>("hsbVolume", 20, 20, 200, 17);
    PropertyPage& page = selectAndShow({&bar}, "propHScroll");
    // A new horizontal bar loads LargeChange and ScrollWidth as 10.
    EXPECT_EQ(page.Field("txtLargeChange").Text(), "10");
    EXPECT_EQ(page.Field("txtScrollWidth").Text(), "10");
    // Text that is not a number is applied as 0 rather than refused, and Apply still reports
    // success.
    typeInto(page, "txtLargeChange", "abc");
    typeInto(page, "txtScrollWidth", "40");
    // The click clears the wheel box, which the bar receives as EnableWheel False.
    clickBox(page, "chkEnableWheel");
    EXPECT_TRUE(host.Apply());
    EXPECT_EQ(bar.LargeChange(), Currency::fromInteger(0));
    EXPECT_EQ(bar.ScrollWidth(), 40);
    EXPECT_FALSE(bar.EnableWheel());
}

TEST_F(PagesTest, TheVerticalBarPageWritesBothBarsMaxBeforeMinBeforeValue)
{
    auto& first = place<qelVScroll>("vsbA", 20, 20, 17, 200);
    auto& second = place<qelVScroll>("vsbB", 60, 20, 17, 200);
    auto& label = place<qelLabel>("labOther", 100, 20, 100, 20);
    PropertyPage& page = selectAndShow({&first, &label, &second}, "propVScroll");
    EXPECT_EQ(page.Field("txtScrollHeight").Text(), "10");
    // Min 200 before Max 300 would be refused by a bar whose Max is still 100.
    typeInto(page, "txtMax", "300");
    typeInto(page, "txtMin", "200");
    typeInto(page, "txtValue", "250");
    typeInto(page, "txtSmallChange", "0.25");
    typeInto(page, "txtMouseInterval", "70");
    EXPECT_TRUE(host.Apply());
    for (qelVScroll* bar : {&first, &second}) {
        EXPECT_EQ(bar->Max(), Currency::fromInteger(300)) << bar->name();
        EXPECT_EQ(bar->Min(), Currency::fromInteger(200)) << bar->name();
        EXPECT_EQ(bar->Value(), Currency::fromInteger(250)) << bar->name();
        // fromScaled counts ten-thousandths: 0.25 typed becomes 2500, just as 0.5 is 5000 in the
        // spin test below.
        EXPECT_EQ(bar->SmallChange(), Currency::fromScaled(2500)) << bar->name();
        EXPECT_EQ(bar->MouseInterval(), 70) << bar->name();
    }
    // The label placed between the two bars in the selection keeps its Caption.
    EXPECT_EQ(label.Caption(), "Caption");
}

TEST_F(PagesTest, TheSpinControlPageShowsFixedPointNumbersWithoutNeedlessZeros)
{
    auto& spin = place<qelUpDown>("updPeriod", 20, 20, 17, 34);
    spin.setMax(Currency::fromInteger(50));
    // fromScaled(5000) is 0.5, which the field shows as "0.5" with no trailing zeros, just as the
    // whole 50 shows as "50".
    spin.setSmallChange(Currency::fromScaled(5000));
    PropertyPage& page = selectAndShow({&spin}, "propUpDown");
    EXPECT_EQ(page.Field("txtMax").Text(), "50");
    EXPECT_EQ(page.Field("txtSmallChange").Text(), "0.5");
    pick(page, "cbDirection", 1);
    typeInto(page, "txtSmallChange", "2");
    typeInto(page, "txtMouseInterval", "1e400"); // an overflow: skipped
    // Apply still succeeds with the skipped field, and Direction takes the picked position as it
    // is, with no plus one.
    EXPECT_TRUE(host.Apply());
    EXPECT_EQ(spin.Direction(), 1);
    EXPECT_EQ(spin.SmallChange(), Currency::fromInteger(2));
}

TEST_F(PagesTest, TheListBoxBarPageWritesTheSettingsButNeverMinMaxOrValue)
{
    auto& list = place<qelListBox>("lstTeams", 20, 20, 200, 150);
    auto& label = place<qelLabel>("labOther", 240, 20, 100, 20);
    // Thirty items give the list's bar a Max and Value, recorded before any page work, against
    // which the apply is checked.
    for (int i = 1; i <= 30; ++i)
        list.AddItem("team " + std::to_string(i));
    const Currency maxBefore = list.VS().Max();
    const Currency valueBefore = list.VS().Value();
    host.Select({&list, &label});
    // Selecting the list with a label offers two tabs, the second being the bar page.
    EXPECT_EQ(host.TabCaptions(), (std::vector<std::string>{"Normal", "VScroll"}));
    PropertyPage& page = selectAndShow({&list, &label}, "propListBoxVScroll");
    // A load gave the bar the settings of a fresh settings object.
    EXPECT_EQ(page.Field("chkEnabled").State(), 1);
    EXPECT_EQ(page.Field("chkEnableWheel").State(), 1);
    EXPECT_EQ(page.Field("txtMouseInterval").Text(), "50");
    EXPECT_EQ(page.Field("txtLargeChange").Text(), "5");
    EXPECT_EQ(page.Field("txtScrollHeight").Text(), "25");
    // Min shows 1 and Max shows the bar's real Max, yet the Min, Max and Value typed below are
    // never written.
    EXPECT_EQ(page.Field("txtMin").Text(), "1");
    EXPECT_EQ(page.Field("txtMax").Text(), maxBefore.toString());
    clickBox(page, "chkEnableWheel");
    typeInto(page, "txtMouseInterval", "120");
    typeInto(page, "txtSmallChange", "2");
    typeInto(page, "txtLargeChange", "6");
    typeInto(page, "txtWheelChange", "4");
    typeInto(page, "txtScrollHeight", "30");
    typeInto(page, "txtMax", "999");
    typeInto(page, "txtMin", "7");
    typeInto(page, "txtValue", "8");
    // On failure the message shows the first entry of Failures, if there is one.
    EXPECT_TRUE(host.Apply()) << (host.Failures().empty() ? "" : host.Failures().front());
    EXPECT_FALSE(list.VS().EnableWheel());
    EXPECT_EQ(list.VS().MouseInterval(), 120);
    // The bar's repeat timer takes the new MouseInterval at once.
    EXPECT_EQ(list.VS().Timer1().interval(), 120);
    EXPECT_EQ(list.VS().SmallChange(), Currency::fromInteger(2));
    EXPECT_EQ(list.VS().LargeChange(), Currency::fromInteger(6));
    EXPECT_EQ(list.VS().WheelChange(), Currency::fromInteger(4));
    EXPECT_EQ(list.VS().ScrollHeight(), 30);
    // Max, Min and Value stay as before despite 999, 7 and 8 in the fields.
    EXPECT_EQ(list.VS().Max(), maxBefore);
    EXPECT_EQ(list.VS().Min(), Currency::fromInteger(1));
    EXPECT_EQ(list.VS().Value(), valueBefore);
    EXPECT_EQ(label.Caption(), "Caption");
    // A new load shows what the bar now holds.
    host.Select({&list});
    // selectAndShow after a fresh Select reloads the page from the bar, so the fields now carry
    // 120 and the cleared wheel box.
    PropertyPage& again = selectAndShow({&list}, "propListBoxVScroll");
    EXPECT_EQ(again.Field("txtMouseInterval").Text(), "120");
    EXPECT_EQ(again.Field("chkEnableWheel").State(), 0);
}

TEST_F(PagesTest, TheListBoxBarPageAppliesEnabledToTheBar)
{
    auto& list = place<qelListBox>("lstTeams", 20, 20, 200, 150);
    // The list decides its bar's Enabled from its items whenever it draws: held off here.
    list.setUnRefreshControl(true);
    PropertyPage& page = selectAndShow({&list}, "propListBoxVScroll");
    // The empty list left it disabled when it drew at the end of its load.
    ASSERT_EQ(page.Field("chkEnabled").State(), 0);
    // One click ticks the unticked box.
    clickBox(page, "chkEnabled");
    EXPECT_TRUE(host.Apply()) << (host.Failures().empty() ? "" : host.Failures().front());
    EXPECT_TRUE(list.VS().Enabled());
    // A successful Apply leaves the page no longer marked changed.
    EXPECT_FALSE(changed(page));
}

TEST_F(PagesTest, TheListBoxBarPageCannotLoadFromAControlWithoutVScroll)
{
    auto& list = place<qelListBox>("lstTeams", 20, 20, 200, 150);
    auto& label = place<qelLabel>("labOther", 240, 20, 100, 20);
    host.Select({&list});
    PropertyPage* page = host.PageNamed("propListBoxVScroll");
    ASSERT_NE(page, nullptr);
    // Kept so the test can show that a failed load leaves the fields untouched.
    const std::string before = page->Field("txtSmallChange").Text();
    BareSite site;
    // The selection puts a label, which has no VScroll, beside the list; the load throws PageError
    // instead of reading the list alone.
    site.selection = {&label, &list};
    page->Attach(site);
    EXPECT_THROW(page->LoadFromSelection(), PageError);
    EXPECT_EQ(page->Field("txtSmallChange").Text(), before);
    // Puts the page back on the host after the bare site.
    page->Attach(host);
}

TEST_F(PagesTest, ANewTrayControlShowsAnEmptyTipAndACheckedPreventBox)
{
    auto& tray = place<qelSysTray>("trayA", 20, 20, 30, 30);
    // initProperties gives the tray the values of a new control, which the page shows as an empty
    // tip and a ticked Check1.
    tray.initProperties();
    PropertyPage& page = selectAndShow({&tray}, "propSysTray");
    EXPECT_EQ(host.TabCaptions(), (std::vector<std::string>{"General"}));
    EXPECT_EQ(page.Field("txtCaption").Text(), "");
    EXPECT_EQ(page.Field("Check1").State(), 1);
}

TEST_F(PagesTest, ClearingPreventFromCrashAppliesToBothTrayControlsAndNothingElse)
{
    auto& a = place<qelSysTray>("trayA", 20, 20, 30, 30);
    auto& label = place<qelLabel>("labOther", 60, 20, 100, 20);
    auto& b = place<qelSysTray>("trayB", 200, 20, 30, 30);
    PropertyPage& page = selectAndShow({&a, &label, &b}, "propSysTray");
    // Selecting the same controls again must leave the page unmarked, which the assertion requires
    // before the click.
    host.Select({&a, &label, &b});
    ASSERT_FALSE(changed(page));
    clickBox(page, "Check1");
    EXPECT_TRUE(changed(page)); // the click alone marks the page
    typeInto(page, "txtCaption", "比赛进行中");
    EXPECT_TRUE(host.Apply());
    // Both trays take the cleared box and the non-ASCII tip text unchanged, while the label
    // between them keeps its Caption.
    for (qelSysTray* t : {&a, &b}) {
        EXPECT_FALSE(t->PreventFromCrash()) << t->name();
        EXPECT_EQ(t->BalloonTipString(), "比赛进行中") << t->name();
    }
    EXPECT_EQ(label.Caption(), "Caption");
}

} // namespace
} // namespace qel::testing
