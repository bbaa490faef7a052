#pragma once
#include "scoreboard/form_bindings.h"

namespace scoreboard {

// Every binding the code of the board `main` runs at its load, its own and those of the parts its
// load makes, so that its stored layout is checked before anything starts, as the dialogs' are.
FormBindings boardBindings();

} // namespace scoreboard
