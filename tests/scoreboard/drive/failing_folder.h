#pragma once
// A data folder whose reads fail on demand with EIO, as a failing USB stick's do: a FUSE
// passthrough (tests/support/failing_folder.py, Debian's python3-fusepy) of a source folder,
// mounted where the board's data folder is.
#include "built_program.h"
#include "tests/support/test_environment.h"
#include "tests/support/wait_until.h"

#include <sys/mount.h>
#include <sys/stat.h>

namespace scoreboard::test {

class FailingFolder {
public:
    // Mounts `source` at `mountPoint` (an empty folder); the control folder is `source`'s sibling
    // "control".
    FailingFolder(const fs::path& source, const fs::path& mountPoint)
        : m_mountPoint(mountPoint)
        , m_control(source.parent_path() / "control")
    {
        fs::create_directories(m_control);
        const fs::path script = test_support::sourceTree() / "tests/support/failing_folder.py";
        if (!fs::exists("/dev/fuse")) {
            m_unavailable = "there is no /dev/fuse here";
            return;
        }
        m_mount.emplace(std::vector<std::string> { "/usr/bin/python3", script.string(), source.string(), mountPoint.string() },
            delivery::Environment());
        test_support::waitUntil([&] { return mounted() || !m_mount->running(); });
        if (!mounted()) {
            const ProgramRun run = m_mount->waitFor(std::chrono::seconds(5));
            m_unavailable = run.status == 3 ? "python3-fusepy is not installed" : "the FUSE mount was refused: " + run.err;
            m_mount.reset();
        }
    }
    ~FailingFolder()
    {
        if (!m_mount)
            return;
        m_mount->sendSignal(SIGTERM);
        m_mount->waitFor(std::chrono::seconds(20));
        ::umount2(m_mountPoint.c_str(), MNT_DETACH);
    }
    FailingFolder(const FailingFolder&) = delete;
    FailingFolder& operator=(const FailingFolder&) = delete;

    // Why there is no such folder here; empty when it is mounted.
    const std::string& unavailable() const { return m_unavailable; }

    void failReads(bool fail) const
    {
        const fs::path mark = m_control / "fail-reads";
        if (fail)
            std::ofstream { mark };
        else
            fs::remove(mark);
    }

private:
    bool mounted() const
    {
        struct stat point {}, parent {};
        return ::stat(m_mountPoint.c_str(), &point) == 0 && ::stat(m_mountPoint.parent_path().c_str(), &parent) == 0
            && point.st_dev != parent.st_dev;
    }

    fs::path m_mountPoint;
    fs::path m_control;
    std::string m_unavailable;
    std::optional<StartedProgram> m_mount;
};

} // namespace scoreboard::test
