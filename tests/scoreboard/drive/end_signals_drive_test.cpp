// The built program ended from outside (logout, Ctrl+C, the terminal gone) and refused its writes
// (a file-size limit): the operator's settings are kept, and a write that fails is told.
#include "built_program.h"
#include "failing_folder.h"
#include "refused_saves.h"

#include "tests/support/test_environment.h"
#include "tests/support/wait_until.h"
#include "tests/support/x_screen.h"
#include "tests/support/xvfb_display.h"

#include "platform/system/ansi_codec.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <sys/resource.h>
#include <sys/vfs.h>

namespace scoreboard::test {
namespace {

using test_support::eventually;
using test_support::ScreenPicture;

// A hand-edited settings file with LF line ends, and the nine CR LF lines the close writes of it.
const std::string kEditedConfig = "allname=Signal Cup\ndelalltime=480\njstime=300\nballname1=Red\nballname2=Blue\n";
const std::string kSavedConfig = "allname=Signal Cup\r\ndelalltime=480\r\njstime=300\r\nballname1=Red\r\nballname2=Blue\r\n"
                                 "zainame1=\r\nzainame2=\r\nzainame3=\r\nzainum=0\r\n";

const char* signalName(int signal) { return signal == SIGTERM ? "SIGTERM" : signal == SIGINT ? "SIGINT" : "SIGHUP"; }

constexpr int kEndSignals[] = { SIGTERM, SIGINT, SIGHUP };

class EndSignalsDriveTest : public BuiltProgramTest {
protected:
    // Waits until the start-up screen has written its files (the board is loaded by then).
    ::testing::AssertionResult waitForTheLoad() const
    {
        return eventually("the settings written at the load", [&] { return fs::exists(home() / "date/system.db"); });
    }
    // A data folder whose only settings file is the hand-edited one.
    void putOnlyTheEditedConfig() const
    {
        std::error_code error;
        fs::remove_all(home() / "date", error);
        put("date/config.db", kEditedConfig);
    }
    // The run after an end signal: closed as by the operator, the edited settings written anew.
    void expectClosedWithTheSettings(const ProgramRun& run) const
    {
        ASSERT_TRUE(run.ended) << "still running after the signal";
        EXPECT_EQ(run.signal, 0) << "ended by the signal itself, not by the close";
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(read("date/config.db"), kSavedConfig);
        EXPECT_EQ(run.err, "");
    }
};

TEST_F(EndSignalsDriveTest, EachEndSignalOnTheStartUpScreenClosesTheProgramAndWritesTheSettings)
{
    for (const int signal : kEndSignals) {
        SCOPED_TRACE(signalName(signal));
        putOnlyTheEditedConfig();
        StartedProgram program({ ball() }, environment().set("BALL_BACKEND", "headless"));
        ASSERT_TRUE(program.started());
        ASSERT_TRUE(waitForTheLoad()) << program.errorSoFar();
        program.sendSignal(signal);
        expectClosedWithTheSettings(program.waitFor(test_support::kGenerousDeadline));
    }
}

// A folder on a disk that stops answering (a share whose server went away), mounted through FUSE
// by tests/scoreboard/drive/hanging_folder.py in `root`: what it holds is in root/backing, it is
// mounted at root/disk. `mounted()` is false, and `why()` says why, where the machine cannot
// mount one.
class HangingFolder {
public:
    explicit HangingFolder(const fs::path& root)
        : m_root(root)
    {
        if (::access("/dev/fuse", R_OK | W_OK) != 0 || ::access("/usr/bin/fusermount", X_OK) != 0) {
            m_why = "FUSE is needed: /dev/fuse and fusermount (scripts/setup.sh installs fuse3)";
            return;
        }
        if (delivery::runToEnd({ "/usr/bin/python3", "-c", "import fusepy" }) != 0) {
            m_why = "python3-fusepy is needed (scripts/setup.sh installs it)";
            return;
        }
        fs::create_directories(backing());
        fs::create_directories(mountPoint());
        m_server = std::make_unique<StartedProgram>(
            std::vector<std::string> { "/usr/bin/python3", script().string(), backing().string(), mountPoint().string(), stoppedMark().string() },
            delivery::Environment());
        test_support::waitUntil([&] { return !m_server->running() || isMounted(); });
        if (!isMounted())
            m_why = "no FUSE folder can be mounted here: " + m_server->errorSoFar();
    }
    ~HangingFolder()
    {
        // The server first: its end lets every call that waits on the folder fail.
        m_server.reset();
        m_stopper.reset();
        delivery::runToEnd({ "/usr/bin/fusermount", "-u", "-z", mountPoint().string() });
    }
    HangingFolder(const HangingFolder&) = delete;
    HangingFolder& operator=(const HangingFolder&) = delete;

