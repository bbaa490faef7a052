/*
 * Tests of the list box control. Each test fills a list with addItems or AddItem, sets properties,
 * or drives the mouse and keyboard through the session, then checks one or more of: the list's
 * state, the events that take collects and joined renders, pixels of its drawn image, or files in
 * the scratch folder. Item positions count from 1, while Anchor counts from 0, as the shift-press
 * cases show with c.anchor - 1. The flags string has one character per item for its Selected flag,
 * and texts joins the item texts with commas. Presses land in 20-pixel rows starting at screen y
 * 100, and session.advance moves the clock so that separate presses never join into a double
 * click.
 */
#include "controls/extra/list_check_images.h"
#include "list_box_fixture.h"
#include "platform/system/file_system.h"
#include <cmath>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace qel::testing {
namespace {

using namespace plat::win;
using ItemRef = qelListBox::ItemRef;

// placeNew yields a control with the defaults checked first, while place yields one that reports
// Sorted -1 and is subclassed, so the two differ at least in Sorted.
TEST_F(ListBoxTest, DefaultsOfANewAndOfAStoredList)
{
    qelListBox& n = placeNew<qelListBox>("n", 400, 100, 200, 80);
    EXPECT_EQ(n.Sorted(), 0);
    EXPECT_EQ(n.ListIndex(), -1);
    EXPECT_EQ(n.TopIndex(), 1);
    EXPECT_TRUE(n.MultiSelect());
    EXPECT_TRUE(n.DisplayVScroll());
    EXPECT_EQ(n.IconSize(), 16);
    EXPECT_EQ(n.ListCount(), 0);
    qelListBox& s = place<qelListBox>("s", 400, 200, 200, 80);
    EXPECT_EQ(s.Sorted(), -1);
    EXPECT_TRUE(s.Subclassed());
}

// Ten items are added but only three rows show, so the bar is enabled. ItemBound is one past
// ListCount, and NewIndex is the position of the last item added. The bar's Max is the TopIndex
// that shows the last full page: 10 - 3 + 1 = 8.
TEST_F(ListBoxTest, VisibleCountAndTheBar)
{
    addItems(10);
    EXPECT_EQ(list->VisibleCount(), 3);
    EXPECT_TRUE(list->VS().Enabled());
    EXPECT_EQ(list->ListCount(), 10);
    EXPECT_EQ(list->ItemBound(), 11);
    EXPECT_EQ(list->NewIndex(), 10);
    // The bar ends where items 8 to 10 fill the list.
    EXPECT_EQ(list->VS().Max(), plat::forms::Currency::fromInteger(8));
}

// The list's ForeColor and SelColor at the moment of adding are copied into the item. After
// ForeColor goes to 0, item 1 keeps 0x0000FF and only the later item 2 takes 0. List on a position
// past the end, here 3 of 2, returns an empty string.
TEST_F(ListBoxTest, AddItemWithTextTakesTheListsLook)
{
    list->setForeColor(0x0000FF);
    list->setSelColor(0x00FF00);
    list->AddItem("apple", nullptr, "k1");
    ItemRef it = list->Item(1);
    ASSERT_TRUE(it);
    EXPECT_EQ(it->Text(), "apple");
    EXPECT_EQ(it->Key(), "k1");
    EXPECT_EQ(it->ForeColor(), 0x0000FFu);
    EXPECT_EQ(it->SelColor(), 0x00FF00u);
    EXPECT_GT(it->Height(), 50);
    list->setForeColor(0);
    EXPECT_EQ(list->Item(1)->ForeColor(), 0x0000FFu);
    list->AddItem("pear");
    EXPECT_EQ(list->Item(2)->ForeColor(), 0u);
    EXPECT_EQ(list->List(3), "");
    list->setList(1, "Apple");
    EXPECT_EQ(list->List(1), "Apple");
}

// Inserting "first" at position 1 shifts every item down with its flags. Item1's check mark moves
// to position 2 and item3's selection to 4, so flags reads 0001.
TEST_F(ListBoxTest, AnInsertedItemPushesTheFlagsDownWithTheirItems)
{
    addItems(3);
    list->setChecked(1, true);
    list->setSelected(3, true);
    list->AddItem("first", nullptr, "", 1);
    EXPECT_EQ(texts(), "first,item1,item2,item3");
    EXPECT_FALSE(list->Item(1)->Checked());
    EXPECT_TRUE(list->Item(2)->Checked());
    EXPECT_TRUE(list->Item(4)->Selected());
    EXPECT_EQ(flags(), "0001");
    // A given item brings its own flags to the place it is inserted at, and they count.
    auto marked = std::make_shared<qelListItem>();
    marked->setText("marked");
    marked->setSelected(true);
    list->AddItem("", marked, "", 2);
    EXPECT_EQ(texts(), "first,marked,item1,item2,item3");
    EXPECT_EQ(flags(), "01001");
    EXPECT_EQ(list->SelCount(), 2);
    EXPECT_TRUE(list->RemoveItem(2));
    EXPECT_EQ(list->SelCount(), 1);
    EXPECT_EQ(flags(), "0001");
}

// After SelectAll and UnSelectAll(false) nothing is selected, so inverting with only item 2
// selected gives 4, and inverting again gives 1. CheckAll then unchecking item 4 leaves four
// checks. Removing item 2 drops the only selection and one check, leaving 3, and the old item4,
// now at position 3, is still unchecked.
TEST_F(ListBoxTest, RemovingMovesTheFlagsWithTheItems)
{
    addItems(5);
    list->SelectAll();
    list->UnSelectAll(false);
    list->setSelected(2, true);
    list->InvertSelection();
    EXPECT_EQ(list->SelCount(), 4);
    list->InvertSelection();
    EXPECT_EQ(list->SelCount(), 1);
    list->CheckAll();
    list->setChecked(4, false);
    EXPECT_TRUE(list->RemoveItem(2));
    EXPECT_EQ(list->SelCount(), 0);
    EXPECT_EQ(flags(), "0000");
    EXPECT_EQ(texts(), "item1,item3,item4,item5");
    EXPECT_TRUE(list->Checked(2));
    EXPECT_FALSE(list->Checked(3)); // item4 took its cleared check mark along
    EXPECT_EQ(list->CheckCount(), 3); // the counter follows the Checked Let too
}

// 9 and 5 lie past the last of four items, and 0 and -1 lie before the first. Each returns false
// with count and bound unchanged. The save that follows shows the four texts joined by CR LF with
// none after the last, and a new item still goes to position 5.
TEST_F(ListBoxTest, RemovingOutsideTheListChangesNothingAndSaysSo)
{
    addItems(4);
    for (int32_t bad : {9, 5, 0, -1}) {
        EXPECT_FALSE(list->RemoveItem(bad)) << bad;
        EXPECT_EQ(list->ListCount(), 4) << bad;
        EXPECT_EQ(list->ItemBound(), 5) << bad;
    }
    const fs::path f = scratch / "kept.txt";
    EXPECT_TRUE(list->SaveToFile(f.string()));
    EXPECT_EQ(fileBytes(f), "item1\r\nitem2\r\nitem3\r\nitem4");
    list->AddItem("item5");
    EXPECT_EQ(list->List(5), "item5");
    EXPECT_EQ(list->ListCount(), 5);
}

// Ascending, Apple comes before apple; descending, it comes after. Each item carries its flags:
// pear's selection shows at 4 and then at 1, and apple's check at 2 and then at 3.
TEST_F(ListBoxTest, SortingTakesTheFlagsAlongWithTheItems)
{
    for (const char* t : {"pear", "Apple", "apple", "banana"})
        list->AddItem(t);
    list->setSelected(1, true); // pear
    list->setChecked(3, true);  // apple
    list->SortItems(0);
    EXPECT_EQ(texts(), "Apple,apple,banana,pear");
    EXPECT_EQ(flags(), "0001");
    EXPECT_TRUE(list->Checked(2));
    EXPECT_FALSE(list->Checked(3));
    list->SortItems(1);
    EXPECT_EQ(texts(), "pear,banana,apple,Apple");
    EXPECT_EQ(flags(), "1000");
    EXPECT_TRUE(list->Checked(3));
    // What is drawn as selected is pear's row.
    EXPECT_EQ(imagePixel(list->hwnd(), 100, 10), 0xFFDDBCu);
}

// Clear empties the items and resets CheckCount but leaves TopIndex at 5, even with no items to
// show. Checked on a position that no longer exists reads false.
TEST_F(ListBoxTest, ClearKeepsTopIndex)
{
    addItems(10);
    list->setTopIndex(5);
    list->CheckAll();
    EXPECT_EQ(list->CheckCount(), 10);
    list->Clear();
    EXPECT_EQ(list->ListCount(), 0);
    EXPECT_EQ(list->CheckCount(), 0);
    EXPECT_EQ(list->TopIndex(), 5);
    EXPECT_FALSE(list->Checked(1));
}

// A plain press on row 2 selects only item 2, makes it ListIndex and sets Anchor to 1, its
// zero-based place. A press on row 4, below the three items, raises only MouseDown, sets ListIndex
// to 0 and clears the selection.
TEST_F(ListBoxTest, PressesSelect)
{
    addItems(3);
    take();
    pressItem(2);
    EXPECT_EQ(joined(take()), "MouseDown 1, ItemClick item2");
    EXPECT_EQ(list->ListIndex(), 2);
    EXPECT_EQ(flags(), "010");
    EXPECT_EQ(list->Anchor(), 1);
    pressItem(4); // below the last item
    EXPECT_EQ(joined(take()), "MouseDown 1") << "no item there, no item event";
    EXPECT_EQ(list->ListIndex(), 0);
    EXPECT_EQ(flags(), "000");
}

// SelectAll disregards MultiSelect being off and selects all three items; a single press then
// leaves only the pressed item selected.
TEST_F(ListBoxTest, SelectAllThenAClickInSingleSelection)
{
    addItems(3);
    list->setMultiSelect(false);
    list->SelectAll();
    EXPECT_EQ(list->SelCount(), 3);
    pressItem(1);
    EXPECT_EQ(list->SelCount(), 1);
    EXPECT_EQ(flags(), "100");
}

// A shift press selects from the anchor to the pressed item and keeps the anchor. A ctrl press
// toggles only the pressed item: pressing 1 adds it and pressing 2 removes it, while Anchor stays
// at 1, that is item 2, throughout.
TEST_F(ListBoxTest, ShiftAndCtrlPresses)
{
    addItems(3);
    pressItem(2); // the anchor: item 2
    session.keyDown(VK_SHIFT);
    pressItem(3); // below the anchor: 2 to 3
    EXPECT_EQ(flags(), "011");
    EXPECT_EQ(list->Anchor(), 1);
    session.keyUp(VK_SHIFT);
    pressItem(2);
    session.keyDown(VK_SHIFT);
    pressItem(2); // the anchor itself: only the anchor
    EXPECT_EQ(flags(), "010");
    session.keyUp(VK_SHIFT);
    session.keyDown(VK_CONTROL);
    pressItem(1); // only that item, the anchor stays
    EXPECT_EQ(flags(), "110");
    pressItem(2);
    EXPECT_EQ(flags(), "100");
    EXPECT_EQ(list->Anchor(), 1);
    session.keyUp(VK_CONTROL);
}

// Each case starts with a plain press on the anchor, which replaces the previous case's selection,
// then makes its shift presses. In case {2, {3, 1}}, shift on 3 selects 2 to 3 and shift on 1 adds
// 1 to 2, giving 1110 with the anchor still at item 2.
TEST_F(ListBoxTest, ShiftPressesSelectFromTheAnchorToThePressedItem)
{
    struct Case {
        int anchor;
        std::vector<int> shiftPresses;
        const char* selected;
    };
    const Case cases[] = {
        {1, {3}, "1110"},
        {3, {1}, "1110"},
        {2, {2}, "0100"},
        {1, {4}, "1111"},
        {4, {2}, "0111"},
        // The anchor stays where the plain press put it; each range adds to the selection.
        {2, {3, 1}, "1110"},
        {2, {4, 4}, "0111"},
        {3, {4, 1}, "1111"},
    };
    addItems(4);
    for (const Case& c : cases) {
        std::string label = "anchor " + std::to_string(c.anchor) + ", shift on";
        for (int h : c.shiftPresses)
            label += " " + std::to_string(h);
        pressItem(c.anchor);
        session.keyDown(VK_SHIFT);
        for (int h : c.shiftPresses)
            pressItem(h);
        session.keyUp(VK_SHIFT);
        EXPECT_EQ(flags(), c.selected) << label;
        EXPECT_EQ(list->Anchor(), c.anchor - 1) << label;
    }
}

// In the check-box style, a press 5 pixels into a row toggles its check with any button, here the
// right one first, raising ItemChek or ItemUnCheck before ItemClick. Hovering at y 135, in row 2,
// moves ListIndex to 2 without a press, and moving on to row 1 changes how row 2's check box is
// drawn.
TEST_F(ListBoxTest, CheckBoxPressesWithAnyButtonAndHotTracking)
{
    addItems(3);
    list->setStyleCheckBox(true);
    take();
    pressItem(1, 5, 2);
    EXPECT_TRUE(list->Checked(1));
    EXPECT_EQ(joined(take()), "MouseDown 2, ItemChek item1, ItemClick item1");
    pressItem(1, 5);
    EXPECT_FALSE(list->Checked(1));
    EXPECT_EQ(joined(take()), "MouseDown 1, ItemUnCheck item1, ItemClick item1");
    session.mouseMove(150, 135);
    session.settle();
    EXPECT_EQ(list->ListIndex(), 2);
    // The check box of the current item shows the current look.
    const Color current = imagePixel(list->hwnd(), 5, 24);
    session.mouseMove(150, 112);
    session.settle();
    EXPECT_NE(imagePixel(list->hwnd(), 5, 24), current);
}

// A wheel turn over the list itself, not its bar, raises MouseWheel and leaves TopIndex at 1; the
// scrolling tests show the same turn over the bar does scroll.
TEST_F(ListBoxTest, TheWheelOnlyReports)
{
    addItems(10);
    take();
    session.mouseMove(150, 120);
    session.wheel(150, 120, -120);
    session.settle();
    EXPECT_EQ(joined(take()), "MouseWheel 1");
    EXPECT_EQ(list->TopIndex(), 1);
}

// Two clicks at the same place with no advance between them make a double click on row 2: one
// MouseDown and ItemClick, then ItemDblClick.
TEST_F(ListBoxTest, ADoubleClickRaisesItemDblClick)
{
    addItems(3);
    take();
    session.mouseMove(150, 130);
    session.click(150, 130);
    session.click(150, 130);
    session.settle();
    EXPECT_EQ(joined(take()), "MouseDown 1, ItemClick item2, ItemDblClick item2");
}

// The bar is 17 pixels wide and ends at x 300. A click 5 pixels above its bottom hits the down
// arrow, which steps TopIndex from 1 to 2 and sets the bar's Currency value to match.
TEST_F(ListBoxTest, TheBarScrollsTheList)
{
    addItems(10);
    const plat::gfx::Rect bar = GetScreenRect(list->VS().hwnd());
    EXPECT_EQ(bar.width(), 17);
    EXPECT_EQ(bar.right, 300);
    session.mouseMove(bar.left + 8, bar.bottom - 5);
    session.click(bar.left + 8, bar.bottom - 5);
    session.settle();
    EXPECT_EQ(list->TopIndex(), 2);
    EXPECT_EQ(list->VS().Value(), plat::forms::Currency::fromInteger(2));
}

// The sampled points are (0, 0) on the border, y 30 inside row 2 and y 10 inside row 1 (rows are
// 20 pixels high), and y 21, one pixel into row 2, where the selection frame is drawn.
TEST_F(ListBoxTest, DrawingOfSelectionAndBorder)
{
    addItems(3);
    list->setSelected(2, true);
    list->Refresh();
    EXPECT_EQ(imagePixel(list->hwnd(), 0, 0), 0xC56A31u);
    EXPECT_EQ(imagePixel(list->hwnd(), 100, 30), 0xFFDDBCu); // item 2's fill
    EXPECT_EQ(imagePixel(list->hwnd(), 100, 10), 0xFFFFFFu); // item 1 is not selected
    EXPECT_EQ(imagePixel(list->hwnd(), 100, 21), 0xFA8919u); // the selection frame
}

// SortItems(2) leaves the order as added, while setSorted(0) sorts at once. Order goes by
// character code, so capitals come before lower case, and with AcceptAutoSort the added "Zebra"
// lands between "Apple" and "apple".
TEST_F(ListBoxTest, SortingEntryPoints)
{
    for (const char* t : {"pear", "Apple", "apple", "banana"})
        list->AddItem(t);
    list->SortItems(2);
    EXPECT_EQ(texts(), "pear,Apple,apple,banana");
    list->SortItems(0);
    EXPECT_EQ(texts(), "Apple,apple,banana,pear");
    list->SortItems(1);
    EXPECT_EQ(texts(), "pear,banana,apple,Apple");
    list->setSorted(0);
    EXPECT_EQ(texts(), "Apple,apple,banana,pear");
    list->setAcceptAutoSort(true);
    list->AddItem("Zebra");
    EXPECT_EQ(texts(), "Apple,Zebra,apple,banana,pear");
}

// FillByFile splits on CR LF only, so a trailing CR LF gives a last empty item and a lone CR stays
// inside a text; because it appends, the list is cleared before each fill. SaveToFile joins with
// CR LF, writes nothing after the last text, and truncates the longer old content. An empty list
// saves an empty file, and filling from that empty file or from a missing one adds no item.
TEST_F(ListBoxTest, TextFileRoundTrips)
{
    const fs::path f = scratch / "list.txt";
    std::ofstream(f, std::ios::binary) << "a\r\nb\r\n";
    list->FillByFile(f.string());
    EXPECT_EQ(texts(), "a,b,");
    list->Clear();
    list->AddItem("a");
    list->AddItem("b");
    std::ofstream(f, std::ios::binary) << "a much longer old content\r\n";
    list->SaveToFile(f.string());
    EXPECT_EQ(fileBytes(f), "a\r\nb");
    list->Clear();
    list->FillByFile(f.string());
    EXPECT_EQ(texts(), "a,b");
    list->Clear();
    list->SaveToFile(f.string());
    EXPECT_EQ(fileBytes(f), "");
    list->FillByFile(f.string());
    list->FillByFile((scratch / "missing.txt").string());
    EXPECT_EQ(list->ListCount(), 0);
    // The text is saved as the code-page bytes checked below rather than as its UTF-8 bytes, with
    // its lone CR kept.
    list->AddItem("中文 a\rb");
    list->SaveToFile(f.string());
    EXPECT_EQ(fileBytes(f), "\xD6\xD0\xCE\xC4 a\rb");
    // Chinese text in the ANSI code page, lines ended by CR LF, reads back as it was written.
    list->Clear();
    std::ofstream(f, std::ios::binary) << "\xD6\xD0\xCE\xC4 a\rb\r\n\xB1\xC8\xC8\xFC\r\nend";
    list->FillByFile(f.string());
    EXPECT_EQ(texts(), "中文 a\rb,比赛,end");
    EXPECT_TRUE(list->SaveToFile(f.string()));
    EXPECT_EQ(fileBytes(f), "\xD6\xD0\xCE\xC4 a\rb\r\n\xB1\xC8\xC8\xFC\r\nend");
}

// A path in a folder that does not exist makes SaveToFile return false and create nothing; the
// same list then saves into the scratch folder itself.
TEST_F(ListBoxTest, SavingIntoAMissingFolderReportsFailure)
{
    list->AddItem("a");
    const fs::path f = scratch / "missing" / "list.txt";
    EXPECT_FALSE(list->SaveToFile(f.string()));
    EXPECT_FALSE(fs::exists(f));
    EXPECT_TRUE(list->SaveToFile((scratch / "list.txt").string()));
}

// Each path is something other than a readable regular file: a FIFO with no writer blocks an open
// for reading, and the two devices never reach an end. FillByFile must return false for every one,
// and since it appends, texts staying "kept" shows nothing was added.
TEST_F(ListBoxTest, FillingFromWhatIsNoReadableRegularFileAddsNothingAndSaysSo)
{
    // None of these may be waited on or read without end.
    struct Case {
        const char* name;
        std::function<fs::path()> prepare; // the path given to FillByFile
    };
    const std::vector<Case> cases = {
        {"a pipe without a writer", [&] { ::mkfifo((scratch / "pipe").c_str(), 0666); return scratch / "pipe"; }},
        {"a link to a pipe", [&] { ::mkfifo((scratch / "pipe2").c_str(), 0666); fs::create_symlink("pipe2", scratch / "l"); return scratch / "l"; }},
        {"/dev/zero", [] { return fs::path("/dev/zero"); }},
        {"/dev/urandom", [] { return fs::path("/dev/urandom"); }},
        {"a folder", [&] { fs::create_directory(scratch / "dir"); return scratch / "dir"; }},
        {"a missing file", [&] { return scratch / "missing.txt"; }},
    };
    list->AddItem("kept");
    for (const Case& c : cases) {
        EXPECT_FALSE(list->FillByFile(c.prepare().string())) << c.name;
        EXPECT_EQ(texts(), "kept") << c.name;
    }
}

// A regular file is read whole, however large, and its texts are text a layout can hold.
TEST_F(ListBoxTest, FillingFromARegularFileReadsItWhole)
{
    // The first case is seventeen texts of 1 MiB, each a run of one letter, joined by CR LF, so
    // more than 16 MiB are read. The second is bytes that form no character, each of which comes
    // back as one U+FFFD. nlohmann::json's dump throws on text that is not valid UTF-8, so
    // EXPECT_NO_THROW checks that every text the list holds is UTF-8.
    constexpr size_t MiB = size_t(1) << 20;
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> texts;
    };
    std::string linesBytes;
    std::vector<std::string> lineTexts;
    for (int i = 0; i < 17; ++i) {
        lineTexts.push_back(std::string(MiB, char('a' + i)));
        linesBytes += (i ? "\r\n" : "") + lineTexts.back();
    }
    const Case cases[] = {
        {"17 texts of 1 MiB each, more than the 16 MiB once read", linesBytes, lineTexts},
        {"bytes without a character", "a\xFF\r\n\xFF\xFE.txt\r\n\xC0", {"a\uFFFD", "\uFFFD\uFFFD.txt", "\uFFFD"}},
    };
    const fs::path f = scratch / "list.txt";
    for (const Case& c : cases) {
        list->Clear();
        std::ofstream(f, std::ios::binary | std::ios::trunc) << c.bytes;
        EXPECT_TRUE(list->FillByFile(f.string())) << c.name;
        ASSERT_EQ(list->ListCount(), int32_t(c.texts.size())) << c.name;
        for (int i = 1; i <= list->ListCount(); ++i) {
            const std::string& text = list->Item(i)->Text();
            // Comparing with == inside EXPECT_TRUE keeps a failure from printing both megabyte
            // texts, as EXPECT_EQ would.
            EXPECT_TRUE(text == c.texts[size_t(i - 1)]) << c.name << ": text " << i;
            EXPECT_NO_THROW(nlohmann::json(text).dump()) << c.name << ": text " << i;
        }
    }
}

