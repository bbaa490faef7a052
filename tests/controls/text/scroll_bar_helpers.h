/*
 * Connects a scroll bar's events to an EventLog as short text lines, so that a test can compare
 * the exact order of events after an action with a Log literal. Mouse moves, hover and leave are
 * logged only when asked.
 */
#pragma once
#include "arrow_step_helpers.h"
#include "controls/text/scroll_bar_base.h"
#include "text_fixture.h"

namespace qel::testing {

// Logs a bar's events: "Change 50", "Scroll", "MouseWheel 1", "MouseDown 1", "KeyDown 35",
// and, when asked, "MouseMove 1", "MouseHover", "MouseLeave".
inline void watch(ScrollBarBase& bar, EventLog& log, bool moves = false)
{
    // Assignment replaces the handler the bar held, so calling watch again, as some tests do,
    // turns on move logging without doubling the entries.
    bar.Change = [&log](Fixed& Value) { log.add("Change " + text(Value)); };
    bar.Scroll = [&log] { log.add("Scroll"); };
    bar.MouseWheel = [&log](int& Sens) { log.add("MouseWheel " + std::to_string(Sens)); };
    // Builds a button handler that logs its name and the Button argument and ignores the other
    // four arguments.
    auto button = [&log](const char* name) {
        return [&log, name](int& Button, int&, int&, int&, int&) { log.add(std::string(name) + " " + std::to_string(Button)); };
    };
    bar.MouseDown = button("MouseDown");
    bar.MouseUp = button("MouseUp");
    bar.MouseDblClick = button("MouseDblClick");
    bar.KeyDown = [&log](int& KeyCode, int&) { log.add("KeyDown " + std::to_string(KeyCode)); };
    bar.KeyUp = [&log](int& KeyCode, int&) { log.add("KeyUp " + std::to_string(KeyCode)); };
    bar.KeyPress = [&log](int& KeyAscii) { log.add("KeyPress " + std::to_string(KeyAscii)); };
    if (moves) {
        bar.MouseMove = button("MouseMove");
        bar.MouseHover = [&log] { log.add("MouseHover"); };
        bar.MouseLeave = [&log] { log.add("MouseLeave"); };
    }
}

} // namespace qel::testing
