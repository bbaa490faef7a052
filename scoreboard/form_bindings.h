#pragma once
#include <string>
#include <vector>

namespace plat::forms {
class Form;
}

namespace scoreboard {

// How a form's code reaches its controls, run on the form loaded from its stored layout: it throws
// ControlLookupError for a control the layout lacks, or holds with another class.
using ControlBinding = void (*)(const plat::forms::Form&);

// A function that binds the controls of a loaded form and returns them, as a ControlBinding.
template<auto Bind>
void bindingOf(const plat::forms::Form& form)
{
    (void)Bind(form);
}

// Every binding the code of one form runs, by the form's name.
struct FormBindings {
    std::string form;
    std::vector<ControlBinding> bindings;
};

} // namespace scoreboard
