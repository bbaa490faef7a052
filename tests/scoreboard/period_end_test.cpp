/*
 * Tests EndOfPeriod, which books the points of the period just ended and moves the match on or
 * into overtime. When the match ends, it also appends a record to date/balldate.db. RecordingBoard
 * logs each request to the scoreboard as text, and some entries capture the clock, period,
 * countdown or notice at the moment of the call. The tests can therefore check both the order of
 * board updates and the state each one saw. endWith sets the running totals and runs one period
 * end, and record builds the archive record expected from the fixture's start time and team names.
 */
#include "archived_match.h"
#include "program_folder_fixture.h"
#include "tests/support/match_preset.h"

#include "scoreboard/display_routines.h"
#include "scoreboard/match_archive.h"
#include "scoreboard/match_record.h"
#include "scoreboard/period_end.h"

#include "platform/system/ansi_codec.h"

#include <algorithm>
#include <filesystem>

namespace scoreboard::test {
namespace {

// Writes down what the period end asked of the scoreboard, in order.
class RecordingBoard final : public PeriodEndBoard {
public:
    // One entry per board call, in call order; endWith clears it before each period end.
    std::vector<std::string> calls;

    void placePeriodReport() override { calls.push_back("place look"); }
    void setZeroMarkColor(uint32_t color) override { calls.push_back("marks " + hex(color)); }
    void setReportLines(std::string_view first, std::string_view second) override
    {
        calls.push_back("vlook1 " + std::string(first) + " | " + std::string(second));
    }
    void showOvertimeLabels(bool visible) override { calls.push_back(visible ? "show addtimelab" : "hide addtimelab"); }
    void ResetClockDisplay() override { calls.push_back("ResetClockDisplay " + std::to_string(user().clockSeconds)); }
    void ShowPeriod() override { calls.push_back("ShowPeriod " + std::to_string(user().periodNumber)); }
    void setClockColor(uint32_t color) override { calls.push_back("balltime " + hex(color)); }
    void setStartButtonCaption(std::string_view text) override { calls.push_back("ok " + std::string(text)); }
    void showPeriodReport() override { calls.push_back("show look"); }
    void startReportCountdown() override { calls.push_back("Timer4 on " + std::to_string(user().breakCountdown)); }
    void bringClockPanelToFront() override { calls.push_back("showtime front"); }
    void inshowfame() override { calls.push_back("notice " + user().noticeText); }

private:
    // Formats a colour in the &H hex form: 0xFF00 gives &HFF00.
    static std::string hex(uint32_t v)
    {
        char text[16];
        std::snprintf(text, sizeof text, "&H%X", v);
        return text;
    }
};

class PeriodEndTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        std::filesystem::create_directories(path("date"));
        MatchState& s = user();
        // Each test starts from preset teams and a start time, which the record's first field must
        // carry.
        test_support::presetMatch(s, "篮球社团A队", "篮球社团B队");
        s.matchStartTime = "2026/3/1 9:00:05";
    }

    // Plays on to the end of the current period with these scores.
    void endWith(int a, int b)
    {
        // Scores are running totals; EndOfPeriod derives each period's points by subtracting what
        // earlier periods booked.
        user().scoreA = int16_t(a);
        user().scoreB = int16_t(b);
        board.calls.clear();
        EndOfPeriod(board);
    }

    std::string archive() const { return readBytes(path("date/balldate.db")); }

    ArchivedMatch record(std::array<const char*, 4> periods, const char* total, bool overtime) const
    {
        // Uses the encoded team names kTeamAGbk and kTeamBGbk, since the record is compared byte
        // for byte.
        ArchivedMatch r{"2026/3/1 9:00:05", "2026Cup", std::string(kTeamAGbk), std::string(kTeamBGbk), {}, total, overtime};
        for (int p = 0; p < 4; ++p)
            r.periods[p] = periods[p];
        return r;
    }

    RecordingBoard board;
};

TEST_F(PeriodEndTest, SecondPeriodBooksItsPointsAndMovesOn)
{
    // After 22:20 and then 40:38, period two books 18 to each side: 40 minus 22 and 38 minus 20.
    endWith(22, 20);
    endWith(40, 38);
    EXPECT_EQ(board.calls, (std::vector<std::string>{
                               "place look",
                               "marks &H404040",
                               "vlook1 上半场比赛结束! | 双方比分相差 2分。",
                               "hide addtimelab",
                               "ResetClockDisplay 720",
                               "ShowPeriod 3",
                               "balltime &HFF00",
                               "ok 开始",
                               "show look",
                               "Timer4 on 15",
                               "showtime front",
                           }));
    const MatchState& s = user();
    // Team A's four periods come first, then team B's.
    EXPECT_EQ(s.periodPoints, (std::array<int16_t, 8>{22, 18, 0, 0, 20, 18, 0, 0}));
    EXPECT_EQ(s.periodNumber, 3);
    EXPECT_FALSE(s.matchOver);
    // No record is written while the match goes on.
    EXPECT_FALSE(std::filesystem::exists(path("date/balldate.db")));
}

