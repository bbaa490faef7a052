#pragma once
#include "scoreboard/form_bindings.h"

#include "platform/forms/form.h"
#include "platform/forms/layout_error.h"

#include <optional>
#include <string>
#include <vector>

namespace scoreboard {

// Reads the stored layouts of the program's forms (the scoreboard main and the dialogs m1 to m6):
// loads the board on its layout as a bare form, without its code, and runs the bindings of its code
// on it (boardBindings), then does the same for each form of `dialogBindings`. Gives the first layout
// that cannot be read (missing, truncated, not a layout, a property of the wrong kind, a class no
// one knows) or lacks a control the code binds, or none. The program checks them at start-up,
// before anything is shown or written, so that neither the board's load nor a dialog during a
// match fails on its layout.
std::optional<plat::forms::LayoutError> firstUnusableLayout(const std::vector<FormBindings>& dialogBindings);

// The layout of `form` as unusable for lacking the control `error` names.
plat::forms::LayoutError lackingControl(const std::string& form, const plat::forms::ControlLookupError& error);

// What the operator is told before the program ends: the file and what is wrong with it.
std::string unreadableLayoutText(const plat::forms::LayoutError& error);

} // namespace scoreboard
