// ball and its launcher take no arguments: what a user adds on the command line (--help among
// them) is refused before anything is switched, written, started or shown.
#include "delivery_fixture.h"

#include "tests/support/wait_until.h"

namespace delivery {
namespace {

// Each program, under each name it is started by, with arguments of each kind: the run ends at
// once with status 2, a line naming the first argument and the usage line on standard error; it
// makes no data folder (the launcher writes no config.ini and starts no board).
TEST_F(DeliveryTest, AnArgumentIsRefusedWithTheUsageBeforeAnythingStarts)
{
    const fs::path folder = copyOfTheProgramFolder();
    fs::create_directories(scratch("bin"));
    fs::create_symlink(folder / "main", scratch("bin/scoreboard"));
    const struct {
        fs::path program;
        std::string name, usage;
    } programs[] = {
        {folder / "ball", "ball", "usage: ball\n"},
        {folder / "main", "main", "usage: main\n"},
        {scratch("bin/scoreboard"), "main", "usage: scoreboard\n"},
    };
    const std::vector<std::vector<std::string>> argumentLists = {{"--help"}, {"-h"}, {"--version"}, {"match.txt"}, {"", "--help"}};
    for (const auto& program : programs) {
        for (const std::vector<std::string>& arguments : argumentLists) {
            SCOPED_TRACE(program.program.filename().string() + " " + arguments.front());
            const fs::path home = scratch("home");
            Environment env = userEnvironment();
            env.set("BALL_HOME", home.string()).set("BALL_BACKEND", "headless");
            std::vector<std::string> argv {program.program.string()};
            argv.insert(argv.end(), arguments.begin(), arguments.end());
            ChildProcess child(argv, env, scratch("err").string());
            ASSERT_TRUE(child.started());
            const std::optional<int> status = child.waitFor(test_support::kGenerousDeadline);
            ASSERT_TRUE(status) << "still running: it started all the same\n" << readFile(scratch("err"));
            EXPECT_EQ(*status, 2);
            EXPECT_EQ(readFile(scratch("err")),
                program.name + ": it takes no arguments (\"" + arguments.front() + "\" given); it does not start\n" + program.usage);
            EXPECT_FALSE(fs::exists(home)) << "it made its data folder";
        }
    }
}

} // namespace
} // namespace delivery
