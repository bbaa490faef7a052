/*
 * Checks monitorToKeep, which picks the monitor a window stays on from the current list and the
 * name of the monitor it was on. Its choice is the monitor with that name, wherever and in
 * whatever mode it now lies, else the primary, else the first, and nothing when the list is empty.
 */
#include "platform/backend/monitor_choice.h"

#include <gtest/gtest.h>

namespace plat::backend {
namespace {

const Monitor kLaptop { "DUMMY0", gfx::Rect::fromSize(0, 0, 1280, 1024), true };
const Monitor kProjector { "DUMMY1", gfx::Rect::fromSize(1280, 0, 1024, 768), false };

TEST(MonitorChoice, KeepsItsMonitorWhileThereElseThePrimaryElseTheFirst)
{
    // Same name, new place and size: the returned monitor carries the new rect, so only the name
    // is matched.
    const Monitor laptopMoved { "DUMMY0", gfx::Rect::fromSize(1024, 0, 1024, 768), true };
    const Monitor laptopNotPrimary { "DUMMY0", kLaptop.rect, false };
    struct Case {
        const char* what;
        std::vector<Monitor> monitors;
        std::string current;
        std::optional<Monitor> kept;
    };
    // An empty current name, as at the start, matches no monitor, so the primary is chosen even
    // when it is listed second.
    const Case cases[] = {
        { "at the start: the primary, wherever it lies", { kProjector, kLaptop }, "", kLaptop },
        { "a projector switched on beside it", { kLaptop, kProjector }, "DUMMY0", kLaptop },
        { "its monitor moved and in another mode", { kProjector, laptopMoved }, "DUMMY0", laptopMoved },
        { "on the projector, which is not the primary", { kLaptop, kProjector }, "DUMMY1", kProjector },
        { "its monitor gone: the primary", { kProjector, kLaptop }, "HDMI-1", kLaptop },
        { "its monitor gone and none primary: the first", { kProjector, laptopNotPrimary }, "HDMI-1", kProjector },
        { "no monitor at all", {}, "DUMMY0", std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(monitorToKeep(c.monitors, c.current), c.kept);
    }
}

} // namespace
} // namespace plat::backend
