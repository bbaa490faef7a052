/*
 * Picks one monitor from a list: the one named current, else the first marked primary, else the
 * first listed.
 */
#include "platform/backend/monitor_choice.h"

#include <algorithm>

namespace plat::backend {

std::optional<Monitor> monitorToKeep(const std::vector<Monitor>& monitors, const std::string& current)
{
    // An empty current matches no monitor, so callers passing {} go straight to the primary.
    auto named = std::find_if(monitors.begin(), monitors.end(), [&](const Monitor& m) { return !current.empty() && m.name == current; });
    if (named != monitors.end())
        return *named;
    auto primary = std::find_if(monitors.begin(), monitors.end(), [](const Monitor& m) { return m.primary; });
    if (primary != monitors.end())
        return *primary;
    if (!monitors.empty())
        return monitors.front();
    return std::nullopt;
}

} // namespace plat::backend
