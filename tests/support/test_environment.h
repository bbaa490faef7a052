#pragma once
#include <cstdlib>
#include <filesystem>

namespace test_support {

// The source tree: SCOREBOARD_SOURCE_DIR, which every test executable sets to its own source
// tree where the environment does not name one (test_environment.cpp).
inline std::filesystem::path sourceTree()
{
    const char* tree = std::getenv("SCOREBOARD_SOURCE_DIR");
    return tree ? tree : "";
}

// The build folder the test executable belongs to, and its program folder (ball, main,
// ball-drive, and what ships with them).
std::filesystem::path buildTree();
std::filesystem::path builtProgramFolder();

} // namespace test_support
