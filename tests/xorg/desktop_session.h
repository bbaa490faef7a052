#pragma once
// A desktop on a test's X display: a window manager and its panel, as an operator's session
// runs them.
#include "../support/temp_folder.h"

#include <string>
#include <vector>

#include <sys/types.h>

namespace xorg_test {

// The programs run together in a session of their own (with its own session bus where asked),
// with a fresh home, so that they start with their defaults. All of them are ended, as one
// process group by the pid of its leader, when the object goes.
class DesktopSession {
public:
    DesktopSession(const std::string& display, const std::vector<std::string>& programs, bool sessionBus);
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Why it cannot run here (a program not installed), empty when it runs.
    const std::string& missing() const { return m_missing; }

private:
    TempFolder m_home { "desktop-home-XXXXXX" };
    std::string m_missing;
    pid_t m_leader = -1;
};

} // namespace xorg_test
