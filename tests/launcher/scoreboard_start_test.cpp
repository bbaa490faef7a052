#include "launcher_fixture.h"
#include "stand_in_scoreboard.h"
#include "tests/support/wait_until.h"
#include "tests/support/test_environment.h"

#include "launcher/launcher_files.h"
#include "platform/system/font_install.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>

// The process's own environment, copied into the spawned launcher's environment below.
extern char** environ;

namespace launcher::test {
namespace {

constexpr int kReportTimeoutMs = int(test_support::kGenerousDeadline.count());

// The real services: the scoreboard program is started detached, without arguments.
class ScoreboardStartTest : public LauncherTest {
protected:
    void SetUp() override
    {
        LauncherTest::SetUp();
        // Stops before any test body if the pipe folder has no path, since the report pipe lives
        // inside it.
        ASSERT_FALSE(m_pipeFolder.empty());
    }

    // The pipe lies in its own temporary folder, apart from the data folder, whose whole contents
    // the last test compares with tree().
    fs::path pipePath() const { return m_pipeFolder / "report"; }

    // Runs the built launcher headless with this test's folders; its exit status, or none when
    // it did not end in time (it is killed then).
    std::optional<int> runLauncherProgram()
    {
        // Exactly one BALL_BACKEND reaches the child: headless is put first and any inherited
        // BALL_BACKEND entry is skipped by the loop.
        std::vector<std::string> variables{ "BALL_BACKEND=headless" };
        // rfind with position 0 only tests whether the entry starts with the prefix.
        for (char** e = environ; *e; ++e) {
            if (std::string_view(*e).rfind("BALL_BACKEND=", 0) != 0)
                variables.emplace_back(*e);
        }
        // envp points into the strings of variables, so variables must outlive the spawn; the
        // array ends with the null entry posix_spawn requires.
        std::vector<char*> envp;
        for (std::string& v : variables)
            envp.push_back(v.data());
        envp.push_back(nullptr);
        std::string program = (test_support::builtProgramFolder() / "main").string();
        char* argv[] = { program.data(), nullptr };
        pid_t pid = 0;
        // A failed spawn gives none, the same as a run that did not end in time.
        if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0)
            return std::nullopt;
        // A pidfd polls readable when the child ends, which lets the wait be bounded; if
        // pidfd_open fails, the waitpid below waits without a bound.
        int pidfd = int(::syscall(SYS_pidfd_open, pid, 0));
        if (pidfd >= 0) {
            pollfd entry{ pidfd, POLLIN, 0 };
            int rc;
            // poll is retried on EINTR; rc 0 means the deadline passed with the launcher still
            // running.
            do {
                rc = ::poll(&entry, 1, kReportTimeoutMs);
            } while (rc < 0 && errno == EINTR);
            ::close(pidfd);
            // The killed launcher is reaped below, and WIFEXITED is false for it, so the result is
            // none.
            if (rc == 0)
                ::kill(pid, SIGKILL);
        }
        int status = 0;
        // Reaps the child in every path, retrying on signals, so it does not stay a zombie.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
        if (!WIFEXITED(status))
            return std::nullopt;
        return WEXITSTATUS(status);
    }

private:
    // Declared before m_pipeFolder so it is built first; members are initialised in declaration
    // order, and m_pipeFolder copies this folder's path.
    const TempFolder m_pipe{"launcher-pipe-XXXXXX"};
    const fs::path m_pipeFolder = m_pipe.path();
};

// The system's services with the stand-ins of the shipped files in the test's folder.
LauncherServices servicesWithShippedFilesIn(const fs::path& folder)
{
    LauncherServices services = systemLauncherServices();
    // Only the program folder changes from the system's services.
    services.programFolder = folder;
    return services;
}

// The running ball of the build whose data folder is `dataFolder`, or 0.
pid_t runningBuiltBall(const fs::path& dataFolder)
{
    // A process counts only if its /proc exe link resolves to the built ball and its environment
    // holds BALL_HOME set to this data folder; the first match is returned.
    const fs::path ball = test_support::builtProgramFolder() / "ball";
    const std::string home = "BALL_HOME=" + dataFolder.string();
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        // Entries of /proc with a non-digit in the name are not processes; read_symlink with an
        // error code returns an empty path on failure, which never equals ball.
        if (name.find_first_not_of("0123456789") != std::string::npos || fs::read_symlink(entry.path() / "exe", error) != ball)
            continue;
        std::ifstream in(entry.path() / "environ", std::ios::binary);
        // /proc environ is a run of NUL-terminated entries, so each getline up to '\0' yields one
        // variable.
        for (std::string variable; std::getline(in, variable, '\0');)
            if (variable == home)
                return pid_t(std::stoi(name));
    }
    return 0;
}

