#pragma once
#include "platform/gfx/geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace plat::backend {

// One monitor of the desktop: an output (or a group of outputs the desktop joined) and the part
// of the screen it shows.
struct Monitor {
    std::string name;
    gfx::Rect rect;
    bool primary = false;
    bool operator==(const Monitor&) const = default;
};

// The monitor a full-screen window keeps to: the one named `current` while it is there (at its
// new place and size), else the primary monitor, else the first; none when there is no monitor.
std::optional<Monitor> monitorToKeep(const std::vector<Monitor>& monitors, const std::string& current);

} // namespace plat::backend
