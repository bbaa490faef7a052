// An end signal ends the program whatever it waits on: a process held up in the system past the
// time its close has is ended, with 128 + the signal as its status and a word on standard error,
// also when the held thread cannot run a signal handler until the system lets it go.
#include "platform/window/end_signals.h"

#include "tests/support/temp_folder.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

struct Hold {
    const char* what;
    // Runs in the child with its EndSignals made; never returns while the test holds `held`
    // open. `fifo` is a named pipe nobody opens for writing.
    std::function<void(const std::string& fifo, int held)> wait;
};

const Hold kHolds[] = {
    // It waits for good, and SA_RESTART takes it up again after a handler.
    { "the open of a pipe nobody writes", [](const std::string& fifo, int) { ::open(fifo.c_str(), O_RDONLY); } },
    // The parent of a vfork waits for its child without running any handler until the child
    // goes, as a thread in a write to a disk that stopped answering does.
    { "a wait in the system that runs no handler",
        [](const std::string&, int held) {
            if (::vfork() == 0) {
                char byte;
                [[maybe_unused]] ssize_t got = ::read(held, &byte, 1);
                ::_exit(0);
            }
        } },
};

TEST(EndSignalsTest, AProcessHeldUpInTheSystemIsEndedAfterTheSignal)
{
    const TempFolder folder("end-signals-XXXXXX");
    ASSERT_FALSE(folder.path().empty());
    const std::string fifo = (folder / "balldate.db").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const Hold& hold : kHolds) {
        SCOPED_TRACE(hold.what);
        int ready[2], told[2], held[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(told), 0);
        ASSERT_EQ(::pipe(held), 0);
        const auto signalled = std::chrono::steady_clock::now();
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(told[1], 2);
            ::close(held[1]);
            plat::win::EndSignals signals;
            ::close(ready[1]);
            hold.wait(fifo, held[0]);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(told[1]);
        ::close(held[0]);
        char byte;
        ASSERT_EQ(::read(ready[0], &byte, 1), 0) << "the child took its handlers";
        ASSERT_EQ(::kill(child, SIGTERM), 0);
        int status = 0;
        const bool ended = test_support::waitUntil([&] { return ::waitpid(child, &status, WNOHANG) == child; });
        if (!ended) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        // Lets a held grandchild go.
        ::close(held[1]);
        ASSERT_TRUE(ended) << "still held up after the signal";
        EXPECT_GE(std::chrono::steady_clock::now() - signalled, std::chrono::seconds(10)) << "its close had 10 s";
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
        char text[512] = {};
        EXPECT_GT(::read(told[0], text, sizeof text - 1), 0);
        EXPECT_NE(std::string(text).find("not ended by its close in time"), std::string::npos) << text;
        ::close(ready[0]);
        ::close(told[0]);
    }
}

// The signals a program forked and started from `thread` begins with blocked, as its
// /proc/self/status shows them (SigBlk, a hexadecimal mask); empty when it could not run.
std::string blockedInAProgramStartedFrom(const std::function<void(const std::function<void()>&)>& thread)
{
    int out[2];
    if (::pipe(out) != 0)
        return {};
    pid_t started = -1;
    thread([&] {
        if ((started = ::fork()) == 0) {
            ::dup2(out[1], 1);
            // Not through a shell: a shell unblocks the signals for itself at its start.
            ::execl("/bin/sed", "sed", "-n", "s/^SigBlk:[[:space:]]*//p", "/proc/self/status", static_cast<char*>(nullptr));
            ::_exit(127);
        }
    });
    ::close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    ::close(out[0]);
    if (started > 0)
        ::waitpid(started, nullptr, 0);
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// A helper a library starts while the signals are taken (a session bus daemon, a plugin scanner)
// can be ended by them as any program: it begins with none of them blocked.
TEST(EndSignalsTest, AProgramStartedWhileTheSignalsAreTakenBeginsWithThemUnblocked)
{
    struct Starter {
        const char* name;
        std::function<void(const std::function<void()>&)> run;
    };
    const Starter starters[] = {
        { "the thread that took them", [](const std::function<void()>& start) { start(); } },
        { "a thread started afterwards", [](const std::function<void()>& start) { std::thread(start).join(); } },
    };
    plat::win::EndSignals signals;
    for (const Starter& starter : starters) {
        SCOPED_TRACE(starter.name);
        const std::string blocked = blockedInAProgramStartedFrom(starter.run);
        ASSERT_FALSE(blocked.empty()) << "the program did not run";
        const unsigned long long mask = std::stoull(blocked, nullptr, 16);
        for (int signal : { SIGTERM, SIGINT, SIGHUP })
            EXPECT_EQ(mask & (1ULL << (signal - 1)), 0U) << "blocked: " << strsignal(signal) << " (SigBlk " << blocked << ")";
    }
}

} // namespace
