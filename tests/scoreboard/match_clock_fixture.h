/*
 * Test fixture for MatchClock without real controls. FakeClockBoard implements the board
 * interfaces the clock calls and keeps each caption, color, text and visibility as a plain field.
 * Each of its timers is a window-system timer whose tick calls the clock's onTimer. MatchClockTest
 * fills the match state, registers the fake board as the scoreboard view and draws the starting
 * clock. Only then does it create the clock on the board with a fixed date source and link the
 * board back to it. The session's virtual clock drives every timer, and the sound listener logs
 * each sound with its time since the test began.
 */
#pragma once
#include "dialog_side_stub.h"
#include "program_folder_fixture.h"
#include "tests/support/match_preset.h"
#include "tests/support/timed_sounds.h"

#include "scoreboard/clock_face.h"
#include "scoreboard/match_clock.h"
#include "scoreboard/program_sound.h"

#include "platform/backend/session.h"
#include "platform/window/api.h"

#include <cstdio>
#include <map>
#include <memory>

namespace scoreboard::test {

// The controls of the scoreboard as plain values, the five timers as window-system timers on the
// session's virtual clock, and the command bar and notice box written down.
class FakeClockBoard final : public MatchClockBoard, public DialogSideStub {
public:
    // Linked by the fixture once the clock exists; while it is null, timer ticks are dropped.
    MatchClock* clock = nullptr;

    // Starts as the stopped start command, with its caption and 0xFF back color.
    std::string okCaption = "开始";
    uint32_t okColor = 0xFF;
    std::string clockText;
    uint32_t clockColor = 0;
    // Color of the zero marks, 0x404040 until the clock turns them 0xFF at zero.
    uint32_t zeroMarks = 0x404040;
    bool look = false;
    bool lookPlaced = false;
    std::string vlook1[2];
    std::string vtime = "20秒进入比赛模式";
    std::string onename;
    bool onenameVisible = false;
    bool overtimeLabels = false;
    bool matchScoreSheet = false;
    bool blinkPhase = false;
    bool liveMode = false;
    bool music = false;
    // Counts of calls to the board's hand-over routines, read by the tests before and after an
    // action.
    int matchModes = 0, scoreSheets = 0, liveModeLeft = 0, musicPaused = 0;
    // The answer confirm returns, so a test can choose OK or Cancel.
    bool answerOk = true;
    std::vector<std::string> questions;
    std::vector<std::string> notices;

    // Kills every timer still marked running, so none fires into a destroyed board.
    ~FakeClockBoard() override
    {
        for (auto& [timer, on] : m_running)
            if (on)
                plat::win::KillTimer(0, id(timer));
    }

    // MatchClockBoard
    void startTimer(ClockTimer timer, int ms) override
    {
        // Marked running first; the tick callback captures this board and the timer kind.
        m_running[timer] = true;
        plat::win::SetTimer(0, id(timer), uint32_t(ms), [this, timer](plat::win::HWND, plat::win::TimerId) {
            if (clock)
                clock->onTimer(timer);
        });
    }
    void stopTimer(ClockTimer timer) override
    {
        // Only a timer that was started is killed; operator[] adds a false entry for one never
        // seen.
        if (m_running[timer])
            plat::win::KillTimer(0, id(timer));
        m_running[timer] = false;
    }
    bool timerRunning(ClockTimer timer) const override
    {
        // Uses find so the const query adds nothing; a timer never started counts as stopped.
        auto it = m_running.find(timer);
        return it != m_running.end() && it->second;
    }
    void setStartButton(std::string_view caption, uint32_t backColor) override
    {
        okCaption = caption;
        okColor = backColor;
    }
    void setStartButtonColor(uint32_t backColor) override { okColor = backColor; }
    void setClockText(std::string_view text, uint32_t color) override
    {
        clockText = text;
        clockColor = color;
    }
    bool periodReportVisible() const override { return look; }
    void hidePeriodReport() override { look = false; }
    void setReportCountdownText(std::string_view text) override { vtime = text; }
    void setLeaderText(std::string_view text) override { onename = text; }
    void showLeaderText(bool visible) override { onenameVisible = visible; }
    void showMatchScoreSheet() override { matchScoreSheet = true; }
    void matchMode() override
    {
        // Stops Timer8. A report still showing is left alone while the match is not over. Once the
        // match is over, the over message is written and the report shown; otherwise the report is
        // hidden.
        ++matchModes;
        stopTimer(ClockTimer::Timer8);
        if (look && !user().matchOver)
            return;
        if (user().matchOver) {
            onename = "比赛已经结束 点击【数据复位】 ";
            look = true;
        } else {
            look = false;
        }
    }
    void scoreSheet() override
    {
        // Counts the call and stops Timer8, as matchMode does.
        ++scoreSheets;
        stopTimer(ClockTimer::Timer8);
    }
    bool liveModeOn() const override { return liveMode; }
    void leaveLiveMode() override
    {
        ++liveModeLeft;
        liveMode = false;
    }
    bool musicPlaying() const override { return music; }
    void pauseMusic() override
    {
        ++musicPaused;
        music = false;
    }
    void setMatchBlinkPhase(bool phase) override { blinkPhase = phase; }
    bool confirm(std::string_view text, std::string_view title) override
    {
        // Records the question as "title: text" and returns answerOk without asking anyone.
        questions.push_back(std::string(title) + ": " + std::string(text));
        return answerOk;
    }