    bool mounted() const { return m_why.empty(); }
    const std::string& why() const { return m_why; }
    fs::path mountPoint() const { return m_root / "disk"; }
    fs::path backing() const { return m_root / "backing"; }

    // From now on the folder takes up no call: a call already waiting for it is never answered,
    // the calls after it are never taken up.
    ::testing::AssertionResult stopAnswering()
    {
        m_stopper = std::make_unique<StartedProgram>(
            std::vector<std::string> { "/usr/bin/touch", (mountPoint() / ".stop-answering").string() }, delivery::Environment());
        return test_support::eventually("the folder no longer answering", [&] { return fs::exists(stoppedMark()); });
    }

private:
    static fs::path script()
    {
        return test_support::sourceTree() / "tests/scoreboard/drive/hanging_folder.py";
    }
    fs::path stoppedMark() const { return m_root / "stopped"; }
    bool isMounted() const
    {
        constexpr long kFuseMagic = 0x65735546;
        struct statfs info {};
        return ::statfs(mountPoint().c_str(), &info) == 0 && info.f_type == kFuseMagic;
    }

    fs::path m_root;
    std::string m_why;
    std::unique_ptr<StartedProgram> m_server, m_stopper;
};

// The board's data disk stops answering while it runs: whatever it then does on its one thread
// (the close's write of the settings, the record count of the status tick) waits in the system
// for good, where no signal handler of that thread can run. Each end signal still ends it, 10 s
// later, with 128 + the signal and its line, which says that the data folder did not answer.
TEST_F(EndSignalsDriveTest, EachEndSignalEndsTheBoard10SecondsLaterThoughItsDiskStoppedAnswering)
{
    for (const int signal : kEndSignals) {
        SCOPED_TRACE(signalName(signal));
        HangingFolder disk(scratch(std::string("hanging-") + signalName(signal)));
        if (!disk.mounted())
            GTEST_SKIP() << disk.why();
        StartedProgram program({ ball() }, environment().set("BALL_HOME", disk.mountPoint().string()).set("BALL_BACKEND", "headless"));
        ASSERT_TRUE(program.started());
        ASSERT_TRUE(eventually("the settings written at the load",
            [&] { return !program.running() || fs::exists(disk.backing() / "date/system.db"); }))
            << program.errorSoFar();
        ASSERT_TRUE(program.running()) << program.errorSoFar();
        ASSERT_TRUE(disk.stopAnswering());
        const auto signalled = std::chrono::steady_clock::now();
        program.sendSignal(signal);
        const ProgramRun run = program.waitFor(test_support::kGenerousDeadline);
        ASSERT_TRUE(run.ended) << "still held on the disk after the signal: only kill -9 ends it";
        EXPECT_GE(std::chrono::steady_clock::now() - signalled, std::chrono::seconds(10)) << "its close had 10 s";
        EXPECT_EQ(run.signal, 0);
        EXPECT_EQ(run.status, 128 + signal);
        EXPECT_EQ(run.err, "ball: not ended by its close in time after the end signal: its data folder " + disk.mountPoint().string()
                + " did not answer; it ends now\n");
    }
}

// Every write of the program fails: a file-size limit of 0 bytes, set for the program alone.
void refuseEveryWrite()
{
    rlimit none { 0, 0 };
    ::setrlimit(RLIMIT_FSIZE, &none);
}

// How much of the match title the board shows: its cyan letters in the band at the top.
int titleInk(const ScreenPicture& shown)
{
    return shown.count(0, 0, shown.width, 86, [](uint32_t rgb) {
        const auto [r, g, b] = test_support::channels(rgb);
        return g > 200 && b > 200 && r < 100;
    });
}

// How much text the title box of the title dialog shows: its dark pixels (the caret's among them).
int titleBoxInk(const ScreenPicture& shown)
{
    return shown.count(346, 208, 640, 232, [](uint32_t rgb) {
        const auto [r, g, b] = test_support::channels(rgb);
        return r < 100 && g < 100 && b < 100;
    });
}

// The real program on a display of its own, driven with the mouse and the keyboard.
class SignalOnTheScreenTest : public EndSignalsDriveTest {
protected:
    void SetUp() override
    {
        EndSignalsDriveTest::SetUp();
        if (::access("/usr/bin/Xvfb", X_OK) != 0 || ::access("/usr/bin/xdotool", X_OK) != 0)
            GTEST_SKIP() << "Xvfb and xdotool are needed (scripts/setup.sh installs them)";
    }

