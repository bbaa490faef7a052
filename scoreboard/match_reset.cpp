/*
 * Puts the shared match state back to a fresh first period. ResetMatch also hides the view's
 * reports, restores the start caption, stops the clock timers and redraws the clock, scores and
 * period. prepareMatchAtLoad sets only state values, including the tenths, break countdown and
 * start/pause key, and uses no view.
 */
#include "scoreboard/match_reset.h"
#include "scoreboard/display_routines.h"
#include "scoreboard/match_state.h"
#include "scoreboard/scoreboard_view.h"

namespace scoreboard {

void ResetMatch()
{
    MatchState& state = user();
    ScoreboardView* view = scoreboardView();
    state.matchOver = false;
    // With no view, every view step is skipped but the state still resets.
    if (view)
        view->hidePeriodReport();
    state.periodPoints.fill(0);
    if (view) {
        view->setStartButtonCaption("开始");
        view->stopClockTimers();
    }
    // Set before ResetClockDisplay, so the display shows a full period.
    state.clockSeconds = state.periodLength;
    state.matchStartTime.clear();
    state.scoreA = 0;
    state.scoreB = 0;
    state.periodNumber = 1;
    ResetClockDisplay();
    ShowScores();
    ShowPeriod();
    if (view)
        view->hideOvertimeLabels();
}

void prepareMatchAtLoad()
{
    MatchState& state = user();
    state.clockSeconds = state.periodLength;
    state.clockTenths = 10;
    state.scoreA = 0;
    state.scoreB = 0;
    state.periodNumber = 1;
    state.breakCountdown = 10;
    state.periodPoints.fill(0);
    state.keyStartPause = 13;
    state.matchStartTime.clear();
}

} // namespace scoreboard
