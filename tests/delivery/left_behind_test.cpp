// Whatever ends a test of the built programs, and whichever bus the session has, nothing they
// started runs on after them: no board, no display server, no helper of the libraries.
#include "adopted_processes.h"
#include "delivery_fixture.h"

#include <algorithm>
#include <csignal>

namespace delivery {
namespace {

std::string lines(const std::vector<std::string>& entries)
{
    std::string text;
    for (const std::string& entry : entries)
        text += entry + "\n";
    return text;
}

// A `ball` that `parent` started and that holds its data folder's lock, or 0.
pid_t boardHoldingItsLock(pid_t parent)
{
    for (const ProcessEntry& process : allProcesses()) {
        if (process.parent != parent || fs::path(process.command.substr(0, process.command.find(' '))).filename() != "ball")
            continue;
        std::error_code error;
        for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(process.pid) + "/fd", error)) {
            if (fs::read_symlink(fd.path(), error).filename() == "ball.lock")
                return process.pid;
        }
    }
    return 0;
}

// A maintainer's Ctrl+C (or ctest's timeout) ends a test executable while its board plays in the
// built program folder: the board, its display server and whatever they started end with it.
TEST_F(DeliveryTest, ATestEndedBySigintWhileItsBoardPlaysLeavesNoProcessBehind)
{
    REQUIRE_DISPLAY_TOOLS();
    const AdoptedProcesses adopted;
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    ASSERT_FALSE(error) << error.message();
    // Its temporary folders go into this test's, which goes with this test.
    fs::create_directories(scratch("tmp"));
    Environment env;
    env.set("TMPDIR", scratch("tmp").string());
    ChildProcess run({ self.string(), "--gtest_filter=DeliveryTest.TheBuiltBallInItsOwnFolderPlaysF5AndTheBell" }, env,
        scratch("run.err").string());
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(eventually("the test's board holding its data folder", [&] { return !run.running() || boardHoldingItsLock(run.pid()) != 0; }));
    ASSERT_TRUE(run.running()) << readFile(scratch("run.err"));
    ASSERT_EQ(::kill(run.pid(), SIGINT), 0);
    EXPECT_EQ(run.waitFor(kGenerousDeadline), std::nullopt) << "it ends by the signal, not by itself";
    EXPECT_FALSE(run.running());
    std::vector<std::string> left;
    EXPECT_TRUE(eventually("nothing of the test left", [&] { return (left = adopted.stillRunning()).empty(); })) << lines(left);
}

// Where the session names no bus and none runs at the runtime folder, the board talks to none and
// starts none: the daemon a library would start (autolaunch) outlives the board, and where the
// helper that watches the display is gone, the display too, blocking the end signals it was
// started with.
TEST_F(DeliveryTest, TheBuiltBallWhereNoSessionBusRunsLeavesNoBusBehind)
{
    REQUIRE_DISPLAY_TOOLS();
    const AdoptedProcesses adopted;
    {
        XvfbDisplay display("1024x768x24");
        ASSERT_TRUE(display.running()) << "Xvfb could not start";
        Environment env = userEnvironment();
        env.remove("DBUS_SESSION_BUS_ADDRESS")
            .set("BALL_HOME", scratch("home").string())
            .set("DISPLAY", display.name())
            .set("SDL_VIDEODRIVER", "x11");
        ChildProcess ball({ (test_support::builtProgramFolder() / "ball").string() }, env, scratch("ball.err").string());
        ASSERT_TRUE(ball.started());
        EXPECT_TRUE(eventually("the board on the screen", [&] { return !ball.running() || boardShown(screenPicture(display.name())); }));
        EXPECT_TRUE(ball.running()) << readFile(scratch("ball.err"));
        ball.stop();
        std::vector<std::string> left;
        EXPECT_TRUE(eventually("nothing of the board left beside its display", [&] { return (left = adopted.stillRunning({ display.pid() })).empty(); }))
            << lines(left);
    }
    std::vector<std::string> left;
    EXPECT_TRUE(eventually("nothing left once the display is gone", [&] { return (left = adopted.stillRunning()).empty(); })) << lines(left);
}

} // namespace
} // namespace delivery
