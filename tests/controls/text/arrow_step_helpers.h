#pragma once
#include "controls/text/arrow_step_control.h"
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace qel::testing {

// The handler a host writes to keep a control at `limit` or below ("If Value > 40 Then
// Value = 40"), through the control's Value Let; it counts the Changes it hears. Past 20 of them
// it stops assigning, so that a control that raises Change again for each assignment fails a
// test instead of overflowing the stack.
inline void clampInChange(ArrowStepControl& control, Fixed limit, int& changes)
{
    changes = 0;
    control.Change = [&control, limit, &changes](Fixed&) {
        if (++changes <= 20 && control.Value() > limit)
            control.setValue(limit);
    };
}

// A way of moving a control's Value upward from 50, and the Changes it raises under the handler
// that keeps the control at 40.
struct UpwardMove {
    const char* way;
    std::function<void()> move;
    int changes;
};

// Each move from Value 50 under the clamping handler ends at 40 after its number of Changes;
// `afterEach` then leaves the buttons and the clock ready for the next move.
inline void expectEachMoveSettlesAt40(ArrowStepControl& control, const std::vector<UpwardMove>& moves, const std::function<void()>& afterEach)
{
    int changes = 0;
    for (const UpwardMove& m : moves) {
        control.Change = nullptr;
        control.setValue(Whole(50));
        clampInChange(control, Whole(40), changes);
        m.move();
        EXPECT_EQ(control.Value().toString(), "40") << m.way;
        EXPECT_EQ(changes, m.changes) << m.way;
        afterEach();
    }
}

} // namespace qel::testing
