/*
 * Checks RecordedDisplayModes, a display-modes object that records every change request, and the
 * process-wide service that installDisplayModes fills. A change succeeds only for an offered size
 * and only while changes are not refused. Each request is recorded whether it succeeds or not.
 * With nothing installed, the service reports a 0x0 screen and refuses changes.
 */
#include "platform/system/display_modes_service.h"
#include "platform/system/recorded_display_modes.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace plat::sys;

using Sizes = std::vector<DisplaySize>;

TEST(RecordedDisplayModes, TestsSetTheScreenSize)
{
    RecordedDisplayModes display;
    // A default-constructed object reports 1024x768.
    EXPECT_EQ(display.screenSize(), (DisplaySize { 1024, 768 }));
    display.setScreenSize({ 1280, 720 });
    EXPECT_EQ(display.screenSize(), (DisplaySize { 1280, 720 }));
    // Setting a screen size also adds that size to modes().
    display.setScreenSize({ 1500, 1000 });
    auto modes = display.modes();
    EXPECT_NE(std::find(modes.begin(), modes.end(), DisplaySize { 1500, 1000 }), modes.end());
}

TEST(RecordedDisplayModes, OfferedChangeSucceedsAndIsRecorded)
{
    RecordedDisplayModes display({ 1920, 1080 });
    EXPECT_TRUE(display.changeMode({ 1024, 768 }));
    EXPECT_EQ(display.screenSize(), (DisplaySize { 1024, 768 }));
    EXPECT_TRUE(display.changeMode({ 1920, 1080 }));
    EXPECT_EQ(display.changeRequests(), (Sizes { { 1024, 768 }, { 1920, 1080 } }));
}

TEST(RecordedDisplayModes, FailedChangeIsReportedAndLeavesTheScreen)
{
    // The second argument lists the offered modes; 1024x768 is not among them, so the change
    // fails.
    RecordedDisplayModes display({ 1280, 720 }, { { 1280, 720 }, { 800, 600 } });
    EXPECT_FALSE(display.changeMode({ 1024, 768 }));
    EXPECT_EQ(display.screenSize(), (DisplaySize { 1280, 720 }));

    display.setRefuseChanges(true);
    EXPECT_FALSE(display.changeMode({ 800, 600 }));
    EXPECT_EQ(display.screenSize(), (DisplaySize { 1280, 720 }));
    // Both refused requests are recorded: the size that was not offered, and the one refused by
    // setRefuseChanges.
    EXPECT_EQ(display.changeRequests(), (Sizes { { 1024, 768 }, { 800, 600 } }));
    display.clearChangeRequests();
    EXPECT_TRUE(display.changeRequests().empty());
}

TEST(DisplayModesService, EmptyUntilOneIsInstalled)
{
    installDisplayModes(nullptr);
    EXPECT_EQ(displayModes().screenSize(), (DisplaySize { 0, 0 }));
    EXPECT_FALSE(displayModes().changeMode({ 1024, 768 }));

    auto recorded = std::make_unique<RecordedDisplayModes>(DisplaySize { 1280, 1024 });
    // The raw pointer is kept before the move because the service owns the object afterwards,
    // until the final uninstall.
    RecordedDisplayModes* seen = recorded.get();
    installDisplayModes(std::move(recorded));
    EXPECT_EQ(displayModes().screenSize(), (DisplaySize { 1280, 1024 }));
    EXPECT_TRUE(displayModes().changeMode({ 1024, 768 }));
    EXPECT_EQ(seen->changeRequests(), (Sizes { { 1024, 768 } }));
    // Uninstalls so the service is empty again, as the start of this test expects.
    installDisplayModes(nullptr);
}