// The command line of a process, its arguments split.
std::vector<std::string> commandLine(pid_t pid)
{
    // cmdline is NUL-separated like environ; a process started with only its program name gives
    // one entry, and an unreadable file gives none.
    std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    std::vector<std::string> arguments;
    for (std::string argument; std::getline(in, argument, '\0');)
        arguments.push_back(argument);
    return arguments;
}

TEST_F(ScoreboardStartTest, TheScoreboardIsStartedDetachedWithoutArguments)
{
    StandInScoreboard ball(path("ball"), pipePath());
    ASSERT_TRUE(ball.ready());
    program = std::make_unique<LauncherProgram>(servicesWithShippedFilesIn(folder()));
    EXPECT_FALSE(program->start());
    EXPECT_EQ(ball.report(kReportTimeoutMs), "args=0 locks=0");
    EXPECT_FALSE(form1().isLoaded());
}

TEST_F(ScoreboardStartTest, AScoreboardThatCannotRunIsToldAndTheDisplayGoesBack)
{
    // Two ways the ball cannot run: a file without the execute bit, and an executable file whose
    // bytes are not a program.
    struct Case {
        const char* what;
        fs::perms perms;
    };
    const std::vector<Case> cases{
        { "no execute bit", fs::perms::owner_read | fs::perms::owner_write },
        { "not a program", fs::perms::owner_all },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(path("ball"), "not a program");
        fs::permissions(path("ball"), c.perms);
        // A fresh session per case, so the display's change requests are this case's only: 1024 x
        // 768 for the board, then 1280 x 1024 again after the failure.
        newSession();
        setScreen(1280, 1024);
        seenBoxes.clear();
        program = std::make_unique<LauncherProgram>(servicesWithShippedFilesIn(folder()));
        EXPECT_TRUE(program->start());
        ASSERT_EQ(seenBoxes.size(), 1u);
        EXPECT_EQ(seenBoxes[0].text, kBallMissingText);
        EXPECT_EQ(seenBoxes[0].title, kBallMissingTitle);
        EXPECT_EQ(display->changeRequests(), (std::vector<DisplaySize>{ { 1024, 768 }, { 1280, 1024 } }));
        EXPECT_EQ(display->screenSize(), (DisplaySize{ 1280, 1024 }));
        EXPECT_TRUE(form1().visible());
        // The program is dropped before the next case builds its own.
        program.reset();
    }
}

// The built launcher starts the ball beside it, never one that lies in the data folder.
TEST_F(ScoreboardStartTest, TheProgramMainRunsTheWholeSequenceAndStartsTheBallBesideIt)
{
    StandInScoreboard leftInTheDataFolder(path("ball"), pipePath());
    ASSERT_TRUE(leftInTheDataFolder.ready());

    EXPECT_EQ(runLauncherProgram(), 0);
    pid_t ball = 0;
    // The ball may appear only after the launcher has ended, so /proc is polled until it shows up.
    test_support::waitUntil([&] { return (ball = runningBuiltBall(folder())) != 0; });
    ASSERT_NE(ball, 0) << "the ball beside the launcher runs on this data folder";
    EXPECT_EQ(commandLine(ball).size(), 1u) << "started without arguments";
    EXPECT_EQ(leftInTheDataFolder.report(0), std::nullopt) << "the data folder's ball is not run";
    ::kill(ball, SIGTERM);
    // Asked to end with SIGTERM; if the same process is still found after ten seconds, it is
    // killed.
    if (!test_support::waitUntil([&] { return runningBuiltBall(folder()) != ball; }, std::chrono::seconds(10)))
        ::kill(ball, SIGKILL);

    // Headless, the display is the window system's screen of 1024 x 768.
    EXPECT_EQ(readBytes(path("config.ini")), "1024\r\n768\r\n");
    EXPECT_TRUE(fs::is_directory(path("date")));
    // The clock font the launcher ships is copied for the user only when no font package gives it.
    const fs::path shippedFont = test_support::builtProgramFolder() / "DS-DIGIB.ttf";
    // Without a shipped font in the build, the font checks are skipped.
    if (!fs::exists(shippedFont))
        return;
    if (plat::sys::fontFamilyAvailable(kClockFontFamily))
        EXPECT_FALSE(fs::exists(installedFont()));
    else
        EXPECT_EQ(readBytes(installedFont()), readBytes(shippedFont));
}

TEST_F(ScoreboardStartTest, TheProgramMainEndsSilentlyBesideARunningCopy)
{
    // Holding the program's lock here means the spawned launcher finds a copy already running; it
    // must exit with 0 and leave the data folder holding only ball.
    plat::sys::SingleInstanceLock first = plat::sys::acquireProgramLock("main");
    ASSERT_TRUE(first.acquired());
    writeBytes(path("ball"), "stand-in");
    EXPECT_EQ(runLauncherProgram(), 0);
    EXPECT_EQ(tree(), (std::vector<std::string>{ "ball" }));
}

} // namespace
} // namespace launcher::test
