/*
 * Tests the XRandR display modes against a private Xvfb server, and skips when the server cannot
 * be started. A fresh server offers only its starting size. A second Xlib connection, kept open
 * for the whole test, adds a mode to the first output. That connection also reads the root
 * window's size, to confirm a change is seen by other clients. openXrandrDisplayModes returns null
 * when it cannot open the display.
 */
#include "platform/system/xrandr_display_modes.h"
#include "tests/support/xvfb_display.h"

#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
// Xlib's macros (None, Bool, Status) clash with gtest's names: include it after gtest.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace plat::sys;

namespace {

using XvfbServer = test_support::XvfbDisplay;

// Adds a mode of the given size to the server's output. The mode lasts while `display` stays open.
bool addMode(Display* display, int width, int height)
{
    Window root = DefaultRootWindow(display);
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, root);
    // Uses the first output only, and fails when the server reports none.
    if (!resources || resources->noutput == 0)
        return false;
    // The mode name is the size followed by "_test".
    std::string name = std::to_string(width) + "x" + std::to_string(height) + "_test";
    XRRModeInfo info {};
    info.width = unsigned(width);
    info.height = unsigned(height);
    // The timings are built around the size, and the dot clock is 60 times hTotal times vTotal,
    // giving a 60 Hz refresh: for 1024x768 that is 60 * 1184 * 798 = 56,689,920.
    info.dotClock = 60ul * unsigned(width + 160) * unsigned(height + 30);
    info.hSyncStart = unsigned(width + 40);
    info.hSyncEnd = unsigned(width + 120);
    info.hTotal = unsigned(width + 160);
    info.vSyncStart = unsigned(height + 3);
    info.vSyncEnd = unsigned(height + 10);
    info.vTotal = unsigned(height + 30);
    // info.name points into name, which lives until the function returns, past the XRRCreateMode
    // call that reads it.
    info.name = name.data();
    info.nameLength = unsigned(name.size());
    RRMode mode = XRRCreateMode(display, root, &info);
    XRRAddOutputMode(display, resources->outputs[0], mode);
    // XSync sends the requests and waits, so the mode exists before the other connection looks for
    // it.
    XSync(display, False);
    XRRFreeScreenResources(resources);
    // A mode id of 0 means the mode was not created.
    return mode != 0;
}

DisplaySize rootSize(Display* display)
{
    // XSync and XGetGeometry both go to the server, so the size is read as the server has it now.
    XSync(display, False);
    Window root;
    int x, y;
    unsigned width = 0, height = 0, border, depth;
    XGetGeometry(display, DefaultRootWindow(display), &root, &x, &y, &width, &height, &border, &depth);
    return { int(width), int(height) };
}

} // namespace

TEST(XrandrDisplayModes, NoDisplayGivesNoObject)
{
    // A display name no running server is expected to answer.
    EXPECT_EQ(openXrandrDisplayModes(":999"), nullptr);
}

TEST(XrandrDisplayModes, ReportsTheScreenAndRefusesAModeItLacks)
{
    XvfbServer server("1280x1024x24");
    if (!server.running())
        GTEST_SKIP() << "Xvfb could not be started";
    auto display = openXrandrDisplayModes(server.name().c_str());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->screenSize(), (DisplaySize { 1280, 1024 }));
    // Only the starting size is offered.
    EXPECT_EQ(display->modes(), (std::vector<DisplaySize> { { 1280, 1024 } }));
    // Changing to the current mode succeeds even though nothing changes.
    EXPECT_TRUE(display->changeMode({ 1280, 1024 })); // already so
    EXPECT_FALSE(display->changeMode({ 1024, 768 }));
    EXPECT_EQ(display->screenSize(), (DisplaySize { 1280, 1024 }));
}

TEST(XrandrDisplayModes, ChangesToAnOfferedModeAndBack)
{
    XvfbServer server("1280x1024x24");
    if (!server.running())
        GTEST_SKIP() << "Xvfb could not be started";
    // keeper stays open until the end, since the added mode lasts only while its connection is
    // open.
    Display* keeper = XOpenDisplay(server.name().c_str());
    ASSERT_NE(keeper, nullptr);
    ASSERT_TRUE(addMode(keeper, 1024, 768));

    auto display = openXrandrDisplayModes(server.name().c_str());
    ASSERT_NE(display, nullptr);
    auto modes = display->modes();
    EXPECT_NE(std::find(modes.begin(), modes.end(), DisplaySize { 1024, 768 }), modes.end());

    EXPECT_TRUE(display->changeMode({ 1024, 768 }));
    EXPECT_EQ(display->screenSize(), (DisplaySize { 1024, 768 }));
    // The root window seen through the other connection confirms that the server itself changed
    // size.
    EXPECT_EQ(rootSize(keeper), (DisplaySize { 1024, 768 }));

    EXPECT_TRUE(display->changeMode({ 1280, 1024 }));
    EXPECT_EQ(display->screenSize(), (DisplaySize { 1280, 1024 }));
    EXPECT_EQ(rootSize(keeper), (DisplaySize { 1280, 1024 }));
    // The display object is released before keeper, the connection the added mode depends on, is
    // closed.
    display.reset();
    XCloseDisplay(keeper);
}