// With UnRefreshControl on, FillByFile adds the items without drawing, since the first row's pixel
// stays as before, and leaves the setting on. With it off, a second fill appends a and b again and
// leaves the setting off.
TEST_F(ListBoxTest, FillingFromAFileKeepsTheHostsUnRefreshControl)
{
    const fs::path f = scratch / "list.txt";
    std::ofstream(f, std::ios::binary) << "a\r\nb";
    const Color before = imagePixel(list->hwnd(), 100, 10);
    list->setUnRefreshControl(true);
    list->FillByFile(f.string());
    EXPECT_TRUE(list->UnRefreshControl());
    EXPECT_EQ(texts(), "a,b");
    EXPECT_EQ(imagePixel(list->hwnd(), 100, 10), before); // nothing drawn
    list->setUnRefreshControl(false);
    list->FillByFile(f.string());
    EXPECT_FALSE(list->UnRefreshControl());
    EXPECT_EQ(texts(), "a,b,a,b");
}

TEST_F(ListBoxTest, FillingFromAFileWithAutoSortSortsOnceAtTheEnd)
{
    // The quicksort is not stable: equal texts end in an order that depends on how often and
    // from which order it ran, which the items' Index (their number when added) shows.
    const char* lines = "b\r\na\r\nb\r\na\r\nc\r\na\r\nb\r\na";
    const fs::path f = scratch / "list.txt";
    std::ofstream(f, std::ios::binary) << lines;
    // Each item is rendered as its text followed by its Index, so two lists with the same texts
    // differ when equal texts sit in a different order.
    auto indexes = [](qelListBox& l) {
        std::string s;
        for (int i = 1; i <= l.ListCount(); ++i)
            s += l.List(i) + std::to_string(l.Item(i)->Index()) + " ";
        return s;
    };
    // Sorting once, after all lines are in.
    qelListBox& once = place<qelListBox>("once", 400, 100, 200, 80);
    once.setSorted(0);
    once.FillByFile(f.string());
    once.SortItems(0);
    // Sorting after every added item, as AddItem with AcceptAutoSort does.
    qelListBox& every = place<qelListBox>("every", 400, 200, 200, 80);
    every.setSorted(0);
    every.setAcceptAutoSort(true);
    for (const char* t : {"b", "a", "b", "a", "c", "a", "b", "a"})
        every.AddItem(t);
    // This guard makes sure the eight lines give different orders for one sort and for a sort
    // after each add; otherwise the final check could not tell the two behaviours apart.
    ASSERT_NE(indexes(once), indexes(every)) << "the lines must tell one sort from many";

    list->setSorted(0);
    list->setAcceptAutoSort(true);
    // With AcceptAutoSort on, FillByFile must sort once after the last line, so the result matches
    // once rather than every.
    list->FillByFile(f.string());
    EXPECT_EQ(texts(), "a,a,a,a,b,b,b,c");
    EXPECT_EQ(indexes(*list), indexes(once));
}

