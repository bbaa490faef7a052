#include "board_fixture.h"
#include "program_folder_fixture.h"
#include "recording_view.h"

#include "scoreboard/display_routines.h"
#include "scoreboard/match_reset.h"

#include "controls/core/qel_command.h"
#include "controls/core/qel_frame.h"
#include "controls/core/qel_label.h"
#include "platform/forms/label.h"

#include <functional>

namespace scoreboard::test {
namespace {

using ResetMatchTest = ProgramFolderTest;

// The state at "0.0" after the fourth period of a finished match, with an overtime played.
MatchState afterLastPeriod()
{
    MatchState s;
    s.matchTitle = "Cup";
    s.periodLength = 600;
    s.overtimeLength = 240;
    s.teamNameA = "A";
    s.teamNameB = "B";
    s.clockSeconds = 0;
    s.clockTenths = -1;
    s.scoreA = 88;
    s.scoreB = 91;
    s.periodNumber = 4;
    s.periodPoints = {20, 22, 18, 28, 25, 20, 21, 25};
    s.matchStartTime = "2026/3/1 9:05:07";
    s.matchOver = true;
    s.inOvertime = true;
    s.breakCountdown = 7;
    s.keyStartPause = 13;
    s.optEndBell = true;
    return s;
}

TEST_F(ResetMatchTest, StartsAFreshMatchAndKeepsTheRest)
{
    user() = afterLastPeriod();
    ResetMatch();

    MatchState expected = afterLastPeriod();
    expected.matchOver = false;
    expected.periodPoints.fill(0);
    expected.clockSeconds = 600;
    expected.matchStartTime = "";
    expected.scoreA = 0;
    expected.scoreB = 0;
    expected.periodNumber = 1;
    // Overtime flag, tenths, report countdown and every setting stay as they were.
    EXPECT_EQ(user(), expected);
}

TEST_F(ResetMatchTest, UpdatesTheScoreboardInOrder)
{
    RecordingView view;
    setScoreboardView(&view);
    user() = afterLastPeriod();
    ResetMatch();
    EXPECT_EQ(view.calls,
        (std::vector<std::string>{"hide look", "ok=开始", "stop Timer2 Timer3", "hide addtimelab"}));
}

using FreshMatchOnTheBoardTest = BoardTest;

// What the operator sees of a fresh match, started by the board's load over the settings of a
// finished match or by the reset command after its last period: the full period's time, no
// points, the first period and the start button, under the title and team names the settings keep.
TEST_F(FreshMatchOnTheBoardTest, ShowsTheFullPeriodNoPointsAndTheFirstPeriod)
{
    struct Case {
        const char* what;
        std::function<void()> start;
    } cases[] = {
        {"the board loaded over a finished match",
            [&] {
                user() = afterLastPeriod();
                loadBoard();
                board->show();
            }},
        {"the reset command after the last period, the finished match on the board",
            [&] {
                user() = afterLastPeriod();
                ShowScores();
                ShowPeriod();
                ResetClockDisplay();
                control<qel::qelFrame>("look").setVisible(true);
                control<plat::forms::Label>("addtimelab", 0).setVisible(true);
                control<qel::qelCommand>("ok").setCaption("暂停");
                ResetMatch();
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.start();
        session->settle();
        EXPECT_EQ(control<qel::qelLabel>("balltime").Caption(), "10:00");
        EXPECT_EQ(control<qel::qelLabel>("balltime").ForeColor(), 0x00FF00u);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(control<qel::qelLabel>("ballnumber", i).Caption(), "0") << "ballnumber(" << i << ")";
        EXPECT_EQ(control<plat::forms::Label>("ballmakenum").caption(), "1");
        EXPECT_EQ(control<qel::qelCommand>("ok").Caption(), "开始");
        EXPECT_FALSE(control<qel::qelFrame>("look").visible()) << "no period report";
        EXPECT_FALSE(control<plat::forms::Label>("addtimelab", 0).visible()) << "no overtime";
        EXPECT_EQ(control<qel::qelLabel>("titxt", 1).Caption(), "Cup");
        EXPECT_EQ(control<qel::qelLabel>("ballname", 0).Caption(), "A");
        EXPECT_EQ(control<qel::qelLabel>("ballname", 1).Caption(), "B");
    }
}

} // namespace
} // namespace scoreboard::test
