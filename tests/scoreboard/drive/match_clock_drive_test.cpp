/*
 * Drives the board's match clock through timed scripts and checks each value it shows at its
 * moment. MatchClockDriveTest turns a table of At steps into one TimedScript, runs it with
 * drive(), and compares the board's output lines with the lines the table's show steps expect. Its
 * helpers play a period from its start to its report, leave the report and score sheet, and set
 * scores as the score dialog does. The tests cover how the clock text and colour change, pauses at
 * odd moments, the report's texts, the archive record after the fourth period, overtime and the
 * reset question.
 */
#include "ball_drive_fixture.h"
#include "tests/scoreboard/archived_match.h"

#include "scoreboard/display_routines.h"
#include "scoreboard/main_clock_board.h"

#include "platform/system/ansi_codec.h"
#include "platform/window/api.h"
#include "platform/window/window_system.h"

#include <algorithm>

namespace scoreboard::test {
namespace {

// One step of a table: at a moment of the time line, a drive step; a show step (one property)
// with the value it must write.
struct At {
    int64_t ms;
    std::string step;
    // Used only by show steps; the default empty string is still compared, so a show step left
    // without it expects an empty value, as the onename caption does at 100'080.
    std::string expected = {};
};

class MatchClockDriveTest : public BallDriveTest {
protected:
    // Runs the table as one script and compares every value shown, with its moment.
    void expectAlong(const std::vector<At>& table, const std::function<void()>& during = {})
    {
        // Every step of the table goes into this one script at its own moment, so one drive covers
        // the whole table.
        TimedScript s = script();
        std::vector<std::pair<int64_t, std::string>> expected;
        for (const At& a : table) {
            s.at(a.ms).step(a.step);
            // Only a show step gives an output line: "show balltime Caption" with "01:15" expects
            // "balltime.Caption=01:15".
            if (a.step.rfind("show ", 0) == 0) {
                // 5 is the length of "show ", so the words read are the control and then the
                // property.
                std::istringstream words(a.step.substr(5));
                std::string control, property;
                // A control with an index, such as "Line11(2)", holds no blank and is read as one
                // word.
                words >> control >> property;
                expected.push_back({a.ms, control + "." + property + "=" + a.expected});
            }
        }
        // `during` is handed to drive() along with the script; the reset tests pass their
        // ConfirmReset call this way.
        std::vector<std::string> shown = lines(drive(s, during));
        // The counts must match before any line is compared, so the loop below never reads past
        // either list.
        ASSERT_EQ(shown.size(), expected.size());
        // Lines are matched by position in table order; the moment goes into the failure message
        // only.
        for (size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i], expected[i].second) << "at " << expected[i].first << " ms";
    }

    // The clock's text and colour at a moment.
    static void clockAt(std::vector<At>& table, int64_t ms, const char* text, const char* color)
    {
        // Caption first, then colour: two output lines at the same moment, in this order.
        table.push_back({ms, "show balltime Caption", text});
        table.push_back({ms, "show balltime ForeColor", color});
    }

    // What the score dialog does.
    void setScores(int a, int b)
    {
        // The scores are kept as int16_t, so the ints are cut to that width.
        user().scoreA = int16_t(a);
        user().scoreB = int16_t(b);
        ShowScores();
    }