    bool tool(const std::vector<std::string>& arguments) const
    {
        std::vector<std::string> argv { "/usr/bin/xdotool" };
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return delivery::runToEnd(argv, delivery::Environment().set("DISPLAY", m_display)) == 0;
    }
    // A click: the pointer to the point, the button down and up. The X server keeps the order of
    // the input, so the program sees these after what went before; what the click brings about
    // is waited for by the caller.
    void click(int x, int y) const { tool({ "mousemove", std::to_string(x), std::to_string(y), "mousedown", "1", "mouseup", "1" }); }

    ScreenPicture screen() const { return test_support::screenPicture(m_display); }
    // Waits until `shown` holds for what the screen shows, or the program has ended.
    ::testing::AssertionResult awaitScreen(const std::string& what, const std::function<bool(const ScreenPicture&)>& shown)
    {
        return eventually(what, [&] { return !m_program->running() || shown(screen()); });
    }

    // Starts ball full screen on a display of its own and waits until the board shows.
    StartedProgram& startOnTheScreen(const std::function<void()>& inChild = {})
    {
        m_program.reset();
        m_xvfb = std::make_unique<test_support::XvfbDisplay>("1024x768x24", test_support::KeyRepeat::Off);
        EXPECT_TRUE(m_xvfb->running()) << "Xvfb could not start";
        m_display = m_xvfb->name();
        m_program = std::make_unique<StartedProgram>(
            std::vector<std::string>{ ball() }, environment().set("DISPLAY", m_display).set("SDL_VIDEODRIVER", "x11"), inChild);
        EXPECT_TRUE(m_program->started());
        // The start-up screen stays 3 s after the load.
        EXPECT_TRUE(awaitScreen("the board on the screen", test_support::boardShown)) << m_program->errorSoFar();
        return *m_program;
    }

    // Opens the title dialog from the menu row and types `more` at the end of the title; `apply`
    // then presses "应用". Then the signal; the run that follows it.
    ProgramRun editTheTitleThenSignal(const std::string& more, bool apply, int signal)
    {
        StartedProgram& program = startOnTheScreen();
        const int titleBefore = titleInk(screen());
        // The menu row's "设置主题"; the dialog lies centred on the 1024 x 768 screen, its title
        // box at the top, "应用" at the bottom.
        click(116, 745);
        EXPECT_TRUE(awaitScreen("the title dialog", test_support::boxShown));
        const int typedBefore = titleBoxInk(screen());
        click(490, 219);
        tool({ "key", "End" });
        tool({ "type", "--delay", "60", more });
        if (apply) {
            click(619, 565);
            // "应用" closes the dialog, the board shows the longer title.
            EXPECT_TRUE(awaitScreen("the dialog closed and the new title on the board",
                [&](const ScreenPicture& shown) { return !test_support::boxShown(shown) && titleInk(shown) > titleBefore + 1000; }));
        } else {
            EXPECT_TRUE(awaitScreen("the typing in the title box",
                [&](const ScreenPicture& shown) { return titleBoxInk(shown) > typedBefore + 50; }));
        }
        program.sendSignal(signal);
        return program.waitFor(test_support::kGenerousDeadline);
    }

