#include "platform/window/end_signals.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <pthread.h>
#include <string>
#include <sys/socket.h>
#include <sys/vfs.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace plat::win {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Time the program has to end through its close after the first signal. Whatever holds it up
// past that (a wait in the system, a box nobody answers) does not keep it running.
constexpr auto kTimeToEnd = std::chrono::seconds(10);
// The last part of that time, in which the data folder is asked whether it answers.
constexpr auto kTimeToAnswer = std::chrono::seconds(1);

std::atomic<int> g_pending{0};
int g_wake[2] = {-1, -1};    // to the loop: a signal was noted
int g_signals[2] = {-1, -1}; // to the watch thread: the signals' numbers, one byte each
int g_stop[2] = {-1, -1};    // to the watch thread: the EndSignals goes
std::atomic<int> g_displayConnection{-1};
std::mutex g_dataFolderLock;
std::string g_dataFolder;
std::atomic<bool> g_dataFolderAnswered{false};
// Not a static object: an exit() from anywhere while it runs must not meet a joinable thread.
std::thread* g_watch = nullptr;
struct sigaction g_previous[std::size(kSignals)];
sigset_t g_previousMask;
// While set, the program's threads block the signals and take them through forwardSignal.
std::atomic<bool> g_taken{false};

sigset_t endSignalSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kSignals)
        sigaddset(&set, signal);
    return set;
}

// Runs on the watch thread, the only one that does not block the signals.
void forwardSignal(int signal)
{
    const int saved = errno;
    const char byte = char(signal);
    // A full pipe holds more than enough notes already.
    [[maybe_unused]] ssize_t written = ::write(g_signals[1], &byte, 1);
    errno = saved;
}

std::string dataFolder()
{
    const std::lock_guard<std::mutex> guard(g_dataFolderLock);
    return g_dataFolder;
}

// Asks the data folder for its file system's state on a thread of its own, which a folder that
// does not answer holds for good (a thread held so does not keep the program from ending).
void askTheDataFolder()
{
    const std::string folder = dataFolder();
    g_dataFolderAnswered = folder.empty();
    if (folder.empty())
        return;
    std::thread([folder] {
        struct statfs info {};
        ::statfs(folder.c_str(), &info);
        g_dataFolderAnswered = true;
    }).detach();
}

[[noreturn]] void endNow(int signal)
{
    if (const int connection = g_displayConnection.load(); connection >= 0)
        ::shutdown(connection, SHUT_RDWR);
    std::string line = std::string(program_invocation_short_name) + ": not ended by its close in time after the end signal";
    if (!g_dataFolderAnswered)
        line += ": its data folder " + dataFolder() + " did not answer";
    line += "; it ends now\n";
    [[maybe_unused]] ssize_t written = ::write(2, line.data(), line.size());
    ::_exit(128 + signal);
}

void noteSignal(int signal)
{
    int none = 0;
    g_pending.compare_exchange_strong(none, signal);
    const char byte = 1;
    // A full pipe already wakes the loop; the byte may be dropped then.
    [[maybe_unused]] ssize_t written = ::write(g_wake[1], &byte, 1);
}

// The watch thread: takes the signals, and ends the program when its close has not by the time.
void watch()
{
    const sigset_t set = endSignalSet();
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    int first = 0;
    bool asked = false;
    std::chrono::steady_clock::time_point deadline;
    for (;;) {
        pollfd fds[2] = {{g_stop[0], POLLIN, 0}, {g_signals[0], POLLIN, 0}};
        int timeoutMs = -1;
        if (first) {
            const auto now = std::chrono::steady_clock::now();
            if (!asked && now >= deadline - kTimeToAnswer) {
                askTheDataFolder();
                asked = true;
            }
            const auto left = std::chrono::ceil<std::chrono::milliseconds>((asked ? deadline : deadline - kTimeToAnswer) - now);
            if (asked && left.count() <= 0)
                endNow(first);
            timeoutMs = int(std::max<long long>(left.count(), 0));
        }
        if (::poll(fds, 2, timeoutMs) < 0 && errno != EINTR)
            return;
        if (fds[0].revents)
            return;
        char signal = 0;
        while (::read(g_signals[0], &signal, 1) == 1) {
            if (!first) {
                first = signal;
                deadline = std::chrono::steady_clock::now() + kTimeToEnd;
            }
            noteSignal(signal);
        }
    }
}

void closePipe(int (&ends)[2])
{
    for (int& end : ends) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

void drainWake()
{
    if (g_wake[0] < 0)
        return;
    char bytes[64];
    while (::read(g_wake[0], bytes, sizeof bytes) > 0) {
    }
}

// In the child of a fork from any thread while the signals are taken, a library's helper above
// all: the handlers and the unblocked signals a program started from it expects, so that it can
// be ended as any other (a bus daemon started with them blocked outlives everything).
void giveChildItsSignalsBack()
{
    if (!g_taken.load(std::memory_order_relaxed))
        return;
    for (size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &g_previous[i], nullptr);
    const sigset_t set = endSignalSet();
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

} // namespace

EndSignals::EndSignals()
{
    if (::pipe2(g_wake, O_CLOEXEC | O_NONBLOCK) != 0 || ::pipe2(g_signals, O_CLOEXEC | O_NONBLOCK) != 0
        || ::pipe2(g_stop, O_CLOEXEC) != 0) {
        closePipe(g_wake);
        closePipe(g_signals);
        closePipe(g_stop);
        return;
    }
    static std::once_flag childHandlerRegistered;
    std::call_once(childHandlerRegistered, [] { ::pthread_atfork(nullptr, nullptr, giveChildItsSignalsBack); });
    const sigset_t set = endSignalSet();
    ::pthread_sigmask(SIG_BLOCK, &set, &g_previousMask);
    struct sigaction action {};
    action.sa_handler = forwardSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &action, &g_previous[i]);
    g_taken = true;
    g_watch = new std::thread(watch);
}

EndSignals::~EndSignals()
{
    if (g_watch) {
        const char byte = 0;
        [[maybe_unused]] ssize_t written = ::write(g_stop[1], &byte, 1);
        g_watch->join();
        delete std::exchange(g_watch, nullptr);
        for (size_t i = 0; i < std::size(kSignals); ++i)
            ::sigaction(kSignals[i], &g_previous[i], nullptr);
        ::pthread_sigmask(SIG_SETMASK, &g_previousMask, nullptr);
        g_taken = false;
    }
    closePipe(g_stop);
    closePipe(g_signals);
    closePipe(g_wake);
    g_pending = 0;
}

int takeEndSignal()
{
    if (g_pending.load(std::memory_order_relaxed) == 0)
        return 0;
    // Taken before the pipe is emptied: a signal in between is noted again and wakes no one in
    // vain, since a byte in the pipe always comes with a note.
    const int signal = g_pending.exchange(0);
    drainWake();
    return signal;
}

int endSignalWakeFd() { return g_wake[0]; }

void noteDisplayConnection(int fd) { g_displayConnection = fd; }

void noteDataFolder(const std::string& folder)
{
    const std::lock_guard<std::mutex> guard(g_dataFolderLock);
    g_dataFolder = folder;
}

bool requestEndAsOn(int signal)
{
    if (g_signals[1] < 0)
        return false;
    forwardSignal(signal);
    return true;
}

} // namespace plat::win
