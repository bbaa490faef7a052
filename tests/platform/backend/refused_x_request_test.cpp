// A request the X server refuses, on any connection of the program, ends nothing. At the end of a
// clean close SDL's wake-up, sent to its window on a connection of its own, can reach the server
// after the window's destruction on the other: the program still ends with its own status.
#include "platform/backend/sdl_backend.h"
#include "tests/support/wait_until.h"
#include "tests/support/xvfb_display.h"

#include <X11/Xlib.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// In a child of the test: the SDL backend open, an event sent on one connection to a window
// destroyed on another, the backend closed, then the connection whose request was refused: the
// refusal reaches the program there. Ends with `kEnded` when nothing ended it before.
constexpr int kEnded = 42;

[[noreturn]] void closeAfterARefusedRequest(const std::string& display)
{
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    std::string error;
    std::unique_ptr<plat::backend::SdlBackend> sdl = plat::backend::SdlBackend::open({ 1024, 768 }, false, "ball", error);
    Display* first = XOpenDisplay(nullptr);
    Display* second = XOpenDisplay(nullptr);
    if (!sdl || !first || !second)
        ::_exit(3);
    const Window gone = XCreateSimpleWindow(first, DefaultRootWindow(first), 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(first, gone);
    XSync(first, False);
    XEvent wake {};
    wake.xclient.type = ClientMessage;
    wake.xclient.window = gone;
    wake.xclient.format = 32;
    XSendEvent(second, gone, False, NoEventMask, &wake);
    XFlush(second);
    sdl.reset();
    XCloseDisplay(second);
    XCloseDisplay(first);
    ::_exit(kEnded);
}

TEST(RefusedXRequest, AProgramWhoseRequestIsRefusedAtItsCloseEndsWithItsOwnStatus)
{
    if (::access("/usr/bin/Xvfb", X_OK) != 0)
        GTEST_SKIP() << "Xvfb is needed (scripts/setup.sh installs it)";
    test_support::XvfbDisplay xvfb;
    ASSERT_TRUE(xvfb.running());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        closeAfterARefusedRequest(xvfb.name());
    int status = 0;
    const bool ended = test_support::waitUntil([&] { return ::waitpid(child, &status, WNOHANG) == child; });
    if (!ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    ASSERT_TRUE(ended);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kEnded) << "3: the backend or a connection did not open; 1: the X library ended it";
}

} // namespace
