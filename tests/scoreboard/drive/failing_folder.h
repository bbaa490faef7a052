#pragma once
// Data folders as a USB stick gives them, each a FUSE passthrough (Debian's python3-fusepy) of a
// source folder mounted where the board's data folder is: one whose reads fail and whose writes
// hang on demand (tests/support/failing_folder.py), one that ignores the case of names as FAT and
// exFAT do (tests/support/case_blind_folder.py). Mounted as the user the tests run as, for that
// user's programs, and unmounted when the test ends, however it ends (fuse_mount.h).
#include "fuse_mount.h"
#include "tests/support/test_environment.h"

namespace scoreboard::test {

class PassthroughMount {
public:
    // Mounts `source` at `mountPoint` (an empty folder) with the script of tests/support named.
    PassthroughMount(const std::string& script, const fs::path& source, const fs::path& mountPoint)
        : m_mount({ "/usr/bin/python3", (test_support::sourceTree() / "tests/support" / script).string(), source.string(),
                      mountPoint.string() },
              mountPoint)
    {
    }

    // Why there is no such folder here; empty when it is mounted.
    const std::string& unavailable() const { return m_mount.why(); }

private:
    FuseMount m_mount;
};

// Its control folder is `source`'s sibling "control".
class FailingFolder : public PassthroughMount {
public:
    FailingFolder(const fs::path& source, const fs::path& mountPoint)
        : PassthroughMount("failing_folder.py", source, mountPoint)
        , m_control(source.parent_path() / "control")
    {
        fs::create_directories(m_control);
    }

    // Every read fails with EIO from now on, or no longer.
    void failReads(bool fail) const { mark("fail-reads", fail); }

    // From now on the next write of a file (its create, a write into it) is held until
    // holdWrites(false); held() says when one is.
    void holdWrites(bool hold) const { mark("hold-writes", hold); }
    bool held() const { return fs::exists(m_control / "held"); }

private:
    void mark(const char* name, bool on) const
    {
        if (on)
            std::ofstream { m_control / name };
        else
            fs::remove(m_control / name);
    }

    fs::path m_control;
};

// Names that differ only in case reach one entry of `source`.
class CaseBlindFolder : public PassthroughMount {
public:
    CaseBlindFolder(const fs::path& source, const fs::path& mountPoint)
        : PassthroughMount("case_blind_folder.py", source, mountPoint)
    {
    }
};

} // namespace scoreboard::test
