// A test that mounts a folder through FUSE takes the mount down with it however it ends. Each
// such test runs here as a test process of its own, which is stopped once its folder is mounted
// and then ended as a developer (Ctrl+C) or ctest ends it: no mount of it stays behind, neither a
// live one nor a dead one ("Transport endpoint is not connected", on which rm -rf fails).
#include "fuse_mount.h"

#include <csignal>
#include <fstream>
#include <sstream>

namespace scoreboard::test {
namespace {

// The mount points in `folder` (/proc/self/mountinfo; the test's folders hold no blank to escape).
std::vector<std::string> mountsIn(const fs::path& folder)
{
    std::vector<std::string> found;
    std::ifstream table("/proc/self/mountinfo");
    for (std::string line; std::getline(table, line);) {
        std::istringstream fields(line);
        std::string id, parent, device, root, point;
        fields >> id >> parent >> device >> root >> point;
        if (point.rfind(folder.string() + "/", 0) == 0)
            found.push_back(point);
    }
    return found;
}

// Whether the test runs its board on its folder: a child process of it named ball or ball-drive.
// By then the test itself waits on the board, not on the folder.
bool runsItsBoard(pid_t test)
{
    const std::string task = "/proc/" + std::to_string(test) + "/task/" + std::to_string(test) + "/children";
    std::ifstream children(task);
    for (pid_t child = 0; children >> child;) {
        std::ifstream comm("/proc/" + std::to_string(child) + "/comm");
        std::string name;
        comm >> name;
        if (name == "ball" || name == "ball-drive")
            return true;
    }
    return false;
}

// Whether the process is stopped (its state in /proc/PID/stat, after the name in brackets).
bool isStopped(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    const std::string line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t name = line.rfind(')');
    return name != std::string::npos && line.size() > name + 2 && line[name + 2] == 'T';
}

using MountWithTheTest = BuiltProgramTest;

TEST_F(MountWithTheTest, AFolderMountedByATestGoesWithTheTestHoweverItIsEnded)
{
    const char* const kHangingFolderTest = "EndSignalsDriveTest.EachEndSignalEndsTheBoard10SecondsLaterThoughItsDiskStoppedAnswering";
    const char* const kFailingFolderTest = "SignalOnTheScreenTest.TheWindowGoesAtTheEndThoughTheDataDiskStoppedAnswering";
    const struct {
        const char* what;
        const char* test;
        bool wholeGroup; // the signal to the test's process group, as a terminal's Ctrl+C sends it
        int signal;
    } cases[] = {
        {"Ctrl+C, the hanging folder", kHangingFolderTest, true, SIGINT},
        {"SIGINT to the test, the hanging folder", kHangingFolderTest, false, SIGINT},
        {"SIGTERM to the test, the hanging folder", kHangingFolderTest, false, SIGTERM},
        {"Ctrl+C, the failing folder", kFailingFolderTest, true, SIGINT},
        {"SIGINT to the test, the failing folder", kFailingFolderTest, false, SIGINT},
        {"SIGTERM to the test, the failing folder", kFailingFolderTest, false, SIGTERM},
    };
    const fs::path self = fs::read_symlink("/proc/self/exe");
    std::string skipped;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The test's own temporary folder, in which it makes its folders and mounts.
        const fs::path folder = scratch("tmp-" + std::to_string(&c - cases));
        fs::create_directories(folder);
        StartedProgram test({ self.string(), std::string("--gtest_filter=") + c.test }, delivery::Environment().set("TMPDIR", folder.string()),
            [] {
                // A process group of its own, as a terminal gives a command, where the signals end
                // it (a test run in the background of a shell would ignore SIGINT).
                ::setpgid(0, 0);
                ::signal(SIGINT, SIG_DFL);
                ::signal(SIGTERM, SIG_DFL);
            });
        ASSERT_TRUE(test.started());
        ASSERT_TRUE(test_support::eventually("the test's board on its mounted folder",
            [&] { return (!mountsIn(folder).empty() && runsItsBoard(test.pid())) || !test.running(); }));
        if (!test.running()) {
            const ProgramRun run = test.waitFor(test_support::kGenerousDeadline);
            ASSERT_NE(run.out.find("[  SKIPPED ]"), std::string::npos) << "the test ended before its signal:\n" << run.out << run.err;
            skipped += std::string(c.what) + ": the test mounts nothing here:\n" + run.out;
            continue;
        }
        // Held still with its folder mounted, then ended: the signal takes it as it resumes.
        test.sendSignal(SIGSTOP);
        ASSERT_TRUE(test_support::eventually("the test stopped", [&] { return isStopped(test.pid()); }));
        ASSERT_FALSE(mountsIn(folder).empty()) << "its folder went before the signal";
        ::kill(c.wholeGroup ? -test.pid() : test.pid(), c.signal);
        test.sendSignal(SIGCONT);
        const ProgramRun run = test.waitFor(test_support::kGenerousDeadline);
        ASSERT_TRUE(run.ended);
        EXPECT_EQ(run.signal, c.signal) << "not ended by the signal\n" << run.out;
        EXPECT_TRUE(test_support::eventually("no mount left in the test's folder", [&] { return mountsIn(folder).empty(); }));
        // What an earlier version left behind is taken down here, so that the folder can go.
        for (const std::string& left : mountsIn(folder))
            delivery::runToEnd({ "/usr/bin/fusermount", "-u", "-z", left });
    }
    if (!skipped.empty())
        GTEST_SKIP() << skipped;
}

} // namespace
} // namespace scoreboard::test
