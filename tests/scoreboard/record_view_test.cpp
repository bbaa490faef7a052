/*
 * Checks the score sheet's record list against the match archive file. Each test writes archive
 * bytes, opens the list through the board, and works it with the row clicks and the three qelcom
 * buttons: index 0 deletes the selected row, 1 clears all, and 2 reads the archive again. The
 * queued `answers` reply to confirmation questions, while `questions` and `messages` collect what
 * the panels asked and told. Archives are written before openList, because the list reads the file
 * only when it opens or is refreshed.
 */
#include "panels_fixture.h"

#include "scoreboard/match_archive.h"
#include "scoreboard/match_record.h"

#include "controls/core/qel_frame.h"
#include "platform/forms/message_box.h"
#include "platform/system/ansi_codec.h"
#include "platform/window/window_system.h"

#include <algorithm>
#include <functional>

namespace scoreboard::test {
namespace {

namespace forms = plat::forms;

// Builds a record whose date, title, fourth period, total and note follow n. For n=3: day
// "2026-03-03", fourth period "20:23", total "80:73", and an empty note because 3 is odd; even n
// gets the overtime note.
StoredMatch storedMatch(int n)
{
    const std::string day = "2026-03-0" + std::to_string(n);
    return StoredMatch{{day + " 09:05:07", "春季杯 第" + std::to_string(n) + "场", "Lions", "VS", "Tigers", "20:18", "18:20",
        "22:20", "20:2" + std::to_string(n), "80:7" + std::to_string(n), n % 2 ? "" : "加时赛"}};
}

std::vector<StoredMatch> storedMatches(std::initializer_list<int> numbers)
{
    // Records keep the order of `numbers`, so comparing them with rows() also checks the row
    // order.
    std::vector<StoredMatch> matches;
    for (int n : numbers)
        matches.push_back(storedMatch(n));
    return matches;
}

std::string archiveOf(const std::vector<StoredMatch>& matches)
{
    // The exact bytes an archive of `matches` should hold: each line from archiveLines, encoded in
    // the ANSI code page and ended by CRLF. No matches gives an empty string.
    std::string bytes;
    for (const std::string& line : archiveLines(matches))
        bytes += plat::sys::encodeAnsi(line) + "\r\n";
    return bytes;
}

class RecordViewTest : public PanelsTest {
protected:
    // Opens the score sheet and its record list, as the operator does.
    void openList()
    {
        showBoard();
        board->operation()->commandBar().click(CommandBar::ScoreSheet);
        // Settling after the command lets the score sheet show before its lookdate button is
        // pressed.
        session->settle();
        clickButton("lookdate");
    }

    // Writes raw bytes only; an open list does not see them until it is refreshed.
    void writeArchive(const std::vector<StoredMatch>& matches) { writeBytes(matchArchivePath(), archiveOf(matches)); }

    // The rows of the list as the archive would hold them.
    std::vector<StoredMatch> rows()
    {
        std::vector<StoredMatch> out;
        // List items are numbered from 1. The item text fills field 0 and sub-items 1 to 10 fill
        // the rest, so each row maps onto the 11 fields of a record.
        for (int row = 1; row <= list().listItems().count(); ++row) {
            const forms::ListItem& item = *list().listItems().item(row);
            StoredMatch m;
            m.fields[0] = item.text();
            for (int column = 1; column < 11; ++column)
                m.fields[size_t(column)] = item.subItem(column);
            out.push_back(m);
        }
        return out;
    }

    int selectedRow()
    {
        forms::ListItem* item = list().selectedItem();
        // Gives 0 when nothing is selected, the same value Case::selected uses for "none".
        return item ? item->index() : 0;
    }

