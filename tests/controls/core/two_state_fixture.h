#pragma once
#include "controls_fixture.h"
#include "event_log.h"
#include "controls/core/qel_check.h"
#include "controls/core/qel_command.h"
#include "controls/core/qel_toggle_button.h"
#include <string>

namespace qel::testing {

// What the two-state controls differ in: where a test places them, and the events a change of
// Value raises before the mouse's own (the check box raises Change(Value), then Click).
template<class Control>
struct TwoState;

template<>
struct TwoState<qelCheck> {
    static constexpr int width = 120, height = 20;
    static void watchChanges(EventLog& log, qelCheck& c)
    {
        log.watchClick(c);
        log.watchChange(c);
    }
    static Log raised(int value) { return {"Change " + std::to_string(value), "Click"}; }
};

template<>
struct TwoState<qelToggleButton> {
    static constexpr int width = 100, height = 30;
    static void watchChanges(EventLog& log, qelToggleButton& c) { log.watchClick(c); }
    static Log raised(int) { return {"Click"}; }
};

// A two-state control at (100, 100) with a push button before it and one after it in tab order;
// the mouse rests far away, and the log holds the control's mouse buttons, keys and changes.
template<class Control>
class TwoStateTest : public ControlsTest {
protected:
    qelCommand* before = nullptr;
    Control* control = nullptr;
    qelCommand* after = nullptr;
    EventLog log;

    void placeControl(const std::string& name)
    {
        before = &place<qelCommand>("before", 100, 40, 80, 30);
        control = &place<Control>(name, 100, 100, TwoState<Control>::width, TwoState<Control>::height);
        after = &place<qelCommand>("after", 100, 160, 80, 30);
        show();
        session.mouseMove(700, 500);
        session.settle();
        log.watchMouseButtons(*control);
        log.watchKeys(*control);
        TwoState<Control>::watchChanges(log, *control);
    }
    // A click in the middle of the control.
    void clickControl() { session.click(100 + TwoState<Control>::width / 2, 100 + TwoState<Control>::height / 2); }
};

} // namespace qel::testing
