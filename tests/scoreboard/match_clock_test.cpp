/*
 * Exercises MatchClock on the fake board along the virtual clock. Each test sets the clock as the
 * dialog would, presses start or pause through startPause and runs to exact milliseconds. It then
 * compares the shown text, color and clock state, and the sounds played with their times.
 * MatchClockRun adds a helper that walks a list of moments. MatchClockPeriods plays whole periods
 * through zero, the report and the score sheet. It covers leader texts, the record written after
 * the fourth period, overtimes, the reset command and the start command during a report and after
 * the match. Every period end follows one path: zero, 80 ms to the zero marks, 10 s more to the
 * report, 15 s of countdown, then 35 s of score sheet before match mode.
 */
#include "archived_match.h"
#include "match_clock_fixture.h"

namespace scoreboard::test {
namespace {

using State = MatchClock::State;

// One expected moment: the time since the test began, the shown text, its color in &H form and the
// clock state.
struct Check {
    int64_t atMs;
    const char* text;
    const char* color;
    State state;
};

class MatchClockRun : public MatchClockTest {
protected:
    // Runs to each moment in turn and compares the clock there.
    void expectAlong(const std::vector<Check>& checks)
    {
        for (const Check& c : checks) {
            runTo(c.atMs);
            // Names the moment in any failure below it.
            SCOPED_TRACE(c.atMs);
            EXPECT_EQ(board.clockText, c.text);
            EXPECT_EQ(hex(board.clockColor), c.color);
            EXPECT_EQ(clock->state(), c.state);
        }
    }
};

TEST_F(MatchClockRun, SeventyFiveSecondsRunThroughToTheScoreSheet)
{
    setClock(75);
    // The start takes the date source's time as the match start time and shows the running
    // caption.
    clock->startPause();
    EXPECT_EQ(board.okCaption, "暂停");
    EXPECT_EQ(hex(board.okColor), "&HFF00");
    EXPECT_TRUE(board.blinkPhase);
    EXPECT_EQ(user().matchStartTime, "2026/3/1 9:00:05");
    // 75 s: the state becomes ClockLastMinute at 15 s with 60 s left, and tenths begin at 15.1 s.
    // At 29.747 s, 45.253 s are left and shown rounded up as "45.3". The color turns 0xFF at 65.1
    // s, and ClockAtZero comes exactly at 75 s.
    expectAlong({
        {0, "01:15", "&HFF00", State::ClockRunning},
        {999, "01:15", "&HFF00", State::ClockRunning},
        {1000, "01:14", "&HFF00", State::ClockRunning},
        {14'000, "01:01", "&HFF00", State::ClockRunning},
        {14'999, "01:01", "&HFF00", State::ClockRunning},
        {15'000, "01:00", "&HFF00", State::ClockLastMinute},
        {15'099, "01:00", "&HFF00", State::ClockLastMinute},
        {15'100, "59.9", "&HFF00", State::ClockLastMinute},
        {16'000, "59.0", "&HFF00", State::ClockLastMinute},
        {16'100, "58.9", "&HFF00", State::ClockLastMinute},
        {29'747, "45.3", "&HFF00", State::ClockLastMinute},
        {65'099, "10.0", "&HFF00", State::ClockLastMinute},
        {65'100, "9.9", "&HFF", State::ClockLastMinute},
        {74'000, "1.0", "&HFF", State::ClockLastMinute},
        {74'100, "0.9", "&HFF", State::ClockLastMinute},
        {74'999, "0.1", "&HFF", State::ClockLastMinute},
        {75'000, "0.0", "&HFF", State::ClockAtZero},
    });
    EXPECT_EQ(user().clockSeconds, 0);
    EXPECT_EQ(board.okCaption, "暂停");
    EXPECT_EQ(hex(board.zeroMarks), "&H404040");
    // The zero marks change 80 ms after zero, not before.
    runTo(75'079);
    EXPECT_EQ(hex(board.zeroMarks), "&H404040");
    runTo(75'080);
    EXPECT_EQ(hex(board.zeroMarks), "&HFF");
    EXPECT_EQ(hex(board.okColor), "&HFF");
    EXPECT_EQ(board.okCaption, "暂停");
    EXPECT_EQ(board.clockText, "0.0");

    runTo(85'079);
    EXPECT_FALSE(board.look);
    EXPECT_EQ(clock->state(), State::ClockAtZero);
    // The report opens 10 s after the marks: the clock is reset to the full period of the next
    // period, period 2.
    runTo(85'080);
    EXPECT_TRUE(board.look);
    EXPECT_EQ(clock->state(), State::PeriodReport);
    EXPECT_EQ(board.clockText, "12:00");
    EXPECT_EQ(hex(board.clockColor), "&HFF00");
    EXPECT_EQ(board.okCaption, "开始");
    EXPECT_EQ(hex(board.zeroMarks), "&H404040");
    EXPECT_EQ(board.vlook1[0], "第一节比赛结束!");
    EXPECT_EQ(board.vtime, "15秒进入比赛模式");
    EXPECT_EQ(user().periodNumber, 2);

    runTo(100'079);
    EXPECT_TRUE(board.look);
    EXPECT_EQ(board.vtime, "1秒进入比赛模式");
    // After the 15 s countdown the report closes into the score sheet; matchScoreSheet stays false
    // because the match is not over.
    runTo(100'080);
    EXPECT_FALSE(board.look);
    EXPECT_EQ(clock->state(), State::ScoreSheet);
    EXPECT_EQ(board.scoreSheets, 1);
    EXPECT_FALSE(board.matchScoreSheet);
    int modes = board.matchModes;
    runTo(135'079);
    EXPECT_EQ(board.matchModes, modes);
    // Match mode returns 35 s after the score sheet opens.
    runTo(135'080);
    EXPECT_EQ(board.matchModes, modes + 1);
    EXPECT_EQ(clock->state(), State::ClockStopped);

    // One start sound, a beep on each of the last ten whole seconds from 9.9 s left, and the bell
    // at zero.
    EXPECT_EQ(soundCount("sound\\2.wav"), 1);
    EXPECT_EQ(soundTimes("sound\\timer.wav"),
        (std::vector<int64_t>{65'100, 66'100, 67'100, 68'100, 69'100, 70'100, 71'100, 72'100, 73'100, 74'100}));
    EXPECT_EQ(soundTimes("sound\\yes.wav"), (std::vector<int64_t>{75'000}));
}

TEST_F(MatchClockRun, SwitchedOffSignalsPlayNothing)
{
    // With both options off, the clock still reaches zero but plays neither beeps nor bell.
    user().optTenSecondBeep = false;
    user().optEndBell = false;
    setClock(12);
    clock->startPause();
    runTo(12'000);
    EXPECT_EQ(board.clockText, "0.0");
    EXPECT_EQ(soundCount("sound\\timer.wav"), 0);
    EXPECT_EQ(soundCount("sound\\yes.wav"), 0);
}

TEST_F(MatchClockRun, PausesAtOddMillisecondsEndExactlyThePausedTimeLater)
{
    setClock(75);
    clock->startPause();
    struct Pause {
        int64_t atMs, forMs;
        const char* shown;
    };
    // Remaining time is 75 s minus the running time. At the second pause, 34,567 − 3,001 = 31,566
    // ms have run, leaving 43,434 ms, shown as "43.5". At the third, 73,771 − 4,000 = 69,771 ms
    // leave 5,229 ms, shown as "5.3".
    const Pause pauses[] = {{12'345, 3'001, "01:03"}, {34'567, 999, "43.5"}, {73'771, 20'003, "5.3"}};
    int64_t paused = 0;
    for (const Pause& p : pauses) {
        runTo(p.atMs);
        clock->startPause();
        EXPECT_EQ(board.okCaption, "开始");
        EXPECT_EQ(clock->state(), State::ClockStopped);
        EXPECT_EQ(board.clockText, p.shown);
        EXPECT_EQ(clock->time().remainingMs(), 75'000 - (p.atMs - paused));
        runTo(p.atMs + p.forMs);
        EXPECT_EQ(board.clockText, p.shown);
        // While paused, neither clock timer runs, so the display cannot move.
        EXPECT_FALSE(board.timerRunning(ClockTimer::Timer2) || board.timerRunning(ClockTimer::Timer3));
        clock->startPause();
        paused += p.forMs;
    }
    expectAlong({
        {75'000 + paused - 101, "0.2", "&HFF", State::ClockLastMinute},
        {75'000 + paused - 1, "0.1", "&HFF", State::ClockLastMinute},
        {75'000 + paused, "0.0", "&HFF", State::ClockAtZero},
    });
    // Seven start sounds: the start, three pauses and three resumes.
    EXPECT_EQ(soundCount("sound\\2.wav"), 7);
    EXPECT_EQ(soundCount("sound\\timer.wav"), 10);
    EXPECT_EQ(soundCount("sound\\yes.wav"), 1);
}

TEST_F(MatchClockRun, APauseOnATenthResumesWithTheNextOne)
{
    setClock(50);
    clock->startPause();
    // 45.25 s are left at the pause; the state keeps 45 s and 3 tenths.
    runTo(4'750); // 45.25 s left: "45.3"
    clock->startPause();
    EXPECT_EQ(board.clockText, "45.3");
    EXPECT_EQ(user().clockSeconds, 45);
    EXPECT_EQ(user().clockTenths, 3);
    runTo(10'000);
    clock->startPause();
    // The resume keeps the 0.25 s left of that tenth, so it falls to 45.2 at 50 ms rather than a
    // full 100 ms later.
    expectAlong({
        {10'049, "45.3", "&HFF00", State::ClockLastMinute},
        {10'050, "45.2", "&HFF00", State::ClockLastMinute},
    });
}

TEST_F(MatchClockRun, StartAtSixtyOneAndAtSixtySeconds)
{
    setClock(61);
    clock->startPause();
    // From 61 s the first tick at 1 s reaches 60 s and the last-minute state, with tenths from 1.1
    // s.
    expectAlong({
        {0, "01:01", "&HFF00", State::ClockRunning},
        {999, "01:01", "&HFF00", State::ClockRunning},
        {1'000, "01:00", "&HFF00", State::ClockLastMinute},
        {1'099, "01:00", "&HFF00", State::ClockLastMinute},
        {1'100, "59.9", "&HFF00", State::ClockLastMinute},
        {1'200, "59.8", "&HFF00", State::ClockLastMinute},
    });
    clock->startPause();
    // Set to exactly 60 s while paused: the start goes straight into the last minute, and 60 s
    // later the clock is at zero.
    setClock(60);
    EXPECT_EQ(board.clockText, "01:00");
    runTo(5'000);
    clock->startPause();
    expectAlong({
        {5'000, "01:00", "&HFF00", State::ClockLastMinute},
        {5'099, "01:00", "&HFF00", State::ClockLastMinute},
        {5'100, "59.9", "&HFF00", State::ClockLastMinute},
        {6'000, "59.0", "&HFF00", State::ClockLastMinute},
        {6'100, "58.9", "&HFF00", State::ClockLastMinute},
        {65'000, "0.0", "&HFF", State::ClockAtZero},
    });
}

TEST_F(MatchClockRun, AValueFromTheClockDialogCountsFromTheNextTick)
{
    setClock(70);
    clock->startPause();
    // At 2.5 s the clock shows "01:08" and its next tick is due at 3 s.
    runTo(2'500); // "01:08", the next tick at 3 s
    setClock(30);
    EXPECT_EQ(board.clockText, "30.0");
    runTo(2'999);
    EXPECT_EQ(board.clockText, "30.0");
    // The dialog's 30 s is shown at once, holds through the tick at 3 s and counts tenths after
    // it.
    expectAlong({
        {3'000, "30.0", "&HFF00", State::ClockLastMinute},
        {3'099, "30.0", "&HFF00", State::ClockLastMinute},
        {3'100, "29.9", "&HFF00", State::ClockLastMinute},
    });
    // Raised above a minute during the last minute: whole seconds again.
    runTo(3'150);
    setClock(90);
    // Raised to 90 s at 3.15 s: the state goes back to ClockRunning at the next tenth tick at 3.2
    // s, and whole seconds then fall every 1000 ms from there.
    expectAlong({
        {3'199, "01:30", "&HFF00", State::ClockLastMinute},
        {3'200, "01:30", "&HFF00", State::ClockRunning},
        {4'199, "01:30", "&HFF00", State::ClockRunning},
        {4'200, "01:29", "&HFF00", State::ClockRunning},
    });
    // Set while stopped: the start takes it.
    clock->startPause();
    // The color for 9 s shows as soon as it is set, before the start.
    setClock(9);
    EXPECT_EQ(hex(board.clockColor), "&HFF");
    runTo(6'000);
    clock->startPause();
    expectAlong({
        {6'099, "9.0", "&HFF", State::ClockLastMinute},
        {6'100, "8.9", "&HFF", State::ClockLastMinute},
        {15'000, "0.0", "&HFF", State::ClockAtZero},
    });
}

TEST_F(MatchClockRun, AClockAtZeroOrBelowDoesNotStart)
{
    // Both zero and a negative clock refuse to start with the notice, and stay stopped with the
    // start caption.
    for (int seconds : {0, -549}) {
        board.notices.clear();
        setClock(seconds);
        clock->startPause();
        EXPECT_EQ(board.notices, (std::vector<std::string>{"比赛时间没设置好!"}));
        EXPECT_EQ(board.okCaption, "开始");
        EXPECT_EQ(clock->state(), State::ClockStopped);
    }
    // "0.0" held at the end of a period: the command neither pauses nor restarts.
    setClock(1);
    clock->startPause();
    runTo(1'000);
    board.notices.clear();
    // At the held zero the same notice is given, and the caption and state stay as they are; the
    // report still comes 80 ms plus 10 s after zero.
    clock->startPause();
    EXPECT_EQ(board.notices, (std::vector<std::string>{"比赛时间没设置好!"}));
    EXPECT_EQ(board.okCaption, "暂停");
    EXPECT_EQ(clock->state(), State::ClockAtZero);
    runTo(1'080 + 10'000);
    EXPECT_EQ(clock->state(), State::PeriodReport);
}

TEST_F(MatchClockRun, StartHandsOverTheBoard)
{
    // With both options on, the start pauses playing music, leaves live mode and switches to match
    // mode once.
    user().optStopMusicOnStart = true;
    user().optCloseVideoOnStart = true;
    board.music = true;
    board.liveMode = true;
    clock->startPause();
    EXPECT_EQ(board.musicPaused, 1);
    EXPECT_EQ(board.liveModeLeft, 1);
    EXPECT_EQ(board.matchModes, 1);
    // The pause leaves music and video alone, and the start time stays the first one.
    dates.set({2026, 3, 1, 9, 30, 0});
    board.music = true;
    // The second call pauses the clock: music is not paused again, and the later date does not
    // replace the start time.
    clock->startPause();
    EXPECT_EQ(board.musicPaused, 1);
    EXPECT_EQ(user().matchStartTime, "2026/3/1 9:00:05");
}

TEST_F(MatchClockRun, MusicAndVideoStayWhenTheirSwitchesAreOff)
{
    // With both options off, the start leaves playing music and live mode alone.
    board.music = true;
    board.liveMode = true;
    clock->startPause();
    EXPECT_EQ(board.musicPaused, 0);
    EXPECT_EQ(board.liveModeLeft, 0);
}

// Plays the current period to its end with these scores and waits for the report's first second.
class MatchClockPeriods : public MatchClockRun {
protected:
    // Scores are set after the start, and the virtual clock runs through the remaining seconds,
    // the 80 ms step and the 10 s hold, so the first second of the report is reached.
    void playPeriod(int scoreA, int scoreB)
    {
        clock->startPause();
        ASSERT_EQ(board.okCaption, "暂停");
        user().scoreA = int16_t(scoreA);
        user().scoreB = int16_t(scoreB);
        runTo(now() + int64_t(user().clockSeconds) * 1000 + MatchClock::kZeroMarkStepMs + MatchClock::kZeroHoldMs);
        ASSERT_EQ(clock->state(), State::PeriodReport);
    }
    // The 15 s report countdown, then the 35 s score sheet, back to the stopped clock.
    void leaveScoreSheet() { runTo(now() + 15'000 + 35'000); }
    // The four periods of a match, to the report of the last one.
    void playFourPeriods()
    {
        // The first three periods each end with a return to the stopped clock; the record must not
        // exist until the fourth ends.
        for (int period = 0; period < 3; ++period) {
            playPeriod(kLionsAndTigersScores[period][0], kLionsAndTigersScores[period][1]);
            leaveScoreSheet();
        }
        EXPECT_FALSE(std::filesystem::exists(path("date/balldate.db"))) << "no record before the fourth period ends";
        playPeriod(kLionsAndTigersScores[3][0], kLionsAndTigersScores[3][1]);
    }

    std::vector<std::string> leaderTexts()
    {
        std::vector<std::string> texts;
        // Fifteen one-second ticks of the report countdown, each giving the countdown text and the
        // leader line.
        for (int tick = 0; tick < 15; ++tick) {
            runTo(now() + 1000);
            texts.push_back(board.vtime + " / " + board.onename);
        }
        return texts;
    }
};

TEST_F(MatchClockPeriods, ReportCountdownAndLeaderTexts)
{
    struct Case {
        int a, b;
        const char* leader;
    };
    const Case cases[] = {
        {10, 8, "Lions暂时领先!"},
        {10, 12, "Tigers暂时领先!"},
        {12, 12, "双方都是实力派!"},
        {0, 0, "可惜双方都没进球!"},
    };
    // The period number is reset before each case, so every report is the end of the first period
    // and not the last.
    user().periodLength = 3;
    setClock(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leader);
        user().periodNumber = 1;
        board.onename = "old";
        playPeriod(c.a, c.b);
        // At the report's opening the countdown reads 15 and the leader line is untouched.
        EXPECT_EQ(board.vtime, "15秒进入比赛模式");
        EXPECT_EQ(board.onename, "old");
        // Ticks one to thirteen show 14 down to 2 with the leader. The fourteenth shows 1. The
        // fifteenth keeps 1, clears the leader line and opens the score sheet.
        std::vector<std::string> expected;
        for (int n = 14; n >= 2; --n)
            expected.push_back(std::to_string(n) + "秒进入比赛模式 / " + c.leader);
        expected.push_back(std::string("1秒进入比赛模式 / ") + c.leader);
        expected.push_back(std::string("1秒进入比赛模式 / "));
        EXPECT_EQ(leaderTexts(), expected);
        EXPECT_TRUE(board.onenameVisible);
        EXPECT_EQ(clock->state(), State::ScoreSheet);
        runTo(now() + 35'000);
        EXPECT_EQ(clock->state(), State::ClockStopped);
    }
}

TEST_F(MatchClockPeriods, FourPeriodsThenTheRecordAndTheMatchOver)
{
    user().periodLength = 5;
    setClock(5);
    playFourPeriods();
    // After the fourth period the report gives the final line and the score difference, the match
    // is over, and the record matches the archived four periods byte for byte.
    EXPECT_EQ(board.vlook1[0], "全场比赛结束!");
    EXPECT_EQ(board.vlook1[1], "双方比分相差 3分。");
    EXPECT_TRUE(user().matchOver);
    EXPECT_EQ(readBytes(path("date/balldate.db")), fourPeriodsOfLionsAndTigers("2026/3/1 9:00:05", "2026Cup").bytes());
    std::vector<std::string> texts = leaderTexts();
    EXPECT_EQ(texts[0], "14秒进入比赛模式 / Lions获胜本场比赛!");
    EXPECT_TRUE(board.matchScoreSheet);
    // 35 s after the last score sheet the clock settles in MatchOver, with the over message shown
    // in the report.
    runTo(now() + 35'000);
    EXPECT_EQ(clock->state(), State::MatchOver);
    EXPECT_EQ(board.onename, "比赛已经结束 点击【数据复位】 ");
    EXPECT_TRUE(board.look);
}

// In a period's report and once the match is over, the start command only plays its sound: the
// clock stays as it was, no record is written, and the start time is not taken again.
struct IgnoredStart {
    const char* name;
    // The expected clock state before the press and its start-time string, then the state 600 s
    // later.
    bool wholeMatch; // all four periods and the score sheet, else the first period only
    State state;
    const char* startTime;
    State tenMinutesOn;
};

// Lets googletest print the case by its name in failure messages.
void PrintTo(const IgnoredStart& c, std::ostream* out) { *out << c.name; }

class TheStartCommandOnlySounds : public MatchClockPeriods, public ::testing::WithParamInterface<IgnoredStart> { };

TEST_P(TheStartCommandOnlySounds, AndLeavesTheClockAsItWas)
{
    const IgnoredStart& c = GetParam();
    user().periodLength = 3;
    setClock(3);
    // Either the whole match through its last score sheet, or the first period with a 1:0 score up
    // to its report.
    if (c.wholeMatch) {
        playFourPeriods();
        leaveScoreSheet();
    } else {
        playPeriod(1, 0);
    }
    ASSERT_EQ(clock->state(), c.state);
    const int sounds = soundCount("sound\\2.wav");
    const int modes = board.matchModes;
    const std::string archive = readBytes(path("date/balldate.db"));
    // The press must add one start sound and change nothing else.
    clock->startPause();
    EXPECT_EQ(soundCount("sound\\2.wav"), sounds + 1);
    EXPECT_EQ(board.okCaption, "开始");
    EXPECT_EQ(board.matchModes, modes);
    EXPECT_EQ(clock->state(), c.state);
    EXPECT_EQ(user().matchStartTime, c.startTime);
    // Ten minutes later the report has passed through its score sheet to the stopped clock, or the
    // finished match stays MatchOver; the record is unchanged.
    runTo(now() + 600'000);
    EXPECT_EQ(clock->state(), c.tenMinutesOn);
    EXPECT_EQ(readBytes(path("date/balldate.db")), archive);
}

INSTANTIATE_TEST_SUITE_P(MatchClockPeriods, TheStartCommandOnlySounds,
    ::testing::Values(IgnoredStart{"InTheReport", false, State::PeriodReport, "2026/3/1 9:00:05", State::ClockStopped},
        IgnoredStart{"OnceTheMatchIsOver", true, State::MatchOver, "", State::MatchOver}),
    [](const ::testing::TestParamInfo<IgnoredStart>& info) { return std::string(info.param.name); });

TEST_F(MatchClockPeriods, LevelEndsGiveOvertimesTwiceThenTheRecord)
{
    user().periodLength = 4;
    user().overtimeLength = 2;
    user().periodNumber = 4;
    // The fourth period of 4 s with a 2 s overtime length.
    setClock(4);
    // A tie at the end of period 4 opens overtime: the overtime labels are shown and the clock is
    // reset to 2 s, shown as "2.0".
    playPeriod(50, 50);
    EXPECT_EQ(board.vlook1[0], "恭喜进入加时赛!");
    EXPECT_TRUE(board.overtimeLabels);
    EXPECT_TRUE(user().inOvertime);
    EXPECT_EQ(board.clockText, "2.0");
    EXPECT_EQ(hex(board.clockColor), "&HFF00");
    leaveScoreSheet();
    EXPECT_EQ(clock->state(), State::ClockStopped);
    const int64_t start = now();
    playPeriod(52, 52);
    // An overtime lasts its 2 s, plus the 80 ms zero step and the 10 s hold before the report.
    EXPECT_EQ(now() - start, 2'000 + 80 + 10'000);
    EXPECT_EQ(board.vlook1[0], "恭喜进入加时赛!");
    // A second tie gives another overtime: the period number stays 4 and still no record is
    // written.
    EXPECT_EQ(user().periodNumber, 4);
    EXPECT_FALSE(std::filesystem::exists(path("date/balldate.db")));
    leaveScoreSheet();
    // A decided overtime ends the match; the record holds the 55:53 result under the fourth period
    // key and the overtime remark.
    playPeriod(55, 53);
    EXPECT_EQ(board.vlook1[0], "全场比赛结束!");
    std::string bytes = readBytes(path("date/balldate.db"));
    EXPECT_NE(bytes.find(std::string(kPeriodKeys[3]) + "55:53\r\n"), std::string::npos);
    EXPECT_NE(bytes.find(std::string(kRemarkKey) + std::string(kOvertimeWord) + "\r\n"), std::string::npos);
}

TEST_F(MatchClockPeriods, ResetRefusedWhileRunningAndAtZeroConfirmedOtherwise)
{
    const char* refused = "程序正在计时中不能复原,请暂停后再重试!";
    user().periodLength = 3;
    setClock(3);
    clock->startPause();
    user().scoreA = 5;
    // Reset is refused with a notice and no question while the clock runs, and again at the held
    // zero; the score stays.
    clock->ConfirmReset();
    EXPECT_EQ(board.notices, (std::vector<std::string>{refused}));
    EXPECT_TRUE(board.questions.empty());
    runTo(3'000);
    clock->ConfirmReset();
    EXPECT_EQ(board.notices.back(), refused);
    EXPECT_TRUE(board.questions.empty());
    EXPECT_EQ(user().scoreA, 5);

    // In the report: Cancel changes nothing.
    runTo(3'080 + 10'000);
    ASSERT_EQ(clock->state(), State::PeriodReport);
    board.answerOk = false;
    // In the report the question is asked; Cancel keeps the score and the report.
    clock->ConfirmReset();
    EXPECT_EQ(board.questions, (std::vector<std::string>{"提示: 提醒：计时计分数据归零，并不保存当前数据！"}));
    EXPECT_EQ(user().scoreA, 5);
    EXPECT_EQ(clock->state(), State::PeriodReport);

    // OK: a fresh match, and nothing of the report comes back.
    board.answerOk = true;
    user().inOvertime = true;
    // OK clears scores, period and overtime and hides the report. It resets the clock to the 3 s
    // period, and the 60 s that follow bring no score sheet or match mode, so the report's timers
    // are stopped.
    clock->ConfirmReset();
    EXPECT_EQ(board.notices.back(), "复原成功!");
    EXPECT_EQ(user().scoreA, 0);
    EXPECT_EQ(user().periodNumber, 1);
    EXPECT_FALSE(user().inOvertime);
    EXPECT_FALSE(board.look);
    EXPECT_EQ(board.clockText, "3.0");
    EXPECT_EQ(clock->state(), State::ClockStopped);
    const int sheets = board.scoreSheets, modes = board.matchModes;
    runTo(now() + 60'000);
    EXPECT_EQ(board.scoreSheets, sheets);
    EXPECT_EQ(board.matchModes, modes);
    EXPECT_FALSE(board.look);

    // Paused: confirmed, and the clock starts again from the full period.
    clock->startPause();
    runTo(now() + 1'234);
    // Reset while paused restores the full 3000 ms and clears the match start time.
    clock->startPause();
    clock->ConfirmReset();
    EXPECT_EQ(board.notices.back(), "复原成功!");
    EXPECT_EQ(clock->time().remainingMs(), 3'000);
    EXPECT_TRUE(user().matchStartTime.empty());
}

TEST_F(MatchClockPeriods, ResetInTheScoreSheetReturnsToMatchModeAtOnce)
{
    user().periodLength = 3;
    setClock(3);
    playPeriod(2, 1);
    runTo(now() + 15'000);
    ASSERT_EQ(clock->state(), State::ScoreSheet);
    const int modes = board.matchModes;
    // A reset during the score sheet switches to match mode once at once, and the score sheet
    // timer does not switch again later.
    clock->ConfirmReset();
    EXPECT_EQ(clock->state(), State::ClockStopped);
    EXPECT_EQ(board.matchModes, modes + 1) << "back to match mode at once, the sheet hidden";
    runTo(now() + 40'000);
    EXPECT_EQ(board.matchModes, modes + 1) << "and no second return later";
}

} // namespace
} // namespace scoreboard::test