// In ListType 1 the list shows the folder's files sorted by character code, README first.
// tagString2 holds each item's icon key: the lower-cased extension, so a.txt and b.TXT share
// "txt"; the full path for prog.exe; and ":no ext" for a name without an extension. Each key ends
// in a number that goes from 1 to 3 when IconSize goes from 16 to 32, and three keys are cached
// for the four files.
TEST_F(ListBoxTest, FileModeListsTheFolderWithIcons)
{
    for (const char* name : {"a.txt", "b.TXT", "prog.exe", "README"})
        std::ofstream(scratch / name) << "x";
    list->setPath(scratch.string());
    list->setListType(1);
    std::string shown;
    for (int i = 1; i <= list->ListCount(); ++i)
        shown += (i > 1 ? "," : "") + list->Item(i)->Text();
    EXPECT_EQ(shown, "README,a.txt,b.TXT,prog.exe");
    EXPECT_EQ(list->Item(2)->tagString2, "txt:1");
    EXPECT_EQ(list->Item(3)->tagString2, "txt:1");
    EXPECT_EQ(list->Item(4)->tagString2, (scratch / "prog.exe").string() + ":1");
    EXPECT_EQ(list->Item(1)->tagString2, ":no ext:1");
    EXPECT_EQ(list->CachedIconKeys().size(), 3u);
    // A change of the list's look re-reads the folder.
    std::ofstream(scratch / "c.txt") << "x";
    // A ForeColor change re-reads the folder, so c.txt, written after the first listing, brings
    // the count to 5; IconSize 32 then makes each row 500 twips.
    list->setForeColor(0x123456);
    EXPECT_EQ(list->ListCount(), 5);
    list->setIconSize(32);
    EXPECT_EQ(list->Item(1)->Height(), 500);
    EXPECT_EQ(list->Item(1)->tagString2, ":no ext:3");
}

