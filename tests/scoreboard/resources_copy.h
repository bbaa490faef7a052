#pragma once
#include "tests/support/scoped_env.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace scoreboard::test {

// The shipped resources (those BALL_RESOURCES names) copied into `folder`, which BALL_RESOURCES
// names while this lives, so that a test may spoil the layouts there.
class ResourcesCopy {
public:
    explicit ResourcesCopy(const std::filesystem::path& folder)
        : m_shipped(shippedResources())
        , m_folder(folder)
        , m_named("BALL_RESOURCES", copied(m_shipped, m_folder).string())
    {
    }

    const std::filesystem::path& shipped() const { return m_shipped; }
    const std::filesystem::path& folder() const { return m_folder; }

private:
    static const std::filesystem::path& copied(const std::filesystem::path& from, const std::filesystem::path& to)
    {
        std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
        return to;
    }
    static std::filesystem::path shippedResources()
    {
        const char* shipped = std::getenv("BALL_RESOURCES");
        if (!shipped)
            throw std::runtime_error("BALL_RESOURCES names no resources");
        return shipped;
    }

    std::filesystem::path m_shipped;
    std::filesystem::path m_folder;
    test_support::ScopedEnv m_named;
};

} // namespace scoreboard::test
