#pragma once
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace test_support {

// Called in a child the test just forked, before it becomes another program: the child gets
// `signal` when the test's thread that forked it goes, however the test ends (a signal, ctest's
// timeout, a failed assertion before any clean-up). `test` is the test's pid taken before the
// fork; a test gone already by then ends the child at once. A display server gets SIGTERM, so
// that it removes its lock file and socket; a program that must write nothing more, SIGKILL.
inline void dieWithTheTest(pid_t test, int signal = SIGKILL)
{
    ::prctl(PR_SET_PDEATHSIG, signal);
    if (::getppid() != test)
        ::_exit(127);
}

} // namespace test_support