// Each path is a FIFO, a device, a plain file or nothing at all; for list types 1 and 2 the list
// must end empty without blocking on any of them.
TEST_F(ListBoxTest, FileModeOnWhatIsNoFolderListsNothing)
{
    // Never waited on or read: a pipe, a device or a file given as the folder.
    ::mkfifo((scratch / "pipe").c_str(), 0666);
    std::ofstream(scratch / "file.txt") << "x";
    const std::string paths[] = {(scratch / "pipe").string(), "/dev/zero", (scratch / "file.txt").string(), (scratch / "missing").string()};
    for (const int32_t listType : {1, 2}) {
        for (const std::string& path : paths) {
            list->setPath(path);
            list->setListType(listType);
            EXPECT_EQ(list->ListCount(), 0) << "ListType " << listType << ", " << path;
        }
    }
}

// The path ends in a slash. ListType 2 lists only folders, so x.dat is left out, and with
// DisplayEntirePath the full path shows with a single slash before Sub. ListType 3 shows "/" as
// its first item.
TEST_F(ListBoxTest, FileModeWithoutIconsShowsNamesOrPaths)
{
    std::ofstream(scratch / "x.dat") << "x";
    fs::create_directory(scratch / "Sub");
    list->setPath(scratch.string() + "/");
    list->setDisplayFileIcons(false);
    list->setListType(2);
    EXPECT_EQ(texts(), "Sub");
    list->setDisplayEntirePath(true);
    EXPECT_EQ(texts(), (scratch / "Sub").string());
    list->setListType(3);
    EXPECT_EQ(list->List(1), "/");
}

