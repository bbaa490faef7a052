#pragma once
#include "tests/support/scoped_env.h"
#include "tests/support/test_environment.h"
#include <filesystem>
#include <optional>
#include <string>

namespace test_support {

// While one of these lives, resources are read from resources/ of the source tree, so that the
// test pictures under resources/test ("test/picture.png") are found; the program folder the build
// lays out ships no test pictures. Tests of the shipped program do not use it.
class SourceResources {
public:
    SourceResources()
        : m_resources("BALL_RESOURCES", (sourceTree() / "resources").string())
    {
    }

private:
    ScopedEnv m_resources;
};

} // namespace test_support
