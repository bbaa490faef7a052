#include "scoreboard/stored_layouts.h"
#include "scoreboard/board_bindings.h"

#include "platform/forms/form.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/resources_folder.h"

#include <algorithm>

namespace scoreboard {

namespace {

constexpr const char* kForms[] = { "main", "m1", "m2", "m3", "m4", "m5", "m6" };

// The layout of `form` read as a layout, without a form.
std::optional<plat::forms::LayoutError> unreadable(const char* form)
{
    const std::filesystem::path file = plat::forms::formLayoutPath(form);
    try {
        (void)plat::forms::readLayout(file);
    } catch (const plat::forms::LayoutError& error) {
        return error;
    } catch (const std::exception& error) {
        return plat::forms::LayoutError(file.string(), "", error.what());
    }
    return std::nullopt;
}

// The form loaded on its layout as a bare form, and the bindings of its code run on it: a layout
// that cannot be read is refused by the load itself.
std::optional<plat::forms::LayoutError> refusedByItsBindings(const FormBindings& form)
{
    plat::forms::Form bare(form.form);
    try {
        bare.load();
        for (ControlBinding bind : form.bindings)
            bind(bare);
    } catch (const plat::forms::LayoutError& error) {
        return error;
    } catch (const plat::forms::ControlLookupError& error) {
        return lackingControl(bare.name(), error);
    } catch (const std::exception& error) {
        return plat::forms::LayoutError(plat::forms::formLayoutPath(form.form).string(), "", error.what());
    }
    bare.unload();
    return std::nullopt;
}

} // namespace

std::optional<plat::forms::LayoutError> firstUnusableLayout(const std::vector<FormBindings>& dialogBindings)
{
    std::vector<FormBindings> bindings{boardBindings()};
    bindings.insert(bindings.end(), dialogBindings.begin(), dialogBindings.end());
    // Each layout is read once: those of forms with bindings by their loads.
    for (const char* form : kForms) {
        const bool bound = std::any_of(bindings.begin(), bindings.end(), [&](const FormBindings& b) { return b.form == form; });
        if (std::optional<plat::forms::LayoutError> refused = bound ? std::nullopt : unreadable(form))
            return refused;
    }
    for (const FormBindings& form : bindings)
        if (std::optional<plat::forms::LayoutError> refused = refusedByItsBindings(form))
            return refused;
    return std::nullopt;
}

plat::forms::LayoutError lackingControl(const std::string& form, const plat::forms::ControlLookupError& error)
{
    return plat::forms::LayoutError(plat::forms::formLayoutPath(form).string(), "", error.what());
}

std::string unreadableLayoutText(const plat::forms::LayoutError& error)
{
    std::string text = "窗体布局文件无法读取,程序无法运行!\n" + error.file();
    if (!error.entry().empty())
        text += "\n" + error.entry();
    return text + "\n" + error.problem();
}

} // namespace scoreboard
