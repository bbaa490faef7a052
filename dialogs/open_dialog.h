#pragma once
#include "scoreboard/setup_dialogs.h"

#include <vector>

namespace dialogs {

// Opens one of the six setup dialogs modally over the scoreboard and returns once it is closed:
// what the scoreboard's menu row and the double-clicks on its displays open (the openDialog hook
// of scoreboard::MainOperation).
void openDialog(scoreboard::SetupDialog dialog);

// What each dialog's code binds on its loaded form, for the start-up's check of the layouts.
std::vector<scoreboard::FormBindings> dialogBindings();

} // namespace dialogs
