// The built ball on a real X server, driven through the X keyboard: a key pressed while the
// start-up screen shows is not lost.
#include "delivery_fixture.h"

namespace delivery {
namespace {

TEST_F(DeliveryTest, TheAttackSignalPressedOnTheStartUpScreenSoundsOnceTheBoardShows)
{
    if (::access("/usr/bin/Xvfb", X_OK) != 0 || ::access("/usr/bin/xdotool", X_OK) != 0)
        GTEST_SKIP() << "Xvfb and xdotool are needed (scripts/setup.sh installs them)";
    XvfbDisplay display("1024x768x24", test_support::KeyRepeat::Off);
    ASSERT_TRUE(display.running()) << "Xvfb could not start";
    const fs::path home = scratch("home");
    fs::create_directories(home);
    ChildProcess ball({ (test_support::builtProgramFolder() / "ball").string() },
        userEnvironment().set("BALL_HOME", home.string()).set("DISPLAY", display.name()).set("SDL_VIDEODRIVER", "x11"),
        scratch("ball.err").string());
    ASSERT_TRUE(ball.started());
    Environment keys;
    keys.set("DISPLAY", display.name());

    // The program's window is up, titled with the start-up screen's caption, as soon as it runs; the
    // start-up screen stays 3 s after its load.
    ASSERT_TRUE(eventually("a window of ball", [&] {
        return !ball.running() || runToEnd({ "/usr/bin/xdotool", "search", "--onlyvisible", "--name", "^Ostrevan$" }, keys) == 0;
    })) << readFile(scratch("ball.err"));
    ASSERT_EQ(runToEnd({ "/usr/bin/xdotool", "key", "F5" }, keys), 0);
    // What had sounded at the last look that still saw the start-up screen. The sound is looked at
    // before the screen, and the signal may start a moment before the board is drawn: a little is
    // allowed for that, not the signal's 1.5 s.
    double heardOnTheStartUpScreen = 0;
    EXPECT_TRUE(eventually("the board on the screen", [&] {
        const double heard = DiskAudio(audioFile()).soundSeconds();
        if (!ball.running() || boardShown(screenPicture(display.name())))
            return true;
        heardOnTheStartUpScreen = heard;
        return false;
    }));
    EXPECT_LT(heardOnTheStartUpScreen, 0.3) << "nothing sounds on the start-up screen";
    EXPECT_TRUE(eventually("the attack signal of F5", [&] { return !ball.running() || DiskAudio(audioFile()).soundOver(0, 1.0); },
        kGenerousDeadline, 200ms));
    EXPECT_GT(DiskAudio(audioFile()).longestSoundSeconds(), 1.0) << "the attack signal of F5 lasts about 1.5 s";
    EXPECT_TRUE(ball.running()) << readFile(scratch("ball.err"));
}

} // namespace
} // namespace delivery