// On a plain list each file-mode setting is stored, as the IconSize and Path read-backs show, yet
// the items, their selection and the drawn selected row stay. Turning ListType to 1 then lists
// a.txt by its full path, since DisplayEntirePath is on and DisplayFileIcons off, and ListType 0
// empties the list again.
TEST_F(ListBoxTest, FileModeSettingsOnAPlainListKeepItsItems)
{
    const std::vector<std::pair<const char*, std::function<void()>>> settings = {
        {"IconSize", [this] { list->setIconSize(32); }},
        {"Path", [this] { list->setPath(scratch.string()); }},
        {"ShowHiddenFiles", [this] { list->setShowHiddenFiles(false); }},
        {"ShowSystemFiles", [this] { list->setShowSystemFiles(false); }},
        {"ShowReadOnlyFiles", [this] { list->setShowReadOnlyFiles(false); }},
        {"DisplayFileIcons", [this] { list->setDisplayFileIcons(false); }},
        {"DisplayEntirePath", [this] { list->setDisplayEntirePath(true); }},
    };
    std::ofstream(scratch / "a.txt") << "x";
    addItems(3);
    list->setSelected(1, true);
    list->Refresh();
    for (const auto& [name, set] : settings) {
        set();
        EXPECT_EQ(texts(), "item1,item2,item3") << name;
        EXPECT_TRUE(list->Selected(1)) << name;
        EXPECT_EQ(imagePixel(list->hwnd(), 100, 10), 0xFFDDBCu) << name;
    }
    EXPECT_EQ(list->IconSize(), 32);
    EXPECT_EQ(list->Path(), scratch.string());
    // Turning file mode on lists the folder; back to a plain list takes the listing away.
    list->setListType(1);
    EXPECT_EQ(texts(), (scratch / "a.txt").string());
    list->setListType(0);
    EXPECT_EQ(list->ListCount(), 0);
}

// A height of 300 twips asked for by move becomes 800.
TEST_F(ListBoxTest, HeightIsAtLeast800Twips)
{
    list->move(list->left(), list->top(), 3000, 300);
    EXPECT_EQ(list->height(), 800);
}

// With the bag told to keep defaults, its keys pin both the set of properties written and their
// order, spelled exactly as listed.
TEST_F(ListBoxTest, SavingWritesTheKeysInTheirOrder)
{
    PropertyBag bag;
    bag.setKeepDefaults(true);
    list->writeProperties(bag);
    const std::vector<std::string> keys = bag.keys();
    EXPECT_EQ(joined(keys), "font, backcolor, bordercolor, displayborder, enabled, forecolor, multiselect, sorted, stylecheckbox, "
                            "unrefreshcontrol, listindex, displayvscroll, alignment, selcolor, fullrowselect, borderselcolor, "
                            "topindex, usedefautitemsettings, acceptautosort, listtype, path, displayfileicons, displayentirepath, "
                            "iconsize, showhiddenfiles, showreadonlyfiles, showsystemfiles");
}

// The host's collection holds zz, an empty position and xx. Each walk must keep three positions
// with the empty one last: sorting, drawing, the style change, a press, SelectAll, and setItem
// emptying position 3. Sorted 1 orders descending, so zz, xx and the empty position remain; texts
// shows this with a trailing comma, and SaveToFile as an empty last line after CR LF.
TEST_F(ListBoxTest, EmptyPositionsInTheItemsAreSortedLastAndSkippedEverywhere)
{
    // The host hands the list a collection that holds an empty position; every walk over the
    // items copes with it.
    for (const char* t : {"m", "n", "o"})
        list->AddItem(t);
    auto items = std::make_shared<clsFastCollection>();
    for (const char* t : {"zz", "", "xx"}) {
        ItemRef it;
        if (*t) {
            it = std::make_shared<qelListItem>();
            it->setText(t);
            it->setHeight(300);
        }
        items->Add(it);
    }
    list->setListItems(items);
    const std::vector<std::pair<const char*, std::function<void()>>> walks = {
        {"SortItems 0", [this] { list->SortItems(0); }},
        {"Sorted 1", [this] { list->setSorted(1); }},
        {"Refresh", [this] { list->Refresh(); }},
        {"StyleCheckBox", [this] { list->setStyleCheckBox(true); }},
        {"press", [this] { pressItem(3, 5); }},
        {"SelectAll", [this] { list->SelectAll(); }},
        {"setItem", [this] { list->setItem(3, nullptr); }},
    };
    for (const auto& [name, walk] : walks) {
        walk();
        EXPECT_EQ(list->ListItems()->Count(), 3) << name;
        EXPECT_FALSE(list->ListItems()->Item(3)) << name << ": the empty position stays last";
    }
    EXPECT_EQ(texts(), "zz,xx,");
    const fs::path f = scratch / "saved.txt";
    EXPECT_TRUE(list->SaveToFile(f.string()));
    EXPECT_EQ(fileBytes(f), "zz\r\nxx\r\n");
    // An empty first position takes no room: the next item shows at the top with its box.
    auto first = std::make_shared<clsFastCollection>();
    // With the first position empty, zz is drawn in row 1 with its check box frame at (2, 9),
    // matching a pixel of ListCheckImage(0), and a press on row 1 reports zz.
    first->Add(nullptr);
    first->Add(items->Item(1));
    list->setListItems(first);
    EXPECT_EQ(imagePixel(list->hwnd(), 2, 9), ListCheckImage(0).colorAt(0, 6)) << "the box's frame";
    take();
    pressItem(1);
    EXPECT_EQ(joined(take()), "MouseDown 1, ItemClick zz");
}

