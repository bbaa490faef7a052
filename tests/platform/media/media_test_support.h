#pragma once
#include "tests/support/scoped_env.h"
#include "tests/support/test_environment.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait_until.h"
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace media_test {

inline std::string sourceDir() { return test_support::sourceTree().string(); }

// The sounds the build ships: the sound folder of the program folder whose resources the tests read.
inline std::string shippedSoundFolder()
{
    const char* resources = std::getenv("BALL_RESOURCES");
    return (std::filesystem::path(resources ? resources : "resources").parent_path() / "sound").string();
}

inline std::string soundFile(const std::string& name) { return shippedSoundFolder() + "/" + name; }
inline std::string testFile(const std::string& name) { return sourceDir() + "/resources/test/" + name; }

// Audio and video pipelines run in real time: wait for a condition, looking every 2 ms (a
// condition may also pump the pipeline).
template <typename Condition>
bool waitFor(Condition condition, std::chrono::milliseconds limit = test_support::kGenerousDeadline)
{
    return test_support::waitUntil(condition, limit, std::chrono::milliseconds(2));
}

// A scratch folder removed with the fixture, whose files the media readers take by name.
class ScratchDir : public TempFolder {
public:
    ScratchDir()
        : TempFolder("media-test-XXXXXX")
    {
    }
    std::string file(const std::string& name) const { return (path() / name).string(); }
    void write(const std::string& name, const std::string& bytes) const { writeBytes(path() / name, bytes); }
};

// Points the capture source at a pipeline for one test (nullptr: no pipeline named).
class CaptureEnv : public test_support::ScopedEnv {
public:
    explicit CaptureEnv(const char* source)
        : ScopedEnv("BALL_CAPTURE_PIPELINE", source)
    {
    }
};

} // namespace media_test