    std::string archive() { return readBytes(matchArchivePath()); }
};

TEST_F(RecordViewTest, TheListHasTheElevenColumnsOfTheRecord)
{
    showBoard();
    const forms::ColumnHeaders& columns = list().columnHeaders();
    ASSERT_EQ(columns.count(), 11);
    const char* headers[] = {"比赛日期", "比赛主题", "球队", "-", "球队", "第一节", "第二节", "第三节", "第四节", "总比分", "备注"};
    // As designed, but the date column as wide as the whole start time needs, which the title
    // column gives up: together they fill the list's 15105 twips as before.
    const double widths[] = {2081, 3400, 1640, 521, 1640, 939, 939, 939, 939, 1040, 1000};
    for (int i = 1; i <= 11; ++i)
        EXPECT_EQ(columns.item(i)->text(), headers[i - 1]) << i;
    // Columns 1 and 2 are left out here because their widths depend on how wide the font draws a
    // start time.
    for (int i = 3; i <= 11; ++i)
        EXPECT_EQ(columns.item(i)->width(), widths[i - 1]) << i;
    // A late timestamp with wide digits is measured for column 1. If it needs 2300 twips, the date
    // column takes 2300 and the title column shrinks to 5481 - 2300 = 3181.
    const double wanted = list().columnWidthToShow("2026/12/28 23:58:58", 1);
    EXPECT_EQ(columns.item(1)->width(), std::max(wanted, 2081.0));
    EXPECT_EQ(columns.item(1)->width() + columns.item(2)->width(), 2081 + 3400);
}

// The date column shows the whole start time, so that two matches of one day can be told apart,
// and the list still shows every column without scrolling.
TEST_F(RecordViewTest, TheDateColumnShowsTheWholeStartTime)
{
    std::vector<StoredMatch> matches = storedMatches({1, 2});
    // The two start times differ only in their seconds, so the rows can look different only if the
    // seconds are drawn.
    matches[0].fields[0] = "2026/12/11 10:58:07";
    matches[1].fields[0] = "2026/12/11 10:58:59";
    writeArchive(matches);
    openList();
    session->settle();
    forms::ListView& records = list();
    const plat::gfx::Rect screen = session->windows().screenRect(records.hwnd());
    // Twips to pixels at 15 twips per pixel, truncated: 2081 twips gives 138 pixels.
    const int dateWidth = int(records.columnHeaders().item(1)->width() / 15);
    // Reads the screen pixels of one row, clipped to the date column and offset by the list's
    // position on screen.
    auto datePixels = [&](int row) {
        const plat::gfx::Rect r = records.itemRect(*records.listItems().item(row));
        std::vector<uint32_t> pixels;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.left + dateWidth; ++x)
                pixels.push_back(session->windows().screen().pixel(screen.left + x, screen.top + y));
        return pixels;
    };
    EXPECT_NE(datePixels(1), datePixels(2)) << "the minutes and seconds show";
    // Each row's start time fits its column, so no part of it is cut off.
    for (int row : {1, 2})
        EXPECT_LE(records.columnWidthToShow(records.listItems().item(row)->text(), 1), records.columnHeaders().item(1)->width());
    // The widths of all columns add up to no more than the list's own width, so nothing scrolls
    // sideways.
    double total = 0;
    for (int i = 1; i <= records.columnHeaders().count(); ++i)
        total += records.columnHeaders().item(i)->width();
    EXPECT_LE(total, records.width());
}

TEST_F(RecordViewTest, OpeningTheListOfAMissingArchiveMakesItEmpty)
{
    openList();
    EXPECT_EQ(list().listItems().count(), 0);
    // Opening the list creates the missing archive as an empty file; the check stops here if it
    // does not, since the byte comparison below would mean nothing.
    ASSERT_TRUE(std::filesystem::exists(matchArchivePath()));
    EXPECT_EQ(archive(), "");
    EXPECT_FALSE(control<qel::qelCommand>("lookdate").visible());
    EXPECT_TRUE(control<qel::qelFrame>("balldate").visible());
    EXPECT_EQ(control<qel::qelFrame>("balldate").height(), 8850) << "down to the bottom strip";
    EXPECT_TRUE(control<qel::qelFrame>("allballdate").visible());
    // Timer6 runs only while the list lacks the focus, so staying off here shows the list holds
    // it.
    EXPECT_FALSE(timerOn("Timer6")) << "the list keeps the focus";
    EXPECT_FALSE(control<qel::qelCommand>("qelcom", 0).Enabled()) << "nothing to delete";
}

TEST_F(RecordViewTest, TheListShowsEveryStoredMatchAsTheRecordAppendsIt)
{
    MatchState& state = user();
    state.matchStartTime = "2026-03-01 09:05:07";
    state.matchTitle = "Cup, final";
    state.teamNameA = "篮球社团A队";
    state.teamNameB = "B";
    // The first four entries are team A's periods and the last four team B's, so period 2 shows
    // "18:20" from entries 1 and 5.
    state.periodPoints = {20, 18, 22, 20, 18, 20, 20, 22};
    state.scoreA = 80;
    state.scoreB = 80;
    state.inOvertime = true;
    ASSERT_TRUE(appendMatchRecord(state));
    state.matchTitle = "Cup";
    state.inOvertime = false;
    // The same state is appended a second time, with another title and no overtime, so its note
    // column stays empty.
    ASSERT_TRUE(appendMatchRecord(state));

    openList();
    ASSERT_EQ(list().listItems().count(), 2);
    const forms::ListItem& first = *list().listItems().item(1);
    EXPECT_EQ(first.text(), "2026-03-01 09:05:07");
    // Entry 0 is never compared, because the loop starts at column 1; the date is checked just
    // above.
    const char* expected[] = {"", "Cup, final", "篮球社团A队", "VS", "B", "20:18", "18:20", "22:20", "20:22", "80:80", "加时赛"};
    for (int column = 1; column < 11; ++column)
        EXPECT_EQ(first.subItem(column), expected[column]) << column;
    EXPECT_EQ(list().listItems().item(2)->subItem(1), "Cup");
    EXPECT_EQ(list().listItems().item(2)->subItem(10), "");
    EXPECT_EQ(list().selectedItem(), nullptr) << "no row is selected by the load";

    // A rewrite keeps the comma of the title.
    clickRow(2);
    // Queues a yes for the delete question.
    answers = {true};
    clickButton("qelcom", 0);
    // After row 2 is deleted the archive is rewritten, and the first record's title must come back
    // as one key line with its comma intact.
    EXPECT_EQ(plat::sys::decodeAnsi(archive()).find("比赛主题=Cup, final\r\n") != std::string::npos, true);
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(RecordViewTest, DeletingARowAsksThenRewritesTheArchiveAndSelectsTwoRowsUp)
{
    struct Case {
        int row;
        std::initializer_list<int> left;
        int selected; // afterwards, 0 for none
    };
    // After a deletion the selection moves two rows above the deleted one. Deleting row 3 selects
    // row 1, row 4 selects row 2, and rows 1 or 2 leave nothing selected.
    const Case cases[] = {{1, {2, 3, 4}, 0}, {2, {1, 3, 4}, 0}, {3, {1, 2, 4}, 1}, {4, {1, 2, 3}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        writeArchive(storedMatches({1, 2, 3, 4}));
        // The first case opens the list. Later cases, with the list already open, refresh it so it
        // reads the freshly written four records.
        if (!board)
            openList();
        else
            clickButton("qelcom", 2);
        ASSERT_EQ(list().listItems().count(), 4);
        clickRow(c.row);
        ASSERT_EQ(selectedRow(), c.row);
        // Cleared so that each case sees only the question of its own deletion.
        questions.clear();
        answers = {true};
        clickButton("qelcom", 0);
        EXPECT_EQ(questions, (std::vector<std::string>{"提示: 是否要删除该数据?"}));
        EXPECT_EQ(rows(), storedMatches(c.left));
        EXPECT_EQ(selectedRow(), c.selected);
        EXPECT_EQ(archive(), archiveOf(storedMatches(c.left)));
    }
    EXPECT_TRUE(messages.empty());
    // Every archive here was whole, so no backup copy was made.
    EXPECT_FALSE(std::filesystem::exists(archiveBackupPath(matchArchivePath()))) << "nothing needed keeping";
}

TEST_F(RecordViewTest, CancelOrNoSelectionDeletesNothing)
{
    writeArchive(storedMatches({1, 2}));
    const std::string before = archive();
    openList();
    // Nothing is selected yet, so no question is asked and nothing is deleted.
    clickButton("qelcom", 0);
    EXPECT_TRUE(questions.empty()) << "no row chosen: nothing to ask about";
    clickRow(2);
    // A no to the question must leave both the list and the file unchanged.
    answers = {false};
    clickButton("qelcom", 0);
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(rows(), storedMatches({1, 2}));
    EXPECT_EQ(archive(), before);
}

TEST_F(RecordViewTest, DeletingTheLastRowLeavesAnEmptyArchive)
{
    writeArchive(storedMatches({1}));
    openList();
    clickRow(1);
    answers = {true};
    clickButton("qelcom", 0);
    EXPECT_EQ(list().listItems().count(), 0);
    EXPECT_EQ(archive(), "");
    // A click on the now empty list selects nothing, so delete stays disabled.
    clickOn(list());
    EXPECT_FALSE(control<qel::qelCommand>("qelcom", 0).Enabled());
}

TEST_F(RecordViewTest, ClearingAllAsksAndLeavesOneEmptyLine)
{
    writeArchive(storedMatches({1, 2, 3}));
    openList();
    answers = {false};
    clickButton("qelcom", 1);
    EXPECT_EQ(questions, (std::vector<std::string>{"提示: 是否清空全部数据?"}));
    EXPECT_EQ(list().listItems().count(), 3);

    answers = {true};
    clickButton("qelcom", 1);
    EXPECT_EQ(list().listItems().count(), 0);
    // Clearing all writes a single CRLF, not an empty file.
    EXPECT_EQ(archive(), "\r\n");

    // An archive of one empty line lists nothing, and clearing it again asks nothing.
    clickButton("qelcom", 2);
    EXPECT_EQ(list().listItems().count(), 0);
    questions.clear();
    clickButton("qelcom", 1);
    EXPECT_TRUE(questions.empty());
}

TEST_F(RecordViewTest, AMatchEndedSinceTheListWasReadIsNotLostByADeletion)
{
    writeArchive(storedMatches({1, 2}));
    openList();
    // The clock runs on behind the panels: a match ends and its record is appended.
    user().matchStartTime = "2026-03-09 20:00:00";
    user().matchTitle = "Evening";
    ASSERT_TRUE(appendMatchRecord(user()));
    // The bytes now on disk hold a record the open list has not read.
    const std::string withNewMatch = archive();

    clickRow(1);
    answers = {true};
    clickButton("qelcom", 0);
    // The deletion is refused because the file changed since it was read. A notice is shown
    // instead, and the list is read again.
    EXPECT_EQ(archive(), withNewMatch) << "nothing deleted from a list that was out of date";
    EXPECT_EQ(messages, (std::vector<std::string>{"提示: " + std::string(kArchiveChangedMessage)}));
    ASSERT_EQ(list().listItems().count(), 3) << "read again";
    EXPECT_EQ(list().listItems().item(3)->subItem(1), "Evening");

    // The same for clearing all.
    ASSERT_TRUE(appendMatchRecord(user()));
    answers = {true};
    clickButton("qelcom", 1);
    // Refused again, the list re-reads and shows all four records.
    EXPECT_EQ(list().listItems().count(), 4);
    EXPECT_NE(archive(), "\r\n");

    // Once the list is current, the deletion goes through.
    clickRow(1);
    answers = {true};
    clickButton("qelcom", 0);
    // Now that the list matches the file, the deletion goes through and leaves 3 records on disk.
    EXPECT_EQ(list().listItems().count(), 3);
    EXPECT_EQ(parseArchive(plat::sys::decodeAnsi(archive())).size(), 3u);
}

TEST_F(RecordViewTest, ADamagedArchiveIsListedAsFarAsItGoesAndKeptBesideTheRewrite)
{
    // Damage of three kinds: a field line before any record starts, a line of stray bytes, and a
    // final record cut off after its title.
    const std::string damaged = plat::sys::encodeAnsi("球队1=orphan\r\n") + archiveOf(storedMatches({1, 2}))
        + "\xFF\xFE garbage\r\n" + plat::sys::encodeAnsi("比赛时间=2026-03-09 20:00:00\r\n比赛主题=cut off\r\n");
    writeBytes(matchArchivePath(), damaged);
    openList();
    // The stray lines are skipped and the cut-off record is still listed, which gives two whole
    // rows plus a partial one.
    ASSERT_EQ(list().listItems().count(), 3);
    EXPECT_EQ(rows()[0], storedMatch(1));
    EXPECT_EQ(list().listItems().item(3)->subItem(1), "cut off");
    EXPECT_EQ(list().listItems().item(3)->subItem(3), "VS") << "as every record shows it, and as a rewrite keeps it";

    clickRow(2);
    answers = {true};
    clickButton("qelcom", 0);
    EXPECT_EQ(readBytes(archiveBackupPath(matchArchivePath())), damaged) << "the damaged file kept whole";
    // What should remain is record 1 plus the cut-off record as the list now shows it, filled out
    // with the defaults.
    std::vector<StoredMatch> left{storedMatch(1), rows()[1]};
    EXPECT_EQ(archive(), archiveOf(left)) << "whole records only";
    EXPECT_EQ(rows(), left);

    // The rewritten archive is whole: a further deletion needs no copy.
    std::filesystem::remove(archiveBackupPath(matchArchivePath()));
    clickRow(1);
    answers = {true};
    clickButton("qelcom", 0);
    EXPECT_FALSE(std::filesystem::exists(archiveBackupPath(matchArchivePath())));
    EXPECT_TRUE(messages.empty());
}

TEST_F(RecordViewTest, ClearingAllOverLinesOutsideRecordsKeepsTheArchiveFirst)
{
    const std::string damaged = plat::sys::encodeAnsi("球队1=orphan\r\n") + archiveOf(storedMatches({1, 2})) + "garbage\r\n";
    writeBytes(matchArchivePath(), damaged);
    openList();
    answers = {true};
    ::testing::internal::CaptureStderr();
    clickButton("qelcom", 1);
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(archive(), "\r\n");
    EXPECT_EQ(readBytes(archiveBackupPath(matchArchivePath())), damaged);
    // The message must name the path of the backup file.
    EXPECT_NE(told.find(archiveBackupPath(matchArchivePath()).string()), std::string::npos) << told;
}

TEST_F(RecordViewTest, WhenTheArchiveCannotBeKeptItIsNotRewritten)
{
    const std::string damaged = archiveOf(storedMatches({1, 2})) + "garbage\r\n";
    writeBytes(matchArchivePath(), damaged);
    // Nothing can be put where the copy goes.
    std::filesystem::create_directories(archiveBackupPath(matchArchivePath()) / "in-the-way");
    openList();
    clickRow(1);
    answers = {true};
    clickButton("qelcom", 0);
    // Because the damaged file could not be kept, it is left exactly as it was.
    EXPECT_EQ(archive(), damaged);
    EXPECT_EQ(messages, (std::vector<std::string>{"错误提示: " + std::string(kArchiveUnwritableMessage)}));
    EXPECT_EQ(rows(), storedMatches({1, 2})) << "the list shows the archive again";
}

TEST_F(RecordViewTest, AnArchiveThatCannotBeReadIsNeitherListedNorOverwritten)
{
    writeArchive(storedMatches({1, 2}));
    openList();
    ASSERT_EQ(list().listItems().count(), 2);
    // The archive goes away from under the list, and something unreadable takes its place.
    std::filesystem::remove(matchArchivePath());
    std::filesystem::create_directories(matchArchivePath());
    clickRow(1);
    answers = {true};
    clickButton("qelcom", 0);
    EXPECT_TRUE(std::filesystem::is_directory(matchArchivePath()));
    // The failed read clears the list, and the directory stays in place.
    EXPECT_EQ(list().listItems().count(), 0);
    EXPECT_EQ(messages.size(), 1u);
    messages.clear();
    // Clearing an empty list shows no message.
    clickButton("qelcom", 1);
    EXPECT_TRUE(messages.empty()) << "nothing listed, nothing to clear";
}

TEST_F(RecordViewTest, RefreshReadsTheArchiveAgain)
{
    writeArchive(storedMatches({1}));
    openList();
    writeArchive(storedMatches({1, 2, 3}));
    // The list still shows the single row it read when it opened.
    EXPECT_EQ(list().listItems().count(), 1);
    clickButton("qelcom", 2);
    EXPECT_EQ(rows(), storedMatches({1, 2, 3}));
}

TEST_F(RecordViewTest, ClicksInTheListSetTheDeleteButtonAndItsFocusHoldsTheFocusKeeper)
{
    writeArchive(storedMatches({1}));
    openList();
    qel::qelCommand& remove = control<qel::qelCommand>("qelcom", 0);
    // Disabled first, so that the row click has to be the thing that enables it.
    remove.setEnabled(false);
    clickRow(1);
    EXPECT_TRUE(remove.Enabled());
    EXPECT_FALSE(timerOn("Timer6"));
    // Giving the focus to another control starts Timer6; giving it back to the list stops it.
    control<qel::qelCommand>("ok").setFocus();
    session->settle();
    EXPECT_TRUE(timerOn("Timer6")) << "the list lost the focus";
    list().setFocus();
    session->settle();
    EXPECT_FALSE(timerOn("Timer6"));
}

TEST_F(RecordViewTest, BackPutsTheFrameBackToTheClockPanelsHeight)
{
    writeArchive(storedMatches({1, 2}));
    openList();
    clickButton("backer");
    const qel::qelFrame& frame = control<qel::qelFrame>("balldate");
    EXPECT_EQ(frame.height(), control<qel::qelFrame>("showtime").height());
    EXPECT_TRUE(frame.visible());
    EXPECT_TRUE(control<qel::qelCommand>("lookdate").visible());
    EXPECT_TRUE(timerOn("Timer6"));
    // Going back leaves the list as it was, without re-reading it.
    EXPECT_EQ(list().listItems().count(), 2) << "the list is left as it was";
}

TEST_F(RecordViewTest, TheLogoReturnsToMatchMode)
{
    openList();
    // Turned on so the check below can see the logo click turn it off.
    control<plat::forms::Timer>("Timer8").setEnabled(true);
    // The enlarged frame covers the top of the logo.
    const plat::gfx::Rect logo = session->windows().screenRect(control<plat::media::AlphaImage>("mainlogo").hwnd());
    // Clicks 4 pixels above the logo's bottom edge, because the enlarged frame covers the top of
    // the logo.
    session->click(logo.left + logo.width() / 2, logo.bottom - 4);
    session->settle();
    EXPECT_EQ(control<qel::qelFrame>("balldate").height(), control<qel::qelFrame>("showtime").height());
    EXPECT_FALSE(timerOn("Timer8"));
    EXPECT_TRUE(timerOn("Timer6")) << "match mode";
    EXPECT_TRUE(control<qel::qelFrame>("showtime").visible());
}

TEST_F(RecordViewTest, TheQuestionIsAMessageBoxWhenNoOneElseAnswers)
{
    writeArchive(storedMatches({1, 2}));
    showBoard();
    // Only the notice hook is set, so no hook answers the delete question and a message box has to
    // ask it.
    MainPanels::Hooks noAnswers;
    noAnswers.options.notice = [](std::string_view) { };
    panels = std::make_unique<MainPanels>(*board, std::move(noAnswers));
    board->operation()->commandBar().click(CommandBar::ScoreSheet);
    session->settle();
    clickButton("lookdate");
    clickRow(1);
    std::string asked;
    // Answers the box once it shows.
    int rounds = 0;
    // The task reposts itself while no message box is open and gives up after 1000 rounds, so the
    // test cannot wait forever.
    std::function<void()> answer = [&] {
        forms::MessageBoxForm* box = forms::MessageBoxForm::current();
        if (!box) {
            if (++rounds < 1000)
                session->windows().postTask(answer);
            return;
        }
        asked = box->title() + ": " + box->text();
        // Choosing OK counts as yes: row 1 is deleted and only record 2 remains.
        box->choose(forms::vbOK);
    };
    session->windows().postTask(answer);
    clickButton("qelcom", 0);
    EXPECT_EQ(asked, "提示: 是否要删除该数据?");
    EXPECT_EQ(rows(), storedMatches({2}));
}

} // namespace
} // namespace scoreboard::test