// Each case reorders xx and zz, then checks List(1), the first row's pixel against that item's own
// BackColor, and what a press on row 1 reports. UnSelectAll(true) redraws after each case, so a
// stale image left from one reorder cannot pass the next case's pixel check.
TEST_F(ListBoxTest, TheNewOrderIsDrawnAndPressedWhereItShows)
{
    // Each item's own background tells on screen which item a row shows.
    struct Case {
        const char* name;
        std::function<void()> reorder;
        const char* first;
    };
    const std::vector<Case> cases = {
        {"Sorted 1", [this] { list->setSorted(1); }, "zz"},
        {"Sorted 0", [this] { list->setSorted(0); }, "xx"},
        {"SortItems 1", [this] { list->SortItems(1); }, "zz"},
        {"AcceptAutoSort after a Sorted Let that drew", [this] { list->setSorted(0); list->setAcceptAutoSort(true); }, "xx"},
        {"ListItems", [this] {
             auto items = std::make_shared<clsFastCollection>();
             items->Add(list->ListItems()->Item(2));
             items->Add(list->ListItems()->Item(1));
             list->setListItems(items);
         }, "zz"},
    };
    const std::map<std::string, uint32_t> backs = {{"xx", 0x0000FF}, {"zz", 0x00FF00}};
    for (const char* t : {"xx", "zz"}) {
        auto it = std::make_shared<qelListItem>();
        it->setText(t);
        it->setHeight(300);
        it->setBackColor(backs.at(t));
        list->AddItem("", it);
    }
    // Sorted 0 puts xx first before the cases start, so the first case, Sorted 1, must move zz to
    // the top.
    list->setSorted(0);
    for (const Case& c : cases) {
        c.reorder();
        EXPECT_EQ(list->List(1), c.first) << c.name;
        EXPECT_EQ(imagePixel(list->hwnd(), 100, 10), backs.at(c.first)) << c.name;
        take();
        pressItem(1);
        EXPECT_EQ(joined(take()), std::string("MouseDown 1, ItemClick ") + c.first) << c.name;
        list->UnSelectAll(true); // drawn now: what the next reorder shows is its own drawing
    }
}

// The steps run in order on five items in the check-box style, so each count follows from the one
// before. Ctrl-press 3 removes item 3 from the 2-to-4 range, leaving 2; RemoveItem 5 takes away
// one selection and one check; InvertChecks on the four left, with only item 1 checked, leaves 3
// checked.
TEST_F(ListBoxTest, SelCountAndCheckCountCountWhateverChangedTheFlags)
{
    struct Step {
        const char* name;
        std::function<void()> act;
        int32_t selCount;
        int32_t checkCount;
    };
    const std::vector<Step> steps = {
        {"press 2", [this] { pressItem(2); }, 1, 0},
        {"shift-press 4", [this] { session.keyDown(VK_SHIFT); pressItem(4); session.keyUp(VK_SHIFT); }, 3, 0},
        {"ctrl-press 3", [this] { session.keyDown(VK_CONTROL); pressItem(3); session.keyUp(VK_CONTROL); }, 2, 0},
        {"check box of 1", [this] { pressItem(1, 5); }, 1, 1},
        {"check box of 3", [this] { pressItem(3, 5); }, 1, 2},
        {"check box of 3 again", [this] { pressItem(3, 5); }, 1, 1},
        {"Selected Let", [this] { list->setSelected(5, true); }, 2, 1},
        {"Checked Let", [this] { list->setChecked(5, true); }, 2, 2},
        {"RemoveItem 5", [this] { list->RemoveItem(5); }, 1, 1},
        {"InvertChecks", [this] { list->InvertChecks(); }, 1, 3},
        {"single-selection press 2", [this] { list->setMultiSelect(false); pressItem(2); }, 1, 3},
        {"Clear", [this] { list->Clear(); }, 0, 0},
    };
    addItems(5);
    list->setStyleCheckBox(true);
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(list->SelCount(), s.selCount) << s.name;
        EXPECT_EQ(list->CheckCount(), s.checkCount) << s.name;
    }
}

// With only two items, row 3 is empty. No press there may raise item events or check anything: not
// at x 5 on the check box column nor at x 50, with any button, single or double. The session's
// middle button, 3, is reported as MouseDown 4, and a last press on item 2's box still checks it.
TEST_F(ListBoxTest, PressesBelowTheLastItemRaiseNoItemEvents)
{
    addItems(2);
    list->setStyleCheckBox(true);
    struct Case {
        int x;
        int button; // of the session: 1 left, 2 right, 3 middle
        bool doubleClick;
        const char* events;
    };
    const Case cases[] = {
        {5, 1, false, "MouseDown 1"}, {5, 2, false, "MouseDown 2"}, {50, 1, false, "MouseDown 1"}, {50, 3, false, "MouseDown 4"},
        {50, 1, true, "MouseDown 1"}, {5, 1, true, "MouseDown 1"}, {50, 2, true, "MouseDown 2"}, {50, 3, true, "MouseDown 4"},
    };
    for (const Case& c : cases) {
        take();
        if (c.doubleClick) {
            // This is the middle of row 3: the list's top at 100, plus two 20-pixel rows, plus
            // half a row, which gives 150.
            const int y = 100 + 2 * 20 + 10;
            session.mouseMove(100 + c.x, y);
            session.click(100 + c.x, y, c.button);
            session.click(100 + c.x, y, c.button);
            session.settle();
            // Advancing after the pair keeps the next case's first click from joining it into a
            // double click.
            session.advance(600);
        } else {
            pressItem(3, c.x, c.button);
        }
        EXPECT_EQ(joined(take()), c.events) << c.x << " " << c.button << (c.doubleClick ? " double click" : "");
        EXPECT_EQ(list->CheckCount(), 0);
        EXPECT_FALSE(list->Checked(0));
    }
    pressItem(2, 5);
    EXPECT_EQ(joined(take()), "MouseDown 1, ItemChek item2, ItemClick item2");
}

