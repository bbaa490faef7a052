#include "scoreboard/stored_layouts.h"

#include "platform/forms/form.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/resources_folder.h"

namespace scoreboard {

namespace {

std::optional<plat::forms::LayoutError> firstUnreadableLayout()
{
    for (const char* form : { "main", "m1", "m2", "m3", "m4", "m5", "m6" }) {
        const std::filesystem::path file = plat::forms::formLayoutPath(form);
        try {
            (void)plat::forms::readLayout(file);
        } catch (const plat::forms::LayoutError& error) {
            return error;
        } catch (const std::exception& error) {
            return plat::forms::LayoutError(file.string(), "", error.what());
        }
    }
    return std::nullopt;
}

std::optional<plat::forms::LayoutError> firstBindingRefused(const FormBindings& form)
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
    }
    bare.unload();
    return std::nullopt;
}

} // namespace

std::optional<plat::forms::LayoutError> firstUnusableLayout(const std::vector<FormBindings>& bindings)
{
    if (std::optional<plat::forms::LayoutError> unreadable = firstUnreadableLayout())
        return unreadable;
    for (const FormBindings& form : bindings)
        if (std::optional<plat::forms::LayoutError> refused = firstBindingRefused(form))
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