TEST_F(PeriodEndTest, ReportLinesOfEachPeriod)
{
    struct Case {
        int period, a, b;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {1, 5, 9, "第一节比赛结束!", "双方比分相差 4分。"},
        {2, 30, 30, "上半场比赛结束!", "双方以30:30打平局。"},
        {3, 0, 0, "第三节比赛结束!", "双方以0:0打平局。"},
        {4, 101, 99, "全场比赛结束!", "双方比分相差 2分。"},
        {4, 7, 7, "恭喜进入加时赛!", "双方以7:7打平局。"},
    };
    for (const Case& c : cases) {
        user().periodNumber = int16_t(c.period);
        user().inOvertime = false;
        endWith(c.a, c.b);
        // Searches from the end because a level fourth period sends two pairs of report lines, and
        // the last pair is what stays shown.
        auto last = std::find_if(board.calls.rbegin(), board.calls.rend(), [](const std::string& call) { return call.starts_with("vlook1 "); });
        ASSERT_NE(last, board.calls.rend());
        EXPECT_EQ(*last, std::string("vlook1 ") + c.first + " | " + c.second) << c.period;
    }
}

TEST_F(PeriodEndTest, LevelFourthPeriodStartsAnOvertimeWithoutARecord)
{
    user().periodNumber = 4;
    // Three periods of 20 each, so a level 80:80 books 20 to each side for the fourth.
    user().periodPoints = {20, 20, 20, 0, 20, 20, 20, 0};
    endWith(80, 80);
    const MatchState& s = user();
    EXPECT_EQ(s.periodNumber, 4);
    EXPECT_EQ(s.clockSeconds, 300);
    EXPECT_TRUE(s.inOvertime);
    EXPECT_FALSE(s.matchOver);
    EXPECT_EQ(s.periodPoints[3], 20);
    EXPECT_EQ(s.periodPoints[7], 20);
    // The overtime keeps the start time because the record is not yet written.
    EXPECT_EQ(s.matchStartTime, "2026/3/1 9:00:05");
    EXPECT_EQ(board.calls[2], "vlook1 全场比赛结束! | 双方以80:80打平局。");
    EXPECT_EQ(board.calls[3], "vlook1 恭喜进入加时赛! | 双方以80:80打平局。");
    EXPECT_EQ(board.calls[4], "show addtimelab");
    EXPECT_EQ(board.calls[5], "ResetClockDisplay 300");
    EXPECT_FALSE(std::filesystem::exists(path("date/balldate.db")));
}

TEST_F(PeriodEndTest, OvertimeWonAppendsTheRecordWithTheOvertimeInTheFourthPeriod)
{
    user().periodNumber = 4;
    user().periodPoints = {20, 20, 20, 0, 20, 20, 20, 0};
    endWith(80, 80);
    // The overtime's 8:5 is added to the fourth period, giving 28:25, and the record carries the
    // overtime flag.
    endWith(88, 85); // the overtime
    const MatchState& s = user();
    EXPECT_TRUE(s.matchOver);
    EXPECT_FALSE(s.inOvertime);
    EXPECT_TRUE(s.matchStartTime.empty());
    // Once the match is over, the clock goes back to the period length of 720 and the start time
    // is cleared.
    EXPECT_EQ(s.clockSeconds, 720);
    EXPECT_EQ(board.calls[2], "vlook1 全场比赛结束! | 双方比分相差 3分。");
    EXPECT_EQ(archive(), record({"20:20", "20:20", "20:20", "28:25"}, "88:85", true).bytes());
}

TEST_F(PeriodEndTest, TwoOvertimesThenTheRecord)
{
    user().periodNumber = 4;
    user().periodPoints = {10, 10, 10, 0, 10, 10, 10, 0};
    // 40:40 books 10:10 to the fourth period and starts an overtime. 45:45 is level again, so a
    // second overtime follows with 5:5 added.
    endWith(40, 40);
    endWith(45, 45);
    EXPECT_TRUE(user().inOvertime);
    EXPECT_EQ(user().clockSeconds, 300);
    EXPECT_FALSE(std::filesystem::exists(path("date/balldate.db")));
    // The last overtime adds 2:5, so the fourth period reads 17:20: 10+5+2 and 10+5+5.
    endWith(47, 50);
    EXPECT_EQ(archive(), record({"10:10", "10:10", "10:10", "17:20"}, "47:50", true).bytes());
}

TEST_F(PeriodEndTest, FourPeriodsWithTwoDigitTextsAndNoRemark)
{
    endWith(0, 1);
    endWith(0, 1);
    endWith(0, 1);
    endWith(0, 3);
    // B's running totals of 1, 1, 1 and 3 book 1, 0, 0 and 2 to its four periods.
    EXPECT_EQ(user().periodPoints, (std::array<int16_t, 8>{0, 0, 0, 0, 1, 0, 0, 2}));
    // Period texts are padded to two digits, but the total is not: 0:3.
    EXPECT_EQ(archive(), record({"00:01", "00:00", "00:00", "00:02"}, "0:3", false).bytes());
    EXPECT_EQ(board.calls[2], "vlook1 全场比赛结束! | 双方比分相差 3分。");
}