TEST_F(ListBoxTest, FilesShowFileIconsAfterAFolderListing)
{
    // Folders and files with the same extension, or none, each show their own kind's icon,
    // whatever the list showed before.
    for (const char* name : {"README", "notes.txt"})
        std::ofstream(scratch / name) << "x";
    for (const char* name : {"docs", "old.txt"})
        fs::create_directory(scratch / name);
    list->setPath(scratch.string());
    struct Case {
        int32_t listType;
        std::vector<std::string> names;
    };
    // ListType 2 lists the two folders and ListType 1 the two files. Alternating twice checks that
    // an icon cached for one kind is never drawn for the other kind with the same extension.
    const Case cases[] = {{2, {"docs", "old.txt"}}, {1, {"README", "notes.txt"}}, {2, {"docs", "old.txt"}}, {1, {"README", "notes.txt"}}};
    for (const Case& c : cases) {
        list->setListType(c.listType);
        ASSERT_EQ(list->ListCount(), 2) << c.listType;
        for (int i = 1; i <= 2; ++i) {
            const std::string& name = c.names[size_t(i - 1)];
            EXPECT_EQ(list->Item(i)->Text(), name);
            // The icon's row 10, column 8: a page's band or a folder's body.
            const Color expected = clsFile().GetIcon((scratch / name).string(), 16).image().colorAt(8, 10);
            // Rows are 255 twips here, so row i starts 1 + (i - 1) * 255 twips down. The 16-pixel
            // icon is centred, so its top is the row's top in pixels, plus 1, plus half a row,
            // less 8. For i = 2 that is 256 / 15 + 1 + 8.5 - 8 = 18.57, rounded to 19.
            const int top = int(std::lround((1 + (i - 1) * 255) / 15.0 + 1 + 255 / 15.0 / 2 - 8));
            // The icon's column 8 is sampled at x 4 + 8, so the icon's left edge is expected at x
            // 4.
            EXPECT_EQ(imagePixel(list->hwnd(), 4 + 8, top + 10), expected) << "ListType " << c.listType << ", " << name;
        }
    }
    // Asked while in ListType 1, IconKeyOf keys the folder old.txt by its extension, as it would a
    // file. The cache then holds only the two file keys; after ListType 2 it holds only folder
    // keys, each prefixed "folder:".
    EXPECT_EQ(list->IconKeyOf((scratch / "old.txt").string()), "txt:1") << "ListType 1 keys as before";
    EXPECT_EQ(list->CachedIconKeys(), (std::vector<std::string>{":no ext:1", "txt:1"})) << "no folder's icon left";
    list->setListType(2);
    EXPECT_EQ(list->CachedIconKeys(), (std::vector<std::string>{"folder::no ext:1", "folder:txt:1"}));
}

TEST_F(ListBoxTest, SavingRespectsReadOnlyFilesAndWritesThroughLinks)
{
    // The tests may run as the superuser, whose writes pass permission checks: the list looks at
    // the mode bits itself.
    struct Case {
        const char* name;
        std::function<fs::path()> prepare; // the path given to SaveToFile
        bool saved;
        const char* target;  // the file that holds the content afterwards
        const char* content; // what it holds
    };
    // oldFile writes "old" before setting the mode, so a refused save leaves "old" in the file for
    // the content check.
    auto oldFile = [this](const char* name, fs::perms mode) {
        std::ofstream(scratch / name, std::ios::binary) << "old";
        fs::permissions(scratch / name, mode);
    };
    using P = fs::perms;
    // A link, or a chain of links, is written through to its target, and a link to a missing
    // target creates that target. A target without write bits is refused, including one whose mode
    // is 0555. A folder or a FIFO is refused and checked for nothing else.
    const std::vector<Case> cases = {
        {"writable", [&] { oldFile("w.txt", P(0644)); return scratch / "w.txt"; }, true, "w.txt", "a\r\nb"},
        {"read-only 0444", [&] { oldFile("r.txt", P(0444)); return scratch / "r.txt"; }, false, "r.txt", "old"},
        {"read-only 0555", [&] { oldFile("x.txt", P(0555)); return scratch / "x.txt"; }, false, "x.txt", "old"},
        {"new file", [&] { return scratch / "new.txt"; }, true, "new.txt", "a\r\nb"},
        {"link to a file", [&] { oldFile("t1.txt", P(0644)); fs::create_symlink("t1.txt", scratch / "l1"); return scratch / "l1"; }, true, "t1.txt", "a\r\nb"},
        {"link to a link", [&] { oldFile("t2.txt", P(0644)); fs::create_symlink(scratch / "t2.txt", scratch / "l2a"); fs::create_symlink("l2a", scratch / "l2"); return scratch / "l2"; }, true, "t2.txt", "a\r\nb"},
        {"link to a read-only file", [&] { oldFile("t3.txt", P(0444)); fs::create_symlink("t3.txt", scratch / "l3"); return scratch / "l3"; }, false, "t3.txt", "old"},
        {"link to no file yet", [&] { fs::create_symlink("t4.txt", scratch / "l4"); return scratch / "l4"; }, true, "t4.txt", "a\r\nb"},
        {"a folder", [&] { fs::create_directory(scratch / "dir"); return scratch / "dir"; }, false, "", ""},
        {"a pipe", [&] { ::mkfifo((scratch / "pipe").c_str(), 0666); return scratch / "pipe"; }, false, "", ""},
    };
    list->AddItem("a");
    list->AddItem("b");
    for (const Case& c : cases) {
        const fs::path given = c.prepare();
        // symlink_status looks at the given path itself rather than its target, so wasLink records
        // whether that path was a link before the save.
        const bool wasLink = fs::is_symlink(fs::symlink_status(given));
        EXPECT_EQ(list->SaveToFile(given.string()), c.saved) << c.name;
        if (*c.target) {
            EXPECT_EQ(fileBytes(scratch / c.target), c.content) << c.name;
        }
        EXPECT_EQ(fs::is_symlink(fs::symlink_status(given)), wasLink) << c.name << ": a link stays a link";
    }
    // After all cases, r.txt still has mode 0444, showing a refused save left the mode as it was.
    EXPECT_EQ(fs::status(scratch / "r.txt").permissions() & P::all, P(0444));
    EXPECT_EQ(fs::status(scratch / "t1.txt").permissions() & P::all, P(0644)) << "written through, the target keeps its mode";
}

