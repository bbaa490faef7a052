// The session bus the program's libraries may use: the desktop's, where it names one or keeps one
// at its runtime folder; otherwise none, and then no library may start one of its own.
#include "platform/system/session_bus.h"

#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A listening socket at `path`, as a bus daemon keeps one; closed at the end.
class BusSocket {
public:
    explicit BusSocket(const std::string& path)
        : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        // Copies at most one byte fewer than sun_path holds, so the zero-initialised address
        // always keeps a terminating null.
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        // bound() is true only if socket, bind and listen all succeeded; the short-circuit skips
        // bind when socket failed.
        m_bound = m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(m_fd, 1) == 0;
    }
    ~BusSocket()
    {
        // m_fd is negative when socket failed, so only a real descriptor is closed.
        if (m_fd >= 0)
            ::close(m_fd);
    }
    BusSocket(const BusSocket&) = delete;
    BusSocket& operator=(const BusSocket&) = delete;
    bool bound() const { return m_bound; }

private:
    int m_fd;
    bool m_bound = false;
};

// What each case places at "bus" inside the runtime folder.
enum class AtRuntimeFolder { Nothing, BusSocket, PlainFile };

TEST(SessionBusTest, ANamedOrFoundBusStaysAndWithoutOneNoneIsStarted)
{
    struct Case {
        const char* what;
        const char* named;
        AtRuntimeFolder runtime;
        // The expected DBUS_SESSION_BUS_ADDRESS after settling; nullopt means the variable is left
        // unset.
        std::optional<std::string> settled;
    };
    // A named bus is kept as it is, even beside a socket in the runtime folder. A found socket
    // with no name leaves the variable unset. An empty name, no socket, or a plain file all settle
    // on kNoSessionBus.
    const Case cases[] = {
        { "a bus the session names", "unix:path=/run/user/1000/bus", AtRuntimeFolder::Nothing, "unix:path=/run/user/1000/bus" },
        { "a named bus beside one at the runtime folder", "unix:abstract=/tmp/dbus-x", AtRuntimeFolder::BusSocket, "unix:abstract=/tmp/dbus-x" },
        { "the user session's bus at the runtime folder", nullptr, AtRuntimeFolder::BusSocket, std::nullopt },
        { "no bus anywhere", nullptr, AtRuntimeFolder::Nothing, plat::sys::kNoSessionBus },
        { "an empty name and no bus", "", AtRuntimeFolder::Nothing, plat::sys::kNoSessionBus },
        { "a file that is no socket at the runtime folder", nullptr, AtRuntimeFolder::PlainFile, plat::sys::kNoSessionBus },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh runtime folder, so a socket or file from one case never shows up
        // in the next.
        const TempFolder runtime("session-bus-XXXXXX");
        std::optional<BusSocket> socket;
        if (c.runtime == AtRuntimeFolder::BusSocket) {
            socket.emplace((runtime / "bus").string());
            ASSERT_TRUE(socket->bound());
        } else if (c.runtime == AtRuntimeFolder::PlainFile) {
            writeBytes(runtime / "bus", "");
        }
        // Both variables are set before settleSessionBus runs, so it sees this case's runtime
        // folder and name.
        const test_support::ScopedEnv runtimeFolder("XDG_RUNTIME_DIR", runtime.path().string());
        const test_support::ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", c.named);
        plat::sys::settleSessionBus();
        const char* settled = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        // getenv returns null for an unset variable, which is mapped to nullopt to compare with
        // the case.
        EXPECT_EQ(settled ? std::optional<std::string>(settled) : std::nullopt, c.settled);
    }
}

} // namespace
