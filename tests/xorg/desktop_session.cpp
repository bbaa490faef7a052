#include "desktop_session.h"

#include "../support/wait_until.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace xorg_test {

namespace fs = std::filesystem;

namespace {

bool installed(const std::string& program)
{
    for (const char* folder : { "/usr/bin/", "/usr/local/bin/" })
        if (::access((folder + program).c_str(), X_OK) == 0)
            return true;
    return false;
}

} // namespace

DesktopSession::DesktopSession(const std::string& display, const std::vector<std::string>& programs, bool sessionBus)
{
    std::vector<std::string> needed = programs;
    if (sessionBus)
        needed.push_back("dbus-run-session");
    for (const std::string& program : needed)
        if (!installed(program))
            m_missing += (m_missing.empty() ? "" : ", ") + program + " is not installed";
    if (!m_missing.empty())
        return;
    std::string line;
    for (const std::string& program : programs)
        line += program + " & ";
    line += "wait";
    const fs::path home = m_home.path();
    fs::create_directories(home / "run");
    ::chmod((home / "run").c_str(), 0700);
    m_leader = ::fork();
    if (m_leader == 0) {
        ::setsid();
        int devnull = ::open("/dev/null", O_RDWR);
        ::dup2(devnull, 0);
        ::dup2(devnull, 1);
        ::dup2(devnull, 2);
        ::setenv("DISPLAY", display.c_str(), 1);
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        ::unsetenv("SESSION_MANAGER");
        // A desktop machine has gvfs: through GIO the panel would start its daemons on the session
        // bus, gvfsd-fuse among them, whose mount in the runtime folder outlives the session.
        ::setenv("GIO_USE_VFS", "local", 1);
        ::setenv("GVFS_DISABLE_FUSE", "1", 1);
        if (sessionBus)
            ::execlp("dbus-run-session", "dbus-run-session", "--", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
        else
            ::execlp("sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
}

DesktopSession::~DesktopSession()
{
    if (m_leader <= 0)
        return;
    // The leader's pid names the group: the session bus and what it started for the panel are in
    // it too.
    ::kill(-m_leader, SIGTERM);
    int status = 0;
    const bool ended = test_support::waitUntil([&] { return ::waitpid(m_leader, &status, WNOHANG) == m_leader; },
        test_support::kGenerousDeadline, std::chrono::milliseconds(50));
    ::kill(-m_leader, SIGKILL);
    if (!ended)
        ::waitpid(m_leader, &status, 0);
}

} // namespace xorg_test