TEST_F(ListBoxTest, SavingWritesInPlaceWhereTheFolderIsReadOnlyOrTheFileHasOtherNames)
{
    // As a text editor saves: a file that may be written is written, into the file itself where
    // a new file cannot take its place (the folder takes no temporary file) or would part it from
    // its other names; only a file that cannot be written is refused.
    struct Case {
        const char* name;
        std::function<fs::path()> prepare; // the path given to SaveToFile
        bool saved;
        const char* content;      // what the file holds afterwards
        const char* otherName;    // another name of the same file, or ""
        bool inPlace;             // the same file (inode) as before
    };
    using P = fs::perms;
    // ro is made writable to create its file and then set to 0555, so no new entry can be made in
    // it and a save there can only write into the existing file.
    const fs::path ro = scratch / "ro";
    auto inReadOnlyFolder = [&](const char* name, P mode) {
        fs::create_directories(ro);
        fs::permissions(ro, P(0755));
        std::ofstream(ro / name, std::ios::binary) << "the old and longer text";
        fs::permissions(ro / name, mode);
        fs::permissions(ro, P(0555));
        return ro / name;
    };
    // The second name is a hard link, so both names are one inode; a save that replaced the file
    // would leave the other name holding the old text.
    auto linked = [&](const char* name, const char* other) {
        std::ofstream(scratch / name, std::ios::binary) << "the old and longer text";
        fs::create_hard_link(scratch / name, scratch / other);
        return scratch / name;
    };
    const std::vector<Case> cases = {
        {"writable file, read-only folder", [&] { return inReadOnlyFolder("w.txt", P(0644)); }, true, "a\r\nb", "", true},
        {"read-only file, read-only folder", [&] { return inReadOnlyFolder("r.txt", P(0444)); }, false, "the old and longer text", "", true},
        {"new file, read-only folder", [&] { fs::create_directories(ro); fs::permissions(ro, P(0555)); return ro / "new.txt"; }, false, nullptr, "", false},
        {"a file with a second name", [&] { return linked("h.txt", "h2.txt"); }, true, "a\r\nb", "h2.txt", true},
        {"its second name", [&] { return scratch / "h2.txt"; }, true, "a\r\nb", "h.txt", true},
        {"a plain file is replaced whole", [&] { std::ofstream(scratch / "p.txt") << "old"; return scratch / "p.txt"; }, true, "a\r\nb", "", false},
    };
    list->AddItem("a");
    list->AddItem("b");
    for (const Case& c : cases) {
        const fs::path given = c.prepare();
        // The inode before the save is recorded so that in-place cases can compare it with the
        // inode after.
        struct stat before {};
        const bool existed = ::stat(given.c_str(), &before) == 0;
        EXPECT_EQ(list->SaveToFile(given.string()), c.saved) << c.name;
        struct stat after {};
        // A null content marks the case where no file may exist afterwards, so no content or inode
        // is checked.
        if (!c.content) {
            EXPECT_FALSE(fs::exists(given)) << c.name;
            continue;
        }
        EXPECT_EQ(fileBytes(given), c.content) << c.name;
        if (*c.otherName) {
            EXPECT_EQ(fileBytes(scratch / c.otherName), c.content) << c.name << ": the other name shows the same text";
        }
        // A save in place needs a file that existed before, so both stat calls must succeed before
        // inodes are compared.
        ASSERT_TRUE(existed && ::stat(given.c_str(), &after) == 0) << c.name;
        if (c.inPlace) {
            EXPECT_EQ(after.st_ino, before.st_ino) << c.name << ": written in place";
        }
    }
    // Exactly two entries in ro after all cases shows that no temporary file remained; ro is then
    // made writable again.
    EXPECT_EQ(std::distance(fs::directory_iterator(ro), fs::directory_iterator()), 2) << "only w.txt and r.txt: no temporary file";
    fs::permissions(ro, P(0755));
}

TEST_F(ListBoxTest, NamesThatAreNotUtf8ShowInTheCodePageAndKeepTheirBytes)
{
    // The same name once as UTF-8 and once as GBK bytes, each in a folder of its own: the list
    // shows and draws them alike, and keeps the bytes to reach the file.
    const fs::path utf8 = scratch / "u", gbk = scratch / "g";
    fs::create_directories(utf8);
    fs::create_directories(gbk);
    std::ofstream(utf8 / "比分.txt") << "x";
    std::ofstream(gbk / "\xB1\xC8\xB7\xD6.txt") << "x";
    // The row image is 180 by 16 pixels starting at image y 1; equal vectors mean the two names
    // were drawn pixel for pixel alike.
    auto row = [this] {
        std::vector<Color> pixels;
        for (int x = 0; x < 180; ++x)
            for (int y = 1; y < 17; ++y)
                pixels.push_back(imagePixel(list->hwnd(), x, y));
        return pixels;
    };
    list->setPath(utf8.string());
    list->setListType(1);
    ASSERT_EQ(list->ListCount(), 1);
    EXPECT_EQ(list->List(1), "比分.txt");
    const std::vector<Color> shown = row();
    list->setPath(gbk.string());
    ASSERT_EQ(list->ListCount(), 1);
    EXPECT_EQ(list->List(1), "比分.txt");
    // tagString1 keeps the path with the bytes as they are on disk, while List shows the converted
    // text.
    EXPECT_EQ(list->Item(1)->tagString1, (gbk / "\xB1\xC8\xB7\xD6.txt").string());
    EXPECT_TRUE(row() == shown) << "drawn as the UTF-8 name is";
    list->setDisplayFileIcons(false);
    EXPECT_EQ(list->List(1), "比分.txt");
    list->setDisplayEntirePath(true);
    // The full path shows the folder's own path joined to the converted name, not the bytes on
    // disk.
    EXPECT_EQ(list->List(1), (gbk / "比分.txt").string());
}

// Names whose bytes are neither UTF-8 nor GBK: the list shows U+FFFD for a byte without a
// character, so every text it hands over is UTF-8 a layout can hold, and the file is still
// reached by its bytes, through the shown name as through the item's path.
TEST_F(ListBoxTest, NamesWithBytesWithoutCharactersShowReplacementMarksAndOpenByTheirBytes)
{
    struct Case {
        std::string onDisk, shown;
    };
    // In the order of their bytes, as the list shows them.
    const Case cases[] = {
        {"a\xFF" "b.txt", "a\uFFFDb.txt"},
        {"\xB1\xC8\xB7\xD6\xFF.txt", "比分\uFFFD.txt"},
        {"\xC0.txt", "\uFFFD.txt"},
        {"\xFF\xFE.txt", "\uFFFD\uFFFD.txt"},
    };
    // Each file holds its own name's bytes, so fileBytes of the found path shows which file was
    // reached.
    for (const Case& c : cases)
        std::ofstream(scratch / c.onDisk, std::ios::binary) << c.onDisk;
    list->setPath(scratch.string());
    for (const bool icons : {true, false}) {
        // ListType 0 empties the list first, so the ListType 1 that follows lists the folder again
        // with the new icon setting.
        list->setListType(0);
        list->setDisplayFileIcons(icons);
        list->setListType(1);
        ASSERT_EQ(list->ListCount(), int32_t(std::size(cases)));
        for (int i = 1; i <= list->ListCount(); ++i) {
            const Case& c = cases[i - 1];
            EXPECT_EQ(list->List(i), c.shown) << "icons " << icons;
            EXPECT_NO_THROW(nlohmann::json(list->List(i)).dump()) << c.shown;
            // entryPath maps the shown UTF-8 name back to the entry under scratch whose bytes it
            // was made from.
            const fs::path found = plat::sys::entryPath(scratch, list->List(i));
            EXPECT_EQ(found, scratch / c.onDisk) << c.shown;
            EXPECT_EQ(fileBytes(found), c.onDisk) << c.shown;
            if (icons) {
                EXPECT_EQ(list->Item(i)->tagString1, (scratch / c.onDisk).string()) << c.shown;
            }
        }
    }
}

} // namespace
} // namespace qel::testing
