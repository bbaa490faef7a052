#pragma once
#include "tests/support/test_environment.h"

#include <string>

namespace xorg_test {

// The built programs the tests start: the launcher and the scoreboard.
inline std::string launcherProgram() { return (test_support::builtProgramFolder() / "main").string(); }
inline std::string ballProgram() { return (test_support::builtProgramFolder() / "ball").string(); }

} // namespace xorg_test
