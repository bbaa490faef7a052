// The launcher and the scoreboard on a real X server whose XRandR switches modes.
#include "board_on_screen.h"
#include "xorg_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <csignal>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>

namespace xorg_test {
namespace {

namespace fs = std::filesystem;
using Mode = XorgServer::Mode;

// Half-open pixel rectangle: right and bottom lie one past the last pixel, so width and height are
// plain differences. A single pixel at x = 5 gives left 5, right 6 and width 1.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

// The bounding box of the pixels that pass `test`.
template<typename Test> Box boundsOf(const Picture& picture, Test test)
{
    // The box starts inverted, with left and top at the picture size and right and bottom at 0, so
    // the first matching pixel sets all four edges through min and max. With no matching pixel the
    // box stays inverted: on a 1024-wide picture, width() is then -1024.
    Box box { picture.size.width, picture.size.height, 0, 0 };
    for (int y = 0; y < picture.size.height; ++y)
        for (int x = 0; x < picture.size.width; ++x)
            if (test(picture.at(x, y))) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                // Adding 1 keeps right and bottom exclusive, as Box expects.
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box;
}

// Where the board's clock digits lie.
Box clockBox(const Picture& picture) { return boundsOf(picture, isClockGreen); }

// `logical` (a box of the 1024 x 768 board) scaled into the viewport at `left`,`top` that is
// `scale` times as large.
Box scaled(const Box& logical, double scale, int left, int top)
{
    // Each edge is scaled and truncated on its own, then shifted by the viewport's corner. A
    // logical left of 100 at scale 1.25 with left 0 becomes 125. A logical top of 40 with top 32
    // becomes 32 + 50 = 82.
    return { left + int(logical.left * scale), top + int(logical.top * scale), left + int(logical.right * scale),
        top + int(logical.bottom * scale) };
}

// Each of the four edges is checked on its own, within `slack` pixels, to absorb the truncation in
// scaled() and the rounding when a box is mapped back. EXPECT rather than ASSERT lets every edge
// report its own failure without ending the test.
void expectNear(const Box& seen, const Box& expected, int slack = 3)
{
    EXPECT_NEAR(seen.left, expected.left, slack);
    EXPECT_NEAR(seen.top, expected.top, slack);
    EXPECT_NEAR(seen.right, expected.right, slack);
    EXPECT_NEAR(seen.bottom, expected.bottom, slack);
}

// How many pixels of the middle third of the screen differ between two pictures of one size.
int changedInTheMiddle(const Picture& before, const Picture& after)
{
    // Pictures of different sizes count as wholly changed: the first picture's full pixel count is
    // returned. A size switch between the two pictures therefore passes the callers' check of more
    // than 5000.
    if (before.size != after.size)
        return before.size.width * before.size.height;
    const int w = before.size.width, h = before.size.height;
    int changed = 0;
    // Only the middle third in each direction is scanned. On 1280 x 1024 that is x in [426, 853)
    // and y in [341, 682).
    for (int y = h / 3; y < 2 * h / 3; ++y)
        for (int x = w / 3; x < 2 * w / 3; ++x)
            changed += before.at(x, y) != after.at(x, y) ? 1 : 0;
    return changed;
}

// An empty subclass, so these tests group under their own fixture name while using OnXorg's
// startServer, session and TearDown.
class DisplayModesOnXorg : public OnXorg {};

TEST_F(DisplayModesOnXorg, TheLauncherSwitchesTo1024By768AndTheExitCommandGoesBack)
{
    // The server starts at 1280 x 1024, so the launcher has a larger mode to switch down from. The
    // xrandr text is kept only for the log at the end.
    startServer(startingIn(XorgServer::k1280x1024));
    const std::string before = session->xrandr();
    ASSERT_EQ(session->currentSize(), (Size { 1280, 1024 }));

    const pid_t launcher = session->start(launcherProgram());
    EXPECT_EQ(session->waitExit(launcher), std::optional<int>(0)) << "the launcher ends after starting ball";
    // The launcher records the size it found, as two CRLF-ended lines, before switching to 1024 x
    // 768.
    EXPECT_EQ(readBytes(session->home() / "config.ini"), "1280\r\n1024\r\n");
    EXPECT_EQ(session->currentSize(), (Size { 1024, 768 }));
    std::optional<pid_t> ball;
    // The pid is assigned inside the predicate, so the one found on the successful poll is the one
    // kept for the later waitExit.
    ASSERT_TRUE(waitFor([&] { return (ball = session->findScoreboard()).has_value(); })) << "ball was started";
    // More than 5000 clock-green pixels counts as the board drawn; the start-up screen ahead of it
    // shows fewer.
    ASSERT_TRUE(waitFor([&] { return clockGreen(session->picture()) > 5000; })) << "the board shows after the start-up screen";
    const std::string during = session->xrandr();

    EXPECT_TRUE(fs::exists(session->home() / "display-switched")) << "the switch is marked while the board runs";

    // A second launcher run while the match goes on leaves everything as it is.
    const pid_t again = session->start(launcherProgram());
    // The second launcher ends with 0, leaves config.ini at the size from before the switch rather
    // than 1024 x 768, and starts no second scoreboard.
    EXPECT_EQ(session->waitExit(again), std::optional<int>(0));
    EXPECT_EQ(readBytes(session->home() / "config.ini"), "1280\r\n1024\r\n");
    EXPECT_EQ(session->scoreboards().size(), 1u);

    // The exit command on the command bar, then OK in its question.
    session->xdotool({ "mousemove", "795", "718", "click", "1" });
    ASSERT_TRUE(waitFor([&] { return questionShown(session->picture()); })) << "the exit question";
    session->xdotool({ "key", "Return" });
    EXPECT_TRUE(session->waitExit(*ball).has_value()) << "ball ends after the exit command";
    // The size is polled rather than read once, because the switch back may land after waitExit
    // has returned.
    EXPECT_TRUE(waitFor([&] { return session->currentSize() == Size { 1280, 1024 }; }));
    EXPECT_FALSE(fs::exists(session->home() / "display-switched")) << "the display is back: nothing to keep";
    const std::string after = session->xrandr();
    std::cout << "xrandr before the launcher:\n" << before << "\nduring the match:\n" << during << "\nafter the exit:\n" << after;
}

TEST_F(DisplayModesOnXorg, ClosingTheBoardAnotherWayAlsoGoesBack)
{
    // Each way pairs a label for the trace with a closer that reports whether its request was
    // sent.
    struct Way {
        const char* what;
        std::function<bool(pid_t)> close;
    };
    const Way ways[] = {
        // The close request a window manager's close button sends, then OK in its question.
        { "a close request",
            [&](pid_t ball) {
                // The request goes out first, then the question is awaited. The wait's result is
                // ignored: if no question shows, Return is still sent, and the failure surfaces as
                // ball not ending.
                const bool sent = session->requestClose(ball);
                waitFor([&] { return questionShown(session->picture()); });
                return sent && session->xdotool({ "key", "Return" });
            } },
        // Logout, Ctrl+C, the terminal gone: the board's own close as well.
        { "SIGTERM", [](pid_t ball) { return ::kill(ball, SIGTERM) == 0; } },
        { "SIGINT", [](pid_t ball) { return ::kill(ball, SIGINT) == 0; } },
        { "SIGHUP", [](pid_t ball) { return ::kill(ball, SIGHUP) == 0; } },
    };
    // Each way gets its own server starting at 1920 x 1080 and ends with an explicit TearDown, so
    // it begins from the display's own size. An ASSERT failure inside the loop ends the whole test
    // and skips the remaining ways.
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        startServer(startingIn(XorgServer::k1920x1080));
        const pid_t launcher = session->start(launcherProgram());
        ASSERT_EQ(session->waitExit(launcher), std::optional<int>(0));
        ASSERT_EQ(session->currentSize(), (Size { 1024, 768 }));
        std::optional<pid_t> ball;
        ASSERT_TRUE(waitFor([&] { return (ball = session->findScoreboard()).has_value(); }));
        ASSERT_TRUE(waitFor([&] { return clockGreen(session->picture()) > 5000; }));
        EXPECT_TRUE(way.close(*ball));
        EXPECT_TRUE(session->waitExit(*ball).has_value()) << "ball ends";
        EXPECT_TRUE(waitFor([&] { return session->currentSize() == Size { 1920, 1080 }; })) << session->xrandr();
        const std::string settings = readBytes(session->home() / "date/config.db");
        // Counting newline characters in date/config.db checks that every way of closing wrote all
        // nine lines of the settings.
        EXPECT_EQ(std::count(settings.begin(), settings.end(), '\n'), 9) << "the close writes the nine lines of the settings";
        TearDown();
    }
}

TEST_F(DisplayModesOnXorg, BallStartedDirectlyOnALargerScreenHintsThenShowsTheBoard)
{
    startServer(startingIn(XorgServer::k1280x1024));
    // Ball is started directly, with no launcher, so nothing records a size to go back to.
    const pid_t ball = session->start(ballProgram());
    // The hint about the screen size stands until OK, with no board behind it yet.
    ASSERT_TRUE(waitFor([&] { return lit(session->picture()) > 10000; })) << "the hint about the larger screen";
    EXPECT_TRUE(session->isRunning(ball));
    Picture hint = session->picture();
    EXPECT_LT(clockGreen(hint), 100);
    EXPECT_GT(hint.count(0, 0, hint.size.width, hint.size.height, [](uint32_t p) { return p != 0; }), 10000)
        << "the message box is on the screen";
    session->xdotool({ "key", "Return" });
    ASSERT_TRUE(waitFor([&] { return clockGreen(session->picture()) > 5000; })) << "then the board";
    EXPECT_EQ(session->currentSize(), (Size { 1280, 1024 })) << "ball itself does not switch";
    // The board is scaled to the width, with bars above and below.
    const Picture board = session->picture();
    // At 1280 wide the 1024 x 768 board scales by 1.25 to 1280 x 960, leaving 32-pixel bars. The
    // top 30 rows must hold no lit pixel, which allows two rows of slack at the bar's edge. The
    // region from row 32 must hold more than 500000 lit pixels, of the 1,228,800 a 1280 x 960
    // board covers.
    EXPECT_EQ(board.count(0, 0, 1280, 30, [](uint32_t p) { return p != 0; }), 0);
    EXPECT_GT(board.count(0, 32, 1280, 1024 - 32, [](uint32_t p) { return p != 0; }), 500000);
}

TEST_F(DisplayModesOnXorg, BallRefusesASmallScreenWithAMessageAtTheScreensOwnSize)
{
    std::vector<Box> boxes;
    // Each small mode is tried on a server of its own, and the two boxes are kept for comparison
    // after the loop.
    for (const Mode& mode : { XorgServer::k800x600, XorgServer::k640x480 }) {
        SCOPED_TRACE(std::to_string(mode.width) + " x " + std::to_string(mode.height));
        startServer(startingIn(mode, { mode, XorgServer::k1024x768 }));
        const pid_t ball = session->start(ballProgram());
        ASSERT_TRUE(waitFor([&] { return lit(session->picture()) > 10000; })) << "the stop message waits for OK";
        // Two pictures alike: the box is drawn whole.
        Picture picture = session->picture();
        // The wait succeeds only when two successive pictures are equal, so the box is measured
        // once its drawing is finished. `picture` always ends as the latest frame.
        ASSERT_TRUE(waitFor([&] {
            Picture next = session->picture();
            const bool same = next.pixels == picture.pixels;
            picture = std::move(next);
            return same;
        }));
        // The box takes in every non-black pixel, which is the whole message box, since nothing
        // else is drawn.
        const Box box = boundsOf(picture, [](uint32_t p) { return p != 0; });
        boxes.push_back(box);
        // A centred box has equal margins. A 400-wide box on 800 has left 200 and right 600, and
        // 800 - 600 = 200.
        EXPECT_NEAR(box.left, mode.width - box.right, 1) << "centred across";
        EXPECT_NEAR(box.top, mode.height - box.bottom, 1) << "centred down";
        session->xdotool({ "key", "Return" });
        EXPECT_EQ(session->waitExit(ball), std::optional<int>(0)) << "and the program ends";
        EXPECT_EQ(session->currentSize(), (Size { mode.width, mode.height }));
        // With no date folder, the refusal comes before anything is written.
        EXPECT_FALSE(fs::exists(session->home() / "date")) << "nothing is written";
        TearDown();
    }
    ASSERT_EQ(boxes.size(), 2u);
    std::cout << "the stop message: " << boxes[0].width() << " x " << boxes[0].height() << " on 800 x 600, " << boxes[1].width()
              << " x " << boxes[1].height() << " on 640 x 480\n";
    // Scaled with a 1024 x 768 screen, the box would be 0.78 and 0.625 of its size.
    EXPECT_EQ(boxes[0].width(), boxes[1].width()) << "the same box, pixel for pixel";
    EXPECT_EQ(boxes[0].height(), boxes[1].height());
    // 300 is a floor that a box shrunk to 0.625 of a modest size could fall under.
    EXPECT_GT(boxes[0].width(), 300) << "a box of its own size, not shrunk";
}

TEST_F(DisplayModesOnXorg, WithoutA1024By768ModeTheDisplayStaysAndTheBoardIsScaled)
{
    // The server offers no 1024 x 768 mode, so the launcher has nothing to switch to.
    startServer({ XorgServer::k1280x1024, XorgServer::k1920x1080, XorgServer::k800x600 });
    const pid_t launcher = session->start(launcherProgram());
    EXPECT_EQ(session->waitExit(launcher), std::optional<int>(0));
    // config.ini is still written with the size found, even though the display does not change.
    EXPECT_EQ(readBytes(session->home() / "config.ini"), "1280\r\n1024\r\n");
    EXPECT_EQ(session->currentSize(), (Size { 1280, 1024 }));
    ASSERT_TRUE(waitFor([&] { return session->findScoreboard().has_value(); }));
    // The hint about the larger screen, then the board, scaled into 1280 x 992.
    ASSERT_TRUE(waitFor([&] { return lit(session->picture()) > 10000; })) << "the hint about the larger screen";
    // Return dismisses the hint, and the scaled board follows.
    session->xdotool({ "key", "Return" });
    ASSERT_TRUE(waitFor([&] { return clockGreen(session->picture()) > 5000; }));
    const Picture board = session->picture();
    EXPECT_EQ(board.count(0, 0, 1280, 30, [](uint32_t p) { return p != 0; }), 0);
    EXPECT_GT(board.count(0, 32, 1280, 1024 - 32, [](uint32_t p) { return p != 0; }), 500000);
}

TEST_F(DisplayModesOnXorg, TheBoardFitsItselfToEveryNewDisplayMode)
{
    startServer(startingIn(XorgServer::k1920x1080));
    const pid_t ball = session->start(ballProgram());
    ASSERT_TRUE(waitFor([&] { return lit(session->picture()) > 10000; })) << "the hint about the larger screen";
    session->xdotool({ "key", "Return" });
    ASSERT_TRUE(waitFor([&] { return clockGreen(session->picture()) > 5000; }));
    // At 1920 x 1080 the board is scaled into 1440 x 1080, 240 pixels from the left.
    const Box wide = clockBox(session->picture());
    // This reverses the viewport mapping. Subtract the 240 offset, (1920 - 1440) / 2, then divide
    // by 1.40625 (1440 / 1024 = 1080 / 768) and round with +0.5. Screen x 1646 gives (1646 - 240)
    // / 1.40625 = 999.8, which rounds to 1000. Top and bottom need no offset, since the height
    // fills 1080.
    const Box logical = { int((wide.left - 240) / 1.40625 + 0.5), int(wide.top / 1.40625 + 0.5),
        int((wide.right - 240) / 1.40625 + 0.5), int(wide.bottom / 1.40625 + 0.5) };
    EXPECT_TRUE(waitFor([&] {
        const std::vector<std::string> titles = session->windowTitles(ball);
        return std::find(titles.begin(), titles.end(), "Ostrevan") != titles.end();
    })) << "the board's window carries its caption";

    // The launcher, started while the board runs, leaves the display as it is: its own board could
    // not run. A switch by hand to 1024 x 768 then.
    const pid_t launcher = session->start(launcherProgram());
    EXPECT_EQ(session->waitExit(launcher), std::optional<int>(0));
    // With a board already running, the launcher creates no config.ini and leaves 1920 x 1080
    // alone.
    EXPECT_FALSE(fs::exists(session->home() / "config.ini"));
    EXPECT_EQ(session->currentSize(), (Size { 1920, 1080 }));
    ASSERT_TRUE(session->setSize({ 1024, 768 }));
    ASSERT_EQ(session->currentSize(), (Size { 1024, 768 }));
    // The wait ends once the picture has the new size and the clock's left and right edges sit
    // within 3 pixels of the logical box. That means the board is redrawn at scale 1 with no
    // offset.
    EXPECT_TRUE(waitFor([&] {
        const Picture p = session->picture();
        const Box clock = clockBox(p);
        return p.size == Size { 1024, 768 } && std::abs(clock.left - logical.left) <= 3 && std::abs(clock.right - logical.right) <= 3;
    })) << "the board fills the 1024 x 768 screen pixel for pixel";
    expectNear(clockBox(session->picture()), logical);
    EXPECT_TRUE(session->isRunning(ball));

    // Any other switch: 1280 x 1024 scales the board to 1280 x 960, 32 pixels down.
    ASSERT_TRUE(session->setSize({ 1280, 1024 }));
    // The scale is 1.25 = 1280 / 1024, so 768 becomes 960, and the bars are (1024 - 960) / 2 = 32
    // rows each.
    const Box tall = scaled(logical, 1.25, 0, 32);
    EXPECT_TRUE(waitFor([&] {
        const Picture p = session->picture();
        const Box clock = clockBox(p);
        return p.size == Size { 1280, 1024 } && std::abs(clock.left - tall.left) <= 3 && std::abs(clock.bottom - tall.bottom) <= 3;
    }));
    const Picture board = session->picture();
    expectNear(clockBox(board), tall);
    EXPECT_EQ(board.count(0, 0, 1280, 30, [](uint32_t p) { return p != 0; }), 0);
    EXPECT_GT(board.count(0, 32, 1280, 1024 - 32, [](uint32_t p) { return p != 0; }), 500000);

    // 退出程序 lies where the scaled board puts it and answers; a board started directly has no
    // size recorded to go back to, so the exit leaves the display as it is.
    session->xdotool({ "mousemove", std::to_string(int(795 * 1.25)), std::to_string(32 + int(718 * 1.25)), "click", "1" });
    // The question is detected by comparing against the board picture taken before the click,
    // since the size no longer changes.
    ASSERT_TRUE(waitFor([&] { return changedInTheMiddle(board, session->picture()) > 5000; })) << "the exit question";
    session->xdotool({ "key", "Return" });
    EXPECT_TRUE(session->waitExit(ball).has_value()) << "ball ends after the exit command";
    // The display stays at the size set by hand, because a directly started ball has no recorded
    // size.
    EXPECT_EQ(session->currentSize(), (Size { 1280, 1024 }));
}

TEST_F(DisplayModesOnXorg, AScoreboardThatCannotStartIsToldAndTheDisplayGoesBack)
{
    startServer(startingIn(XorgServer::k1280x1024));
    // The launcher starts the ball beside it: a copy of the launcher with a ball that cannot run.
    const fs::path programFolder = session->home() / "program";
    fs::create_directories(programFolder);
    fs::copy_file(launcherProgram(), programFolder / "main");
    {
        std::ofstream(programFolder / "ball") << "not a program\n";
    }
    // Owner read and write only, with no execute bit, so the ball cannot be started.
    fs::permissions(programFolder / "ball", fs::perms::owner_read | fs::perms::owner_write);
    const pid_t launcher = session->start(programFolder / "main");
    // The window takes the title of what it shows: the box, then the empty form.
    auto titled = [&](const char* title) {
        return waitFor([&] {
            const std::vector<std::string> titles = session->windowTitles(launcher);
            return std::find(titles.begin(), titles.end(), title) != titles.end();
        });
    };
    ASSERT_TRUE(titled("错误提示")) << "the box";
    // This is read right after the box's title appears, which proves the display was already
    // restored.
    EXPECT_EQ(session->currentSize(), (Size { 1280, 1024 })) << "the display is back before the box";
    EXPECT_TRUE(waitFor([&] { return lit(session->picture()) > 10000; })) << "the box is drawn";
    // config.ini still holds the size from before the switch.
    EXPECT_EQ(readBytes(session->home() / "config.ini"), "1280\r\n1024\r\n");
    session->xdotool({ "key", "Return" });
    EXPECT_TRUE(titled("Form1")) << "then the empty window, titled with its form's caption";
    EXPECT_TRUE(session->isRunning(launcher)) << "the window waits";
    EXPECT_TRUE(session->requestClose(launcher));
    // The launcher's output is printed only if its exit status differs from 0.
    EXPECT_EQ(session->waitExit(launcher), std::optional<int>(0)) << session->output(launcher);
    EXPECT_EQ(session->currentSize(), (Size { 1280, 1024 }));
}

TEST_F(DisplayModesOnXorg, AConfigLeftFromAnEarlierRunDoesNotSwitchTheDisplayAtTheExit)
{
    // The server starts at 1024 x 768 with a stale config.ini from a 1280 x 1024 run already in
    // the home.
    startServer(startingIn(XorgServer::k1024x768));
    {
        std::ofstream(session->home() / "config.ini", std::ios::binary) << "1280\r\n1024\r\n";
    }
    const pid_t launcher = session->start(launcherProgram());
    EXPECT_EQ(session->waitExit(launcher), std::optional<int>(0));
    // With no board running, the launcher overwrites the file with the size it finds.
    EXPECT_EQ(readBytes(session->home() / "config.ini"), "1024\r\n768\r\n") << "no board runs: the file is stale";
    std::optional<pid_t> ball;
    ASSERT_TRUE(waitFor([&] { return (ball = session->findScoreboard()).has_value(); }));
    ASSERT_TRUE(waitFor([&] { return clockGreen(session->picture()) > 5000; }));
    const Picture board = session->picture();
    session->xdotool({ "mousemove", "795", "718", "click", "1" });
    // The screen is already 1024 x 768 here, so 795, 718 needs no scaling.
    ASSERT_TRUE(waitFor([&] { return changedInTheMiddle(board, session->picture()) > 5000; })) << "the exit question";
    session->xdotool({ "key", "Return" });
    EXPECT_TRUE(session->waitExit(*ball).has_value());
    // The exit keeps 1024 x 768; the stale 1280 x 1024 was never used.
    EXPECT_EQ(session->currentSize(), (Size { 1024, 768 }));
}

} // namespace
} // namespace xorg_test