    // The X server ends, as when the session is cut off under the board.
    void endTheDisplay() { m_xvfb.reset(); }
    const std::string& displayName() const { return m_display; }

    void TearDown() override
    {
        m_program.reset();
        m_xvfb.reset();
        EndSignalsDriveTest::TearDown();
    }

private:
    std::string m_display;
    std::unique_ptr<test_support::XvfbDisplay> m_xvfb;
    std::unique_ptr<StartedProgram> m_program;
};

TEST_F(SignalOnTheScreenTest, EachEndSignalOnTheBoardClosesItAndWritesTheSettings)
{
    for (const int signal : kEndSignals) {
        SCOPED_TRACE(signalName(signal));
        putOnlyTheEditedConfig();
        StartedProgram& program = startOnTheScreen();
        program.sendSignal(signal);
        expectClosedWithTheSettings(program.waitFor(test_support::kGenerousDeadline));
    }
}

// The X server gone under the board: it closes as on an end signal, with one line of its own
// instead of the X library's (one for each of its connections) and its status 1.
TEST_F(SignalOnTheScreenTest, TheDisplayGoneClosesTheBoardAsAnEndSignalDoes)
{
    putOnlyTheEditedConfig();
    StartedProgram& program = startOnTheScreen();
    const std::string display = displayName();
    endTheDisplay();
    const ProgramRun run = program.waitFor(test_support::kGenerousDeadline);
    ASSERT_TRUE(run.ended) << "still running without its display";
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(read("date/config.db"), kSavedConfig);
    EXPECT_EQ(run.err, "ball: the display " + display + " went away; it closes\n");
}

// The board's data disk stops answering in the middle of its close, which then waits in the system
// until the disk answers again: at its 10 s line the board's window goes all the same, and the line
// says the data folder did not answer.
TEST_F(SignalOnTheScreenTest, TheWindowGoesAtTheEndThoughTheDataDiskStoppedAnswering)
{
    const fs::path disk = scratch("disk");
    fs::create_directories(disk);
    const FailingFolder folder(disk, home());
    if (!folder.unavailable().empty())
        GTEST_SKIP() << folder.unavailable();
    StartedProgram& program = startOnTheScreen();
    folder.holdWrites(true);
    program.sendSignal(SIGTERM);
    ASSERT_TRUE(eventually("the close's write held by the disk", [&] { return folder.held() || !program.running(); }));
    const std::string line = "ball: not ended by its close in time after the end signal: its data folder " + home().string()
        + " did not answer; it ends now\n";
    EXPECT_TRUE(eventually("the line of the end", [&] { return program.errorSoFar() == line || !program.running(); }))
        << program.errorSoFar();
    EXPECT_TRUE(eventually("the window gone", [&] { return !test_support::boardShown(screen()); }));
    folder.holdWrites(false);
    const ProgramRun run = program.waitFor(test_support::kGenerousDeadline);
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.status, 128 + SIGTERM);
    EXPECT_EQ(run.err, line);
}

TEST_F(SignalOnTheScreenTest, ATitleAppliedInTheDialogSurvivesKillTerm)
{
    put("date/config.db", kEditedConfig);
    const ProgramRun run = editTheTitleThenSignal(" Final", true, SIGTERM);
    ASSERT_TRUE(run.ended) << "still running after SIGTERM";
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(read("date/config.db"), "allname=Signal Cup Final\r\n" + kSavedConfig.substr(kSavedConfig.find("\r\n") + 2));
}

TEST_F(SignalOnTheScreenTest, ASignalWhileTheDialogIsOpenEndsWithoutItsEdits)
{
    for (int signal : { SIGTERM, SIGINT, SIGHUP }) {
        SCOPED_TRACE(signalName(signal));
        putOnlyTheEditedConfig();
        const ProgramRun run = editTheTitleThenSignal(" Draft", false, signal);
        ASSERT_TRUE(run.ended) << "still running after the signal";
        EXPECT_EQ(run.signal, 0);
        EXPECT_EQ(run.status, 0) << run.err;
        // What was typed and not applied is dropped, as on "取消"; the settings are written.
        EXPECT_EQ(read("date/config.db"), kSavedConfig);
    }
}

TEST_F(SignalOnTheScreenTest, AtTheOperatorsCloseAFailedWriteIsToldBeforeTheEnd)
{
    for (const bool refused : { false, true }) {
        SCOPED_TRACE(refused ? "writes refused" : "writes allowed");
        putOnlyTheEditedConfig();
        put("date/keyconfig.db", "Aonkey=49\r\nAoutkey=112\r\nBonkey=50\r\nBoutkey=113\r\n");
        put("date/system.db", "sond10=False\r\n");
        StartedProgram& program = startOnTheScreen(refused ? refuseEveryWrite : std::function<void()>{});
        // "退出程序" on the command bar, then OK in its question.
        click(795, 718);
        ASSERT_TRUE(awaitScreen("the question", test_support::boxShown));
        const int question = test_support::captionPixels(screen());
        tool({ "key", "Return" });
        if (refused) {
            // The message box "错误提示" (wider than the question) waits for its OK before the
            // program ends.
            EXPECT_TRUE(awaitScreen("the message box of the failed write",
                [&](const ScreenPicture& shown) { return test_support::captionPixels(shown) > question + 1000; }));
            EXPECT_TRUE(program.running()) << "ended without telling the failed write";
            tool({ "key", "Return" });
        }
        const ProgramRun run = program.waitFor(test_support::kGenerousDeadline);
        ASSERT_TRUE(run.ended);
        EXPECT_EQ(run.signal, 0);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(read("date/config.db"), refused ? kEditedConfig : kSavedConfig);
    }
}

TEST_F(EndSignalsDriveTest, AWriteTheSystemRefusesIsToldAndKeepsTheFile)
{
    const std::string config = "allname=Cup\r\ndelalltime=1\r\njstime=300\r\nballname1=Red\r\nballname2=Blue\r\n";
    const std::string options = "sond10=False\r\nclosesoud=False\r\nballnumsound=False\r\nkeynum=True\r\ncommnum=True\r\n"
                                "closemusic=False\r\nnumback=True\r\nvideclose=False\r\n";
    const std::string archive = plat::sys::encodeAnsi("比赛时间=a\r\n");
    for (const RefusedSave& row : refusedSaves()) {
        SCOPED_TRACE(row.what);
        std::error_code error;
        fs::remove_all(home(), error);
        put("date/config.db", config);
        put("date/keyconfig.db", "Aonkey=49\r\nAoutkey=112\r\nBonkey=50\r\nBoutkey=113\r\n");
        put("date/system.db", options);
        put("date/zailistname.db", "");
        put("date/balldate.db", archive);
        put("binlist/Red.ini", "");
        put("binlist/Blue.ini", "");
        const ProgramRun run = drive("wait 3100\nform main\n" + row.steps + "show inshow Visible\nshow L1 Caption\n", {}, refuseEveryWrite);
        ASSERT_TRUE(run.ended);
        EXPECT_EQ(run.signal, 0) << "ended by the file-size signal";
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(lines(run.out), (std::vector<std::string>{ "inshow.Visible=True", "L1.Caption=" + row.notice }));
        EXPECT_EQ(read("date/config.db"), config);
        EXPECT_EQ(read("date/system.db"), options);
        EXPECT_EQ(read("date/balldate.db"), archive);
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(home() / "date"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{ "balldate.db", "config.db", "keyconfig.db", "system.db", "zailistname.db" }))
            << "a temporary file was left";
    }
}

} // namespace
} // namespace scoreboard::test