    // PeriodEndBoard
    void placePeriodReport() override { lookPlaced = true; }
    void setZeroMarkColor(uint32_t color) override { zeroMarks = color; }
    void setReportLines(std::string_view first, std::string_view second) override
    {
        vlook1[0] = first;
        vlook1[1] = second;
    }
    void showOvertimeLabels(bool visible) override { overtimeLabels = visible; }
    void setClockColor(uint32_t color) override { clockColor = color; }
    void setStartButtonCaption(std::string_view text) override { okCaption = text; }
    void showPeriodReport() override { look = true; }
    // The report countdown ticks once a second on Timer4.
    void startReportCountdown() override { startTimer(ClockTimer::Timer4, 1000); }
    void bringClockPanelToFront() override { }
    void inshowfame() override { notices.push_back(user().noticeText); }

    // The display routines of the clock and the period.
    void ResetClockDisplay() override
    {
        MatchState& s = user();
        if (s.clockSeconds >= 60) {
            clockText = minutesSecondsText(s.clockSeconds);
        } else {
            s.clockTenths = 0;
            clockText = std::to_string(s.clockSeconds) + ".0";
            s.clockTenths = 1;
        }
        clockColor = s.clockSeconds <= 9 ? 0xFF : 0xFF00;
    }
    void ShowPeriod() override { }

    // ScoreboardView
    void stopClockTimers() override
    {
        // Timer2 and Timer3 are the two the pause test expects to be stopped.
        stopTimer(ClockTimer::Timer2);
        stopTimer(ClockTimer::Timer3);
    }
    void hideOvertimeLabels() override { overtimeLabels = false; }
    void showScoreBacklight(bool) override { }

private:
    // Offsets the enum value by 0x5C00, giving each timer kind its own id.
    static plat::win::TimerId id(ClockTimer timer) { return 0x5C00 + plat::win::TimerId(timer); }
    std::map<ClockTimer, bool> m_running;
};

// The match clock on the fake board, on a virtual clock, with the sounds counted.
class MatchClockTest : public ProgramFolderTest, protected test_support::TimedSounds {
protected:
    // The clock starts at the full period, with a 10 s break countdown and both signals on.
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        std::filesystem::create_directories(path("date"));
        MatchState& s = user();
        test_support::presetMatch(s, "Lions", "Tigers");
        s.optTenSecondBeep = true;
        s.optEndBell = true;
        s.clockSeconds = s.periodLength;
        s.clockTenths = 10;
        s.breakCountdown = 10;
        // The board is registered as the view and draws the starting clock before the clock object
        // exists; the clock is linked afterwards so its ticks can reach it.
        setScoreboardView(&board);
        board.ResetClockDisplay();
        clock = std::make_unique<MatchClock>(board, dates);
        board.clock = clock.get();
        setProgramSoundListener([this](std::string_view name) { sounds.push_back({session.nowMs() - t0, std::string(name)}); });
    }

    void TearDown() override
    {
        // The board is unlinked before the clock is destroyed, so a late tick finds a null clock.
        setProgramSoundListener({});
        board.clock = nullptr;
        clock.reset();
        ProgramFolderTest::TearDown();
    }

    // What the clock dialog does.
    void setClock(int seconds)
    {
        user().clockSeconds = seconds;
        // Only the display and the state change; the clock is not told, and the tests show it
        // takes the value at its next tick.
        board.ResetClockDisplay();
    }

    // Milliseconds since the test began.
    int64_t now() const { return session.nowMs() - t0; }
    // Runs on to `ms` since the test began.
    void runTo(int64_t ms)
    {
        // Stops the test rather than asking the session to run backwards.
        ASSERT_GE(ms, now());
        session.advance(ms - now());
    }

    static std::string hex(uint32_t v)
    {
        char text[16];
        std::snprintf(text, sizeof text, "&H%X", v);
        return text;
    }

    plat::backend::HeadlessSession session;
    // Read from session, which is declared above it and so already exists.
    int64_t t0 = session.nowMs();
    plat::sys::FixedDateSource dates{plat::sys::LocalDateTime{2026, 3, 1, 9, 0, 5}};
    // Declared before clock, so members are destroyed clock first and the board's timers last.
    FakeClockBoard board;
    std::unique_ptr<MatchClock> clock;
};

} // namespace scoreboard::test
