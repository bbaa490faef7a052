// The board's stored layout main.json spoilt as a maintainer's edit may spoil it: the built
// programs refuse it at the start, naming the file, and end with 1: ball-drive before any step of
// its script, ball headless at once and on a display after the operator has answered its box.
#include "built_program.h"

#include "tests/support/wait_until.h"
#include "tests/support/x_screen.h"
#include "tests/support/xvfb_display.h"

#include "../spoilt_board_layout.h"

#include <atomic>
#include <thread>

namespace scoreboard::test {
namespace {

const fs::path kShippedResources = test_support::builtProgramFolder() / "resources";

// The first control of the name.
ControlEntry firstNamed(const std::string& name)
{
    for (const ControlEntry& control : controlEntries(boardLayoutIn(kShippedResources), true))
        if (control.name == name)
            return control;
    throw std::runtime_error("main.json has no control " + name);
}

class RefusedBoardLayoutTest : public BuiltProgramTest {
protected:
    // A copy of the shipped resources whose main.json is spoilt as `spoilt` says; its path.
    fs::path resourcesWith(const Spoilt& spoilt, const std::string& folder = "resources") const
    {
        const fs::path resources = scratch(folder);
        std::error_code error;
        fs::remove_all(resources, error);
        fs::copy(kShippedResources, resources, fs::copy_options::recursive);
        spoilBoardLayout(kShippedResources, resources, spoilt);
        return resources;
    }
    static std::string refusal(const fs::path& resources) { return "ball: layout file " + (resources / "forms/main.json").string(); }
    // A file of the test's own holding `text`, as a script for ball-drive.
    std::string script(const std::string& name, const std::string& text) const
    {
        writeBytes(scratch(name), text);
        return scratch(name).string();
    }
    // Whether the board refuses the layout: ball-drive runs a script of no step on it, on a data
    // folder of the worker's own.
    bool refused(const Spoilt& spoilt, const std::string& worker) const
    {
        const fs::path resources = resourcesWith(spoilt, "resources-" + worker);
        StartedProgram program({ballDrive(), script("empty-" + worker, "")},
            environment().set("BALL_HOME", scratch("home-" + worker).string()).set("BALL_RESOURCES", resources.string()));
        const ProgramRun run = program.waitFor(test_support::kGenerousDeadline);
        return !(run.ended && run.signal == 0 && run.status == 0);
    }
};

// ball-drive and the headless ball, as a table: each refusal ends the program with 1 before
// anything, the file and what is wrong on standard error, no step run, nothing written.
TEST_F(RefusedBoardLayoutTest, EveryLayoutTheBoardRefusesEndsTheDriverAndTheBoardWithOneBeforeAnything)
{
    std::vector<Spoilt> layouts;
    for (const char* name : {"lab", "Timer5", "mc", "qelcom", "settxt", "List1", "on1", "balltime"})
        layouts.push_back(lacking(firstNamed(name)));
    for (const char* name : {"Timer5", "balltime"})
        layouts.push_back(ofAnotherClass(firstNamed(name)));
    for (const Spoilt& wrong : wrongKinds())
        layouts.push_back(wrong);
    const struct Program {
        std::string name;
        std::vector<std::string> argv;
        delivery::Environment env;
    } programs[] = {
        // A script whose last step says what it shows.
        {"ball-drive", {ballDrive(), script("steps", "wait 3100\nform main\nshow ok Caption\n")}, environment()},
        {"ball", {ball()}, environment().set("BALL_BACKEND", "headless")},
    };
    for (const Spoilt& layout : layouts) {
        for (const Program& program : programs) {
            SCOPED_TRACE(program.name + ", " + layout.what);
            fs::remove_all(home());
            fs::create_directories(home());
            const fs::path resources = resourcesWith(layout);
            delivery::Environment env = program.env;
            StartedProgram started(program.argv, env.set("BALL_RESOURCES", resources.string()));
            ASSERT_TRUE(started.started());
            const ProgramRun run = started.waitFor(test_support::kGenerousDeadline);
            ASSERT_TRUE(run.ended) << "still running";
            EXPECT_EQ(run.signal, 0);
            EXPECT_EQ(run.status, 1) << run.err;
            EXPECT_EQ(run.err.rfind(refusal(resources), 0), 0u) << run.err;
            EXPECT_NE(run.err.find(layout.said), std::string::npos) << run.err;
            EXPECT_EQ(run.out, "") << "no step ran";
            EXPECT_TRUE(fs::is_empty(home())) << "the data folder was written";
        }
    }
}

// On a real X server, for every name of main.json whose loss the board refuses and for each such
// control of another class, and for the properties of the wrong kind: ball shows its box naming
// the file, and after the operator's Enter ends with 1.
TEST_F(RefusedBoardLayoutTest, OnTheScreenEveryRefusedLayoutEndsBallWithOneAfterItsBox)
{
    if (::access("/usr/bin/Xvfb", X_OK) != 0 || ::access("/usr/bin/xdotool", X_OK) != 0)
        GTEST_SKIP() << "Xvfb and xdotool are needed (scripts/setup.sh installs them)";
    constexpr int kWorkers = 4;
    // Each worker takes the next case, on a resources folder and an X server of its own.
    auto inParallel = [](size_t count, const std::function<void(size_t item, int worker)>& work) {
        std::atomic<size_t> next{0};
        std::vector<std::thread> workers;
        for (int w = 0; w < kWorkers; ++w)
            workers.emplace_back([&, w] {
                for (size_t i; (i = next++) < count;)
                    work(i, w);
            });
        for (std::thread& t : workers)
            t.join();
    };

    std::vector<Spoilt> candidates;
    for (const ControlEntry& control : controlEntries(boardLayoutIn(kShippedResources), true)) {
        candidates.push_back(lacking(control));
        candidates.push_back(ofAnotherClass(control));
    }
    std::vector<char> refusedByTheBoard(candidates.size());
    inParallel(candidates.size(), [&](size_t i, int worker) {
        refusedByTheBoard[i] = refused(candidates[i], std::to_string(worker));
    });
    const std::vector<Spoilt> wrong = wrongKinds();
    std::vector<Spoilt> layouts = wrong;
    for (size_t i = 0; i < candidates.size(); ++i)
        if (refusedByTheBoard[i])
            layouts.push_back(candidates[i]);
    ASSERT_GT(layouts.size(), wrong.size()) << "no control of main.json is looked up";
    std::printf("%zu refused layouts on the screen: of %zu ways of spoiling a control of main.json, and %zu wrong kinds\n",
        layouts.size(), candidates.size(), wrong.size());

    struct Seen {
        bool boxShown = false;
        ProgramRun run;
        std::string resources;
    };
    std::vector<Seen> seen(layouts.size());
    std::vector<std::unique_ptr<test_support::XvfbDisplay>> displays(kWorkers);
    inParallel(layouts.size(), [&](size_t i, int worker) {
        auto& display = displays[size_t(worker)];
        if (!display)
            display = std::make_unique<test_support::XvfbDisplay>("1024x768x24", test_support::KeyRepeat::Off);
        if (!display->running())
            return;
        const fs::path home = scratch("home-" + std::to_string(worker));
        std::error_code error;
        fs::remove_all(home, error);
        const fs::path resources = resourcesWith(layouts[i], "resources-" + std::to_string(worker));
        seen[i].resources = resources.string();
        StartedProgram ball({BuiltProgramTest::ball()}, environment()
                                                           .set("BALL_HOME", home.string())
                                                           .set("BALL_RESOURCES", resources.string())
                                                           .set("DISPLAY", display->name())
                                                           .set("SDL_VIDEODRIVER", "x11"));
        seen[i].boxShown = test_support::waitUntil(
            [&] { return !ball.running() || test_support::boxShown(test_support::screenPicture(display->name())); });
        delivery::Environment keys;
        keys.set("DISPLAY", display->name());
        if (ball.running())
            delivery::runToEnd({"/usr/bin/xdotool", "key", "Return"}, keys);
        seen[i].run = ball.waitFor(test_support::kGenerousDeadline);
    });
    for (auto& display : displays)
        ASSERT_TRUE(display && display->running()) << "Xvfb could not start";
    for (size_t i = 0; i < layouts.size(); ++i) {
        SCOPED_TRACE(layouts[i].what);

        EXPECT_TRUE(seen[i].boxShown) << "no box came";
        EXPECT_TRUE(seen[i].run.ended) << "still running after the box";
        EXPECT_EQ(seen[i].run.signal, 0) << "ended by a signal";
        EXPECT_EQ(seen[i].run.status, 1) << seen[i].run.err;
        EXPECT_NE(seen[i].run.err.find(refusal(seen[i].resources)), std::string::npos) << seen[i].run.err;
    }
}

} // namespace
} // namespace scoreboard::test
