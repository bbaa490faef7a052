#pragma once
// A folder a test mounts through FUSE, served by a python3-fusepy script of tests/, mounted for as
// long as the test holds it and never longer: the mount goes with the test as its processes do.
// A keeper process waits on a pipe that only the test holds open and unmounts the folder (lazily,
// so that whatever still waits on it is let go) when the test lets go of the folder or when the
// test process ends in any way at all (Ctrl+C, SIGTERM, a crash, ctest's kill), whose end closes
// the pipe. The server goes with the test like any program the test starts.
#include "built_program.h"
#include "tests/support/wait_until.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace scoreboard::test {

class FuseMount {
public:
    // Starts the server (`server`, its command line) and waits until `mountPoint` is a FUSE folder.
    FuseMount(const std::vector<std::string>& server, const fs::path& mountPoint)
        : m_mountPoint(mountPoint)
    {
        if (::access("/dev/fuse", R_OK | W_OK) != 0 || ::access(kUnmounter, X_OK) != 0) {
            m_why = "FUSE is needed: /dev/fuse and fusermount (scripts/setup.sh installs fuse3)";
            return;
        }
        int pipe[2];
        if (::pipe2(pipe, O_CLOEXEC) != 0) {
            m_why = "no pipe for the keeper of the mount";
            return;
        }
        m_keeperHold = pipe[1];
        const int waitedOn = pipe[0];
        // Interrupts and end signals are the test's: the keeper ends only by the end of its pipe.
        m_keeper.emplace(std::vector<std::string> { "/bin/sh", "-c",
                             "trap '' INT TERM HUP QUIT PIPE; read -r _; exec " + std::string(kUnmounter) + " -u -z \"$0\"",
                             mountPoint.string() },
            delivery::Environment(), [waitedOn] {
                // It outlives the test, to act on its end.
                ::prctl(PR_SET_PDEATHSIG, 0);
                ::dup2(waitedOn, 0);
            });
        ::close(waitedOn);
        m_server.emplace(server, delivery::Environment());
        test_support::waitUntil([&] { return mounted() || !m_server->running(); });
        if (mounted())
            return;
        const ProgramRun run = m_server->waitFor(std::chrono::seconds(5));
        m_why = run.status == 3 ? "python3-fusepy is needed (scripts/setup.sh installs it)"
                                : "no FUSE folder can be mounted here: " + run.err;
    }
    ~FuseMount()
    {
        // The server first: its end lets every call that waits on the folder fail.
        m_server.reset();
        if (m_keeperHold >= 0)
            ::close(m_keeperHold);
        if (m_keeper)
            m_keeper->waitFor(test_support::kGenerousDeadline);
    }
    FuseMount(const FuseMount&) = delete;
    FuseMount& operator=(const FuseMount&) = delete;

    // Why the folder is not mounted; empty when it is.
    const std::string& why() const { return m_why; }
    bool mounted() const
    {
        constexpr long kFuseMagic = 0x65735546;
        struct statfs info {};
        return ::statfs(m_mountPoint.c_str(), &info) == 0 && info.f_type == kFuseMagic;
    }

private:
    static constexpr const char* kUnmounter = "/usr/bin/fusermount";

    fs::path m_mountPoint;
    std::string m_why;
    int m_keeperHold = -1;
    std::optional<StartedProgram> m_keeper, m_server;
};

} // namespace scoreboard::test
