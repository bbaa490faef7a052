#pragma once
#include "temp_folder.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace test_support {

// Gives the control `name` of a stored layout file another name ("Combo1" becomes "Combo1Renamed"),
// as a layout edited by hand would lack it; throws when the layout names no such control.
inline void renameControl(const std::filesystem::path& layout, const std::string& name)
{
    std::string text = readBytes(layout);
    const std::string entry = "\"name\": \"" + name + "\"";
    const std::size_t at = text.find(entry);
    if (at == std::string::npos)
        throw std::runtime_error(layout.string() + " has no control " + name);
    text.replace(at, entry.size(), "\"name\": \"" + name + "Renamed\"");
    writeBytes(layout, text);
}

} // namespace test_support
