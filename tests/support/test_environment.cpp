// Linked into every test executable: run by hand, it gets the environment ctest gives its tests.
// A value the environment holds already (ctest's, or the developer's) stays. The folders of the
// build are compiled into this file alone, so that the test files compile alike in every clone.
#include "tests/support/test_environment.h"

#include <string>

namespace test_support {

std::filesystem::path buildTree() { return SCOREBOARD_BUILD_DIR; }
std::filesystem::path builtProgramFolder() { return BALL_PROGRAM_FOLDER; }

} // namespace test_support

namespace {

void setWhereUnset(const char* name, const std::string& value)
{
    if (const char* held = std::getenv(name); !held || !*held)
        ::setenv(name, value.c_str(), 1);
}

const bool environmentSet = [] {
    setWhereUnset("SDL_AUDIODRIVER", "dummy");
    setWhereUnset("SDL_VIDEODRIVER", "dummy");
    setWhereUnset("SCOREBOARD_SOURCE_DIR", SCOREBOARD_SOURCE_DIR);
    setWhereUnset("BALL_RESOURCES", (test_support::builtProgramFolder() / "resources").string());
    // Every process the tests start inherits this: after the run, one still carrying it was left
    // behind (tests/scripts/test_run_traces.sh).
    setWhereUnset("SCOREBOARD_TEST_BUILD", SCOREBOARD_BUILD_DIR);
    // The programs under test talk to no session bus, neither the developer's desktop nor one
    // their libraries would start for them.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    return true;
}();

} // namespace