TEST_F(PeriodEndTest, TwoMatchesInARowLeaveTwentyTwoLinesOlderFirst)
{
    user().periodNumber = 4;
    user().periodPoints = {25, 22, 30, 0, 20, 20, 30, 0};
    endWith(98, 95);
    // The fourth period is 98 minus 77 and 95 minus 70, which gives 21:25.
    ArchivedMatch first = record({"25:20", "22:20", "30:30", "21:25"}, "98:95", false);

    // The next match, started again from its first period.
    user().matchOver = false;
    user().periodPoints.fill(0);
    user().periodNumber = 4;
    user().matchStartTime = "2026/3/1 11:30:00";
    user().teamNameA = "Reds";
    endWith(7, 12);
    ArchivedMatch second = record({"00:00", "00:00", "00:00", "07:12"}, "7:12", false);
    second.start = "2026/3/1 11:30:00";
    second.teamA = "Reds";

    std::string bytes = archive();
    EXPECT_EQ(bytes, first.bytes() + second.bytes());
    // Two records give 22 line ends, and the second record follows the first.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 22);
}

TEST_F(PeriodEndTest, TheRecordStartsOnALineOfItsOwnWhateverTheArchiveEndsWith)
{
    const std::string expected = record({"00:00", "00:00", "00:00", "02:00"}, "2:0", false).bytes();
    // The archive as it was, and what stands before the new record.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"\xB1\xB8\xD7\xA2=\r\n", "\xB1\xB8\xD7\xA2=\r\n"},
        {"\xB1\xB8\xD7\xA2=", "\xB1\xB8\xD7\xA2=\r\n"},
        {"\xB1\xB8\xD7\xA2=\xBC\xD3\xCA\xB1\xC8\xFC", "\xB1\xB8\xD7\xA2=\xBC\xD3\xCA\xB1\xC8\xFC\r\n"},
        {"note\n", "note\n"},
        {"note\r", "note\r"},
    };
    // Each row gives the archive before the write and the text that must precede the new record. A
    // CR LF is added only when the old content is not empty and does not already end in CR LF, LF
    // or CR.
    for (const auto& [before, kept] : cases) {
        SCOPED_TRACE(before);
        writeBytes(path("date/balldate.db"), before);
        // Resets the match each round so that every row ends a fresh fourth period at 2:0.
        user().matchOver = false;
        user().matchStartTime = "2026/3/1 9:00:05";
        user().periodPoints.fill(0);
        user().periodNumber = 4;
        endWith(2, 0);
        EXPECT_EQ(archive(), kept + expected);
        // Parsing the whole file back must end with the new record, its start time as the first
        // field, so the record did not merge with the old last line.
        const std::vector<StoredMatch> matches = parseArchive(plat::sys::decodeAnsi(archive()));
        ASSERT_FALSE(matches.empty());
        EXPECT_EQ(matches.back().fields[0], "2026/3/1 9:00:05") << "the record's first line is its own";
    }
}

TEST_F(PeriodEndTest, AMissingDataFolderIsMadeAgainForTheRecord)
{
    // With no data folder, the record write must create it again, and no failure notice follows.
    std::filesystem::remove_all(path("date"));
    user().periodNumber = 4;
    endWith(2, 0);
    EXPECT_EQ(archive(), record({"00:00", "00:00", "00:00", "02:00"}, "2:0", false).bytes());
    EXPECT_NE(board.calls.back(), "notice 比赛记录保存失败!");
}

TEST_F(PeriodEndTest, ARecordThatCannotBeWrittenIsNoticedAndThePeriodEndGoesOn)
{
    // Something that is not a folder stands where the data folder belongs.
    std::filesystem::remove_all(path("date"));
    // A plain file at the folder's path makes both creating the folder and writing the record
    // fail.
    writeBytes(path("date"), "not a folder");
    user().periodNumber = 4;
    endWith(50, 49);
    const MatchState& s = user();
    // The match still ends and clears its start time even though nothing was written.
    EXPECT_TRUE(s.matchOver);
    EXPECT_TRUE(s.matchStartTime.empty());
    EXPECT_EQ(readBytes(path("date")), "not a folder");
    // The failure notice comes last in the log, after the report is shown at index 7.
    ASSERT_EQ(board.calls.size(), 11u);
    EXPECT_EQ(board.calls[7], "show look");
    EXPECT_EQ(board.calls.back(), "notice 比赛记录保存失败!");
}

TEST(PeriodPointText, TwoDigitsAtLeastAsTheRecordWritesThem)
{
    // Values below 10 get a leading zero; negative and three-digit values are written as they are.
    const std::pair<int, const char*> cases[] = {{0, "00"}, {7, "07"}, {9, "09"}, {10, "10"}, {123, "123"}, {-3, "-3"}};
    for (auto [points, text] : cases)
        EXPECT_EQ(periodPointText(points), text);
}

} // namespace
} // namespace scoreboard::test