    // Plays the current period from now to the first second of its report: the start, the
    // scores given meanwhile, the clock run out, the red marks and the hold.
    void playPeriod(int a, int b)
    {
        const int64_t from = now();
        // The period's length in ms: with 3 clock seconds it is 3'000.
        const int64_t length = int64_t(user().clockSeconds) * 1000;
        // The click starts the clock; the caption reading 暂停 confirms it runs.
        expectAlong({{from, "click ok"}, {from, "show ok Caption", "暂停"}});
        // The scores are given between the two scripts, while the clock runs.
        setScores(a, b);
        // With 3 s: "0.0" at from+3'000, then 80 ms to the red marks and a 10 s hold, so the
        // report shows at from+13'080 with its 15 s countdown.
        expectAlong({{from + length, "show balltime Caption", "0.0"},
            {from + length + 80 + 10'000, "show look Visible", "True"},
            {from + length + 80 + 10'000, "show vtime Caption", "15秒进入比赛模式"}});
    }
    // The report and the score sheet, back to match mode.
    void leaveScoreSheet() { expectAlong({{now() + 15'000 + 35'000, "show look Visible", "False"}}); }

    // The match archive as raw bytes, in the encoding the board writes it.
    std::string archive() const { return readBytes(path("date/balldate.db")); }
};

TEST_F(MatchClockDriveTest, SeventyFiveSecondsRunThroughTheReportAndTheScoreSheet)
{
    startBoard(75);
    std::vector<At> t;
    // A full minute and more shows as minutes and seconds, in green.
    clockAt(t, 0, "01:15", "&HFF00");
    t.push_back({0, "show ok Caption", "开始"});
    t.push_back({0, "show ok BackColor1", "&HFF"});
    t.push_back({0, "click ok"});
    t.push_back({0, "show ok Caption", "暂停"});
    t.push_back({0, "show ok BackColor1", "&HFF00"});
    // The text drops on each whole second run: 999 ms still reads 01:15, 1'000 ms reads 01:14.
    clockAt(t, 999, "01:15", "&HFF00");
    clockAt(t, 1'000, "01:14", "&HFF00");
    clockAt(t, 14'999, "01:01", "&HFF00");
    // At 60 s left the text still reads "01:00" for the first 100 ms; tenths start at 15'100.
    clockAt(t, 15'000, "01:00", "&HFF00");
    clockAt(t, 15'099, "01:00", "&HFF00");
    clockAt(t, 15'100, "59.9", "&HFF00");
    // Tenths round up: at 15'999, 59.001 s are left and "59.1" shows.
    clockAt(t, 15'999, "59.1", "&HFF00");
    clockAt(t, 16'000, "59.0", "&HFF00");
    clockAt(t, 16'100, "58.9", "&HFF00");
    // 29.95 s left rounds up to "30.0".
    clockAt(t, 45'050, "30.0", "&HFF00");
    // 9.901 s left shows "10.0" and is still green; at 9.9 s left the colour turns.
    clockAt(t, 65'099, "10.0", "&HFF00");
    clockAt(t, 65'100, "9.9", "&HFF");
    clockAt(t, 74'000, "1.0", "&HFF");
    clockAt(t, 74'100, "0.9", "&HFF");
    clockAt(t, 74'999, "0.1", "&HFF");
    clockAt(t, 75'000, "0.0", "&HFF");
    // At "0.0" the frame colour and the start button have not changed yet.
    t.push_back({75'000, "show showtime BorderColor", "&H404040"});
    t.push_back({75'000, "show ok Caption", "暂停"});
    t.push_back({75'079, "show showtime BorderColor", "&H404040"});
    // 80 ms after the end the red marks come on.
    t.push_back({75'080, "show showtime BorderColor", "&HFF"});
    t.push_back({75'080, "show qelf1 BorderColor", "&HFF"});
    t.push_back({75'080, "show line8 BorderColor", "&HFF"});
    t.push_back({75'080, "show Line11(2) BorderColor", "&HFF"});
    t.push_back({75'080, "show Line11(3) BorderColor", "&HFF"});
    t.push_back({75'080, "show ok BackColor1", "&HFF"});
    // The report stays hidden through the 10 s hold and shows at 85'080, with the clock already
    // back at 01:15 for the next period.
    t.push_back({85'079, "show look Visible", "False"});
    t.push_back({85'080, "show look Visible", "True"});
    t.push_back({85'080, "show vlook1(0) Caption", "第一节比赛结束!"});
    t.push_back({85'080, "show vlook1(1) Caption", "双方以0:0打平局。"});
    t.push_back({85'080, "show vtime Caption", "15秒进入比赛模式"});
    clockAt(t, 85'080, "01:15", "&HFF00");
    t.push_back({85'080, "show ok Caption", "开始"});
    t.push_back({85'080, "show showtime BorderColor", "&H404040"});
    t.push_back({85'080, "show Line11(3) BorderColor", "&H404040"});
    t.push_back({85'080, "show ballmakenum Caption", "2"});
    // The report's countdown drops one second each second.
    t.push_back({86'080, "show vtime Caption", "14秒进入比赛模式"});
    t.push_back({86'080, "show onename Caption", "可惜双方都没进球!"});
    t.push_back({99'080, "show vtime Caption", "1秒进入比赛模式"});
    // 15 s after the report shows, it goes.
    t.push_back({100'079, "show look Visible", "True"});
    t.push_back({100'080, "show look Visible", "False"});
    t.push_back({100'080, "show onename Caption", ""});
    expectAlong(t);
    EXPECT_EQ(mainForm().matchClock()->clock().state(), MatchClock::State::ScoreSheet);
    // 35 s after the report ends the clock is stopped again and waits for its start.
    expectAlong({{135'080, "show ok Caption", "开始"}});
    EXPECT_EQ(mainForm().matchClock()->clock().state(), MatchClock::State::ClockStopped);

    // The start sound plays once; the tick plays each second from 65'100 to 74'100, ten times; the
    // end sound once at 75'000.
    EXPECT_EQ(soundCount("sound\\2.wav"), 1);
    EXPECT_EQ(soundTimes("sound\\timer.wav"),
        (std::vector<int64_t>{65'100, 66'100, 67'100, 68'100, 69'100, 70'100, 71'100, 72'100, 73'100, 74'100}));
    EXPECT_EQ(soundTimes("sound\\yes.wav"), (std::vector<int64_t>{75'000}));
}

TEST_F(MatchClockDriveTest, ThreePausesAtOddMillisecondsEndExactlyThePausedTimeLater)
{
    startBoard(75);
    std::vector<At> t;
    t.push_back({0, "click ok"});
    // Paused at 12.345 s for 3.001 s, at 34.567 s for 0.999 s, at 73.771 s for 20.003 s.
    t.push_back({12'345, "click ok"});
    // Paused after 12.345 s: 62.655 s left show as "01:03".
    clockAt(t, 12'345, "01:03", "&HFF00");
    clockAt(t, 15'345, "01:03", "&HFF00");
    t.push_back({15'346, "click ok"});
    clockAt(t, 15'346 + 654, "01:03", "&HFF00");
    // 62.655 s left need 655 ms more of running to reach 62 s, so "01:02" shows 655 ms after the
    // resume.
    clockAt(t, 15'346 + 655, "01:02", "&HFF00");
    t.push_back({34'567, "click ok"});
    // Run so far 12'345 + 19'221 = 31'566 ms, so 43.434 s are left, shown as "43.5".
    clockAt(t, 34'567, "43.5", "&HFF00");
    t.push_back({35'566, "click ok"});
    clockAt(t, 35'566 + 33, "43.5", "&HFF00");
    // 43.434 s drop to 43.4 after 34 ms.
    clockAt(t, 35'566 + 34, "43.4", "&HFF00");
    t.push_back({73'771, "click ok"});
    // Below 10 s, so red; the button reads 开始 while paused.
    clockAt(t, 73'771, "5.3", "&HFF");
    t.push_back({73'771, "show ok Caption", "开始"});
    clockAt(t, 93'773, "5.3", "&HFF");
    t.push_back({93'774, "click ok"});
    // 5.229 s were left.
    clockAt(t, 93'774 + 28, "5.3", "&HFF");
    // 5.229 s drop to 5.2 after 29 ms.
    clockAt(t, 93'774 + 29, "5.2", "&HFF");
    clockAt(t, 75'000 + 24'003 - 1, "0.1", "&HFF");
    // The end comes after the 75 s plus the pauses: 3'001 + 999 + 20'003 = 24'003 ms.
    clockAt(t, 75'000 + 24'003, "0.0", "&HFF");
    expectAlong(t);
    // One start, three pauses and three resumes: seven clicks, seven start sounds.
    EXPECT_EQ(soundCount("sound\\2.wav"), 7);
    EXPECT_EQ(soundCount("sound\\timer.wav"), 10);
    EXPECT_EQ(soundTimes("sound\\yes.wav"), (std::vector<int64_t>{99'003}));
}

TEST_F(MatchClockDriveTest, StartAtSixtyOneSeconds)
{
    startBoard(61);
    std::vector<At> t;
    clockAt(t, 0, "01:01", "&HFF00");
    t.push_back({0, "click ok"});
    clockAt(t, 999, "01:01", "&HFF00");
    // With 61 s, one whole second runs before "01:00", then tenths follow after 100 ms.
    clockAt(t, 1'000, "01:00", "&HFF00");
    clockAt(t, 1'099, "01:00", "&HFF00");
    clockAt(t, 1'100, "59.9", "&HFF00");
    clockAt(t, 1'200, "59.8", "&HFF00");
    clockAt(t, 61'000, "0.0", "&HFF");
    expectAlong(t);
}

TEST_F(MatchClockDriveTest, StartAtSixtySeconds)
{
    startBoard(60);
    std::vector<At> t;
    clockAt(t, 0, "01:00", "&HFF00");
    t.push_back({0, "click ok"});
    clockAt(t, 99, "01:00", "&HFF00");
    // With exactly 60 s, the text leaves "01:00" after 100 ms.
    clockAt(t, 100, "59.9", "&HFF00");
    clockAt(t, 1'000, "59.0", "&HFF00");
    clockAt(t, 1'100, "58.9", "&HFF00");
    clockAt(t, 60'000, "0.0", "&HFF");
    expectAlong(t);
}

TEST_F(MatchClockDriveTest, ReportTextsForLeaderTieAndNoScore)
{
    struct Case {
        int a, b;
        const char* scoreLine;
        const char* leader;
    };
    const Case cases[] = {
        {12, 9, "双方比分相差 3分。", "Lions暂时领先!"},
        {12, 15, "双方比分相差 3分。", "Tigers暂时领先!"},
        {15, 15, "双方以15:15打平局。", "双方都是实力派!"},
        {0, 0, "双方以0:0打平局。", "可惜双方都没进球!"},
    };
    startBoard(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leader);
        // The period number goes back to 1 before each case, so every report reads as the first
        // period's.
        user().periodNumber = 1;
        ShowPeriod();
        playPeriod(c.a, c.b);
        const int64_t report = now();
        std::vector<At> t = {
            {report, "show vlook1(0) Caption", "第一节比赛结束!"},
            {report, "show vlook1(1) Caption", c.scoreLine},
        };
        for (int n = 14; n >= 2; --n) {
            // For n = 14 the line shows at report + 1'000; for n = 2 at report + 13'000.
            t.push_back({report + (15 - n) * 1000, "show vtime Caption", std::to_string(n) + "秒进入比赛模式"});
            t.push_back({report + (15 - n) * 1000, "show onename Caption", c.leader});
            t.push_back({report + (15 - n) * 1000, "show onename Visible", "True"});
        }
        t.push_back({report + 14'000, "show vtime Caption", "1秒进入比赛模式"});
        t.push_back({report + 15'000, "show look Visible", "False"});
        expectAlong(t);
        leaveScoreSheet();
        // The next case starts from 0:0 again.
        setScores(0, 0);
    }
}

TEST_F(MatchClockDriveTest, FourPeriodsThenTheRecordIsAppended)
{
    // An archive already holding one line, to see that the record is appended after it.
    writeBytes(path("date/balldate.db"), "old\r\n");
    startBoard(3);
    // The match date the record carries, "2026/3/1 9:12:34".
    dates.set({2026, 3, 1, 9, 12, 34});
    for (int period = 0; period < 3; ++period) {
        playPeriod(kLionsAndTigersScores[period][0], kLionsAndTigersScores[period][1]);
        leaveScoreSheet();
    }
    // After three periods nothing is written yet.
    EXPECT_EQ(archive(), "old\r\n");
    playPeriod(kLionsAndTigersScores[3][0], kLionsAndTigersScores[3][1]);
    // Only the fourth period appends the whole record.
    EXPECT_EQ(archive(), "old\r\n" + fourPeriodsOfLionsAndTigers("2026/3/1 9:12:34", "Cup").bytes());
    const int64_t report = now();
    expectAlong({
        {report, "show vlook1(0) Caption", "全场比赛结束!"},
        {report, "show vlook1(1) Caption", "双方比分相差 3分。"},
        {report, "show ballmakenum Caption", "4"},
        {report + 1000, "show onename Caption", "Lions获胜本场比赛!"},
        {report + 15'000, "show balldate Visible", "True"},
        {report + 15'000, "show balldatenum(3) Caption", "09"},
        {report + 15'000, "show balldatenum(8) Caption", "40"},
        {report + 15'000, "show lookdate Visible", "True"},
    });
    EXPECT_TRUE(user().matchOver);
    // The finished match does not start again: the start command only sounds.
    const int starts = soundCount("sound\\2.wav");
    // 40 s on the start click only sounds: the button keeps 开始 and 10 s later the clock still
    // reads "3.0".
    expectAlong({{now() + 40'000, "click ok"}, {now() + 40'000, "show ok Caption", "开始"}, {now() + 50'000, "show balltime Caption", "3.0"}});
    EXPECT_EQ(soundCount("sound\\2.wav"), starts + 1);
    const std::string bytes = archive();
    // One old line plus the record's 11 line ends: 12.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 12);
}

// An archive whose last line lost its line end (a hand edit, a write cut short elsewhere): the
// record of the next finished match starts on a line of its own, and both matches are counted.
TEST_F(MatchClockDriveTest, TheRecordAfterAnArchiveWithoutItsLastLineEndStartsOnItsOwnLine)
{
    // An old record of 11 lines whose last line, 備注 empty, has no line end.
    const std::string old = plat::sys::encodeAnsi("比赛时间=2026/2/1 10:00:00\r\n比赛主题=Old\r\n球队1=A\r\nVS=VS\r\n球队2=B\r\n"
                                                   "第一节=01:00\r\n第二节=00:00\r\n第三节=00:00\r\n第四节=00:00\r\n总分=1:0\r\n备注=");
    writeBytes(path("date/balldate.db"), old);
    startBoard(3);
    dates.set({2026, 3, 1, 9, 12, 34});
    for (int period = 1; period <= 3; ++period) {
        playPeriod(period, 0);
        leaveScoreSheet();
    }
    playPeriod(4, 0);
    const std::string bytes = archive();
    // The archive must begin with the old bytes, then an added line end, then the new record's
    // first line.
    ASSERT_EQ(bytes.rfind(old + "\r\n" + plat::sys::encodeAnsi("比赛时间=2026/3/1 9:12:34\r\n"), 0), 0u) << bytes;
    // 10 line ends of the old record, the added one and the new record's 11: 22.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 22);
    // The score sheet counts both matches.
    expectAlong({{now() + 1500, "show balldateallnum Caption", "总共: 2 条"}});
}

TEST_F(MatchClockDriveTest, ATieAfterTheFourthPeriodGivesOvertimeTwice)
{
    startBoard(3, 2);
    user().periodNumber = 4;
    ShowPeriod();
    // The tie ends the fourth period.
    playPeriod(50, 50);
    expectAlong({
        {now(), "show vlook1(0) Caption", "恭喜进入加时赛!"},
        {now(), "show vlook1(1) Caption", "双方以50:50打平局。"},
        {now(), "show addtimelab(0) Visible", "True"},
        {now(), "show addtimelab(1) Visible", "True"},
        {now(), "show balltime Caption", "2.0"},
        {now(), "show balltime ForeColor", "&HFF00"},
    });
    leaveScoreSheet();
    const int64_t first = now();
    playPeriod(53, 53);
    // An overtime period lasts its 2 s, then the 80 ms and the 10 s hold.
    EXPECT_EQ(now() - first, 2'000 + 80 + 10'000);
    expectAlong({{now(), "show vlook1(0) Caption", "恭喜进入加时赛!"}, {now(), "show ballmakenum Caption", "4"}});
    // After the first overtime no record is written yet: the archive is missing or empty.
    EXPECT_FALSE(std::filesystem::exists(path("date/balldate.db")) && !archive().empty());
    leaveScoreSheet();
    playPeriod(58, 55);
    expectAlong({{now(), "show vlook1(0) Caption", "全场比赛结束!"}, {now(), "show vlook1(1) Caption", "双方比分相差 3分。"}});
    const std::string bytes = archive();
    // The record is matched in the archive's encoded bytes, as written, not as UTF-8 text.
    EXPECT_NE(bytes.find("\xB5\xDA\xCB\xC4\xBD\xDA=58:55\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\xD7\xDC\xB7\xD6=58:55\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\xB1\xB8\xD7\xA2=\xBC\xD3\xCA\xB1\xC8\xFC\r\n"), std::string::npos);
}

TEST_F(MatchClockDriveTest, ResetRefusedWhileRunningAndOnZeroConfirmedOtherwise)
{
    const std::string refused = "程序正在计时中不能复原,请暂停后再重试!";
    // Passed as `during`, so the question comes up while the script runs.
    auto reset = [this] { mainForm().matchClock()->ConfirmReset(); };
    startBoard(3);
    expectAlong({{0, "click ok"}});
    setScores(4, 2);
    // While the clock runs, the reset is refused with a message.
    expectAlong({{1'000, "show inshow Visible", "True"}, {1'000, "show L1 Caption", refused}}, reset);
    // On "0.0" the start button still reads 暂停: refused too.
    expectAlong({{3'040, "show balltime Caption", "0.0"}}, {});
    expectAlong({{3'040, "show L1 Caption", refused}, {3'040, "show ok Caption", "暂停"}}, reset);
    // The refused resets left the scores as they were.
    EXPECT_EQ(user().scoreA, 4);

    // In the report: the question, answered with Cancel, changes nothing.
    expectAlong({{13'080, "show look Visible", "True"}});
    // Esc answers Cancel.
    expectAlong({{13'500, "key Esc"}, {13'500, "show look Visible", "True"}}, reset);
    EXPECT_EQ(user().scoreA, 4);
    // Answered with OK: a fresh match, nothing of the report comes back.
    expectAlong({{14'000, "key Enter"},
                    {14'000, "show L1 Caption", "复原成功!"},
                    {14'000, "show look Visible", "False"},
                    {14'000, "show balltime Caption", "3.0"},
                    {14'000, "show ballmakenum Caption", "1"},
                    {14'000, "show ok Caption", "开始"},
                    {80'000, "show look Visible", "False"},
                    {80'000, "show balldate Visible", "False"}},
        reset);
    EXPECT_EQ(user().scoreA, 0);
    EXPECT_FALSE(user().inOvertime);
    EXPECT_EQ(mainForm().matchClock()->clock().state(), MatchClock::State::ClockStopped);
}

TEST_F(MatchClockDriveTest, AResetDuringTheScoreSheetHidesItOverTheNewMatch)
{
    // What shows in the middle of the panels' place: the score sheet, or the clock panel.
    auto sheetInFront = [this] {
        // The control at the middle of the sheet's screen rectangle is the sheet itself or one of
        // its children when the sheet is in front.
        const plat::win::HWND sheet = mainForm().find("balldate")->hwnd();
        const plat::gfx::Rect r = session->windows().screenRect(sheet);
        const plat::win::HWND shown = plat::win::WindowFromPoint({r.left + r.width() / 2, r.top + r.height() / 2});
        return shown == sheet || session->windows().isAncestor(sheet, shown);
    };
    auto reset = [this] { mainForm().matchClock()->ConfirmReset(); };
    startBoard(3);
    playPeriod(2, 1);
    // The score sheet follows the report 15 s after it shows.
    const int64_t sheet = now() + 15'000;
    expectAlong({{sheet + 100, "show balldate Visible", "True"}});
    EXPECT_TRUE(sheetInFront());
    // OK in the question: match mode, the sheet gone for good.
    expectAlong({{sheet + 500, "key Enter"}, {sheet + 500, "show L1 Caption", "复原成功!"}, {sheet + 500, "show ballnumber(0) Caption", "0"}},
        reset);
    EXPECT_FALSE(sheetInFront());
    // 40 s later the new match is still in its first period and the sheet stays hidden.
    expectAlong({{sheet + 40'000, "show ballmakenum Caption", "1"}});
    EXPECT_FALSE(sheetInFront());
    EXPECT_EQ(mainForm().matchClock()->clock().state(), MatchClock::State::ClockStopped);
}

} // namespace
} // namespace scoreboard::test
