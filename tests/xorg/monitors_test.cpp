// Where the board lies on a desktop of more than one monitor (a laptop and a projector: the
// dummy driver's outputs DUMMY0 and DUMMY1) and under a window manager with its panel.
#include "board_on_screen.h"
#include "board_window.h"
#include "desktop_session.h"
#include "xorg_fixture.h"

#include "../support/temp_folder.h"
#include "../support/x_screen.h"
#include "../support/xvfb_display.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <regex>

namespace xorg_test {
namespace {

// A desktop's window manager with its panel, or none.
struct Desktop {
    const char* what;
    std::vector<std::string> programs;
    bool sessionBus = false;
};
const Desktop kNoWindowManager { "no window manager", {} };
const Desktop kXfce { "xfwm4 with xfce4-panel", { "xfwm4", "xfce4-panel" }, true };
const Desktop kOpenbox { "openbox with tint2", { "openbox", "tint2" } };

// The window manager tells a work area without the panel's part of the screen.
bool panelUp(const std::string& display, const ScreenRect& screen)
{
    const std::optional<ScreenRect> area = workArea(display);
    return area && *area != screen;
}

// How the operator starts the board: through the launcher (which switches the primary output to
// 1024 x 768) or `ball` directly (which takes the primary output as it is).
enum class Start { Launcher, Ball };

const char* nameOf(Start start) { return start == Start::Launcher ? "the launcher" : "ball directly"; }

// Where `xrandr --current` shows an output: "1024x768+1280+0"; empty while it is off. (The
// dummy driver calls its further outputs disconnected even while they show a picture.)
std::string outputPlace(const std::string& xrandr, const std::string& output)
{
    std::smatch match;
    const std::regex place("\\n" + output + " (?:dis)?connected (?:primary )?(\\d+x\\d+\\+\\d+\\+\\d+)");
    return std::regex_search(xrandr, match, place) ? match[1].str() : std::string();
}

// The amber of the score digits.
int scoreAmber(const Picture& picture)
{
    return picture.count(0, 0, picture.size.width, picture.size.height, test_support::isScoreAmber);
}

// The board's clock digits show inside `rect`. (Not "only there": where a window manager leaves
// the root without a background, a screen grown for a new output may show what its memory held.)
bool clockInside(const Picture& picture, const ScreenRect& rect)
{
    return picture.count(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height, isClockGreen) > 5000;
}

class MonitorsOnXorg : public OnXorg {
protected:
    // The desktop on this session's server of `screen`, its panel up; false (saying why) when it
    // cannot run here.
    bool startDesktop(const Desktop& wanted, const ScreenRect& screen)
    {
        if (wanted.programs.empty())
            return true;
        desktop = std::make_unique<DesktopSession>(server.display(), wanted.programs, wanted.sessionBus);
        if (!desktop->missing().empty()) {
            std::cout << wanted.what << " skipped: " << desktop->missing() << " (scripts/setup.sh installs it)\n";
            return false;
        }
        EXPECT_TRUE(waitFor([&] { return panelUp(server.display(), screen); })) << "the panel takes its part of the screen";
        return true;
    }

    void TearDown() override
    {
        desktop.reset();
        OnXorg::TearDown();
    }

    // The board of this session, started as asked, shown on the screen; its pid. `ball` started
    // directly on a monitor larger than 1024 x 768 first advises that size: OK to that.
    pid_t startBoard(Start start, bool advice = false)
    {
        std::optional<pid_t> ball;
        if (start == Start::Launcher) {
            const pid_t launcher = session->start(launcherProgram());
            EXPECT_EQ(session->waitExit(launcher), std::optional<int>(0)) << "the launcher ends after starting ball";
            EXPECT_TRUE(waitFor([&] { return (ball = session->findScoreboard()).has_value(); })) << "ball was started";
            if (!ball)
                return -1;
        } else {
            ball = session->start(ballProgram());
        }
        if (advice) {
            EXPECT_TRUE(waitFor([&] { return test_support::boxShown(test_support::screenPicture(server.display())); }))
                << "the advice about the size";
            session->xdotool({ "key", "Return" });
        }
        EXPECT_TRUE(waitFor([&] { return clockGreen(session->picture()) > 5000; })) << "the board shows";
        return *ball;
    }

    std::optional<ScreenRect> boardRect(pid_t ball) const
    {
        const std::optional<WindowPlace> place = windowOf(server.display(), ball);
        return place ? std::optional<ScreenRect>(place->rect) : std::nullopt;
    }

    // Waits until the board's window covers `rect`, and its clock shows inside it; under a window
    // manager (`desktop`), until it is full screen there too.
    ::testing::AssertionResult boardCovers(pid_t ball, const ScreenRect& rect)
    {
        auto placed = [&] {
            const std::optional<WindowPlace> place = windowOf(server.display(), ball);
            return place && place->rect == rect && (!desktop || place->fullScreen);
        };
        if (waitFor([&] { return placed() && clockInside(session->picture(), rect); }))
            return ::testing::AssertionSuccess();
        const std::optional<ScreenRect> seen = boardRect(ball);
        const Picture shown = session->picture();
        return ::testing::AssertionFailure() << "the board's window is " << (seen ? ::testing::PrintToString(*seen) : "not shown")
                                             << ", not " << rect << (desktop ? " full screen" : "") << "; of the clock's " << clockGreen(shown) << " pixels "
                                             << shown.count(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height, isClockGreen)
                                             << " inside it\n" << session->xrandr();
    }

    // Once the board has handled what the X server told it before, as a key pressed now shows:
    // a point for team A changes the score's digits.
    ::testing::AssertionResult boardCaughtUp()
    {
        const int before = scoreAmber(session->picture());
        session->xdotool({ "key", "1" });
        if (waitFor([&] { return scoreAmber(session->picture()) != before; }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the board did not take the key";
    }

    // The projector's output, switched on with a mode the server knows.
    bool projectorOn(const std::vector<std::string>& place)
    {
        std::vector<std::string> arguments { "--output", "DUMMY1", "--mode", "1024x768" };
        arguments.insert(arguments.end(), place.begin(), place.end());
        return session->xrandrDo({ "--addmode", "DUMMY1", "1024x768" }) && session->xrandrDo(arguments);
    }

    std::unique_ptr<DesktopSession> desktop;
};

TEST_F(MonitorsOnXorg, AProjectorSwitchedOnBesideTheBoardLeavesTheBoardWholeOnItsMonitor)
{
    struct Case {
        Start start;
        ScreenRect laptop; // the primary output while the board runs
        Desktop desktop;
    };
    const Case cases[] = {
        { Start::Launcher, { 0, 0, 1024, 768 }, kNoWindowManager },
        { Start::Ball, { 0, 0, 1280, 1024 }, kNoWindowManager },
        { Start::Launcher, { 0, 0, 1024, 768 }, kOpenbox },
        { Start::Ball, { 0, 0, 1280, 1024 }, kXfce },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.start)) + " under " + c.desktop.what);
        startServer(startingIn(XorgServer::k1280x1024));
        if (!startDesktop(c.desktop, { 0, 0, 1280, 1024 })) {
            TearDown();
            continue;
        }
        const pid_t ball = startBoard(c.start, c.start == Start::Ball);
        ASSERT_TRUE(boardCovers(ball, c.laptop));
        const ScreenRect before = *boardRect(ball);

        // As a desktop does when a projector is connected in extended mode.
        ASSERT_TRUE(projectorOn({ "--right-of", "DUMMY0" })) << session->xrandr();
        ASSERT_EQ(session->currentSize(), (Size { c.laptop.width + 1024, c.laptop.height }));
        ASSERT_TRUE(boardCaughtUp());
        EXPECT_TRUE(boardCovers(ball, c.laptop)) << "the board stays whole on the laptop's screen";
        std::cout << nameOf(c.start) << " under " << c.desktop.what << ": the board's window " << before << " before the projector, "
                  << boardRect(ball).value_or(ScreenRect {}) << " after\n";

        if (c.start == Start::Launcher) {
            // The exit question on the laptop's screen, and after the exit the projector still
            // beside the laptop's screen, now at its own size again.
            session->xdotool({ "mousemove", "795", "718", "click", "1" });
            ASSERT_TRUE(waitFor([&] { return questionShown(session->picture()); })) << "the exit question on the laptop's screen";
            session->xdotool({ "key", "Return" });
            EXPECT_TRUE(session->waitExit(ball).has_value()) << "ball ends after the exit command";
            EXPECT_TRUE(waitFor([&] { return session->currentSize() == Size { 1280 + 1024, 1024 }; })) << session->xrandr();
            EXPECT_EQ(outputPlace(session->xrandr(), "DUMMY1"), "1024x768+1280+0")
                << "the projector lies beside the laptop's screen, not over it\n" << session->xrandr();
        }
        TearDown();
    }
}

TEST_F(MonitorsOnXorg, WithTheProjectorLeftOfTheLaptopTheBoardCoversThePrimaryOutput)
{
    struct Case {
        Start start;
        ScreenRect laptop;
        Desktop desktop;
    };
    const Case cases[] = {
        { Start::Ball, { 1024, 0, 1280, 1024 }, kNoWindowManager },
        { Start::Launcher, { 1024, 0, 1024, 768 }, kNoWindowManager },
        { Start::Launcher, { 1024, 0, 1024, 768 }, kXfce },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.start)) + " under " + c.desktop.what);
        startServer(startingIn(XorgServer::k1280x1024));
        ASSERT_TRUE(projectorOn({ "--pos", "0x0" }) && session->xrandrDo({ "--output", "DUMMY0", "--pos", "1024x0", "--primary" }))
            << session->xrandr();
        if (!startDesktop(c.desktop, { 0, 0, 1024 + 1280, 1024 })) {
            TearDown();
            continue;
        }
        const pid_t ball = startBoard(c.start, c.start == Start::Ball);
        EXPECT_TRUE(boardCovers(ball, c.laptop)) << "the board covers the primary output, not the projector";
        std::cout << nameOf(c.start) << " under " << c.desktop.what << ": the board's window "
                  << boardRect(ball).value_or(ScreenRect {}) << " with the projector at 0,0\n";
        TearDown();
    }
}

TEST_F(MonitorsOnXorg, WithTheProjectorLeftOfTheLaptopTheLaunchersOwnWindowOpensOnThePrimaryOutput)
{
    startServer(startingIn(XorgServer::k1280x1024));
    ASSERT_TRUE(projectorOn({ "--pos", "0x0" }) && session->xrandrDo({ "--output", "DUMMY0", "--pos", "1024x0", "--primary" }))
        << session->xrandr();
    // A program folder whose ball is missing: the launcher shows its own window with its message.
    TempFolder folder("launcher-alone-XXXXXX");
    const std::filesystem::path built = test_support::builtProgramFolder();
    std::filesystem::copy_file(built / "main", folder.path() / "main");
    std::filesystem::copy(built / "resources", folder.path() / "resources", std::filesystem::copy_options::recursive);
    const pid_t launcher = session->start(folder.path() / "main");

    std::optional<WindowPlace> place;
    ASSERT_TRUE(waitFor([&] { return (place = windowOf(server.display(), launcher)).has_value(); })) << "the launcher shows its window";
    std::cout << "the launcher's window " << place->rect << " with the projector at 0,0\n";
    EXPECT_GE(place->rect.x, 1024) << "the window opens on the primary output, right of the projector\n" << session->xrandr();
    EXPECT_LE(place->rect.x + place->rect.width, 1024 + 1280);
    EXPECT_LE(place->rect.y + place->rect.height, 1024);
    ASSERT_TRUE(waitFor([&] { return test_support::boxShown(test_support::screenPicture(server.display())); })) << "its message";
    // Without a window manager the keys go to the window under the pointer.
    const ScreenRect& r = place->rect;
    session->xdotool({ "mousemove", std::to_string(r.x + r.width / 2), std::to_string(r.y + r.height / 2), "key", "Return" });
    EXPECT_TRUE(waitFor([&] { return !test_support::boxShown(test_support::screenPicture(server.display())); })) << "the message answered";
    // The window stays open after its message, as where the program is missing; closed, it ends.
    EXPECT_TRUE(session->requestClose(launcher));
    EXPECT_TRUE(session->waitExit(launcher).has_value()) << "the launcher ends when its window is closed";
}

TEST_F(MonitorsOnXorg, TheBoardFollowsItsOutputMovedAwayAndBackAndMovesWholeToTheOtherWhenItsOwnGoes)
{
    struct Step {
        const char* what;
        std::vector<std::string> xrandr;
        ScreenRect board;
    };
    const Step steps[] = {
        { "the laptop's output in another mode", { "--output", "DUMMY0", "--mode", "1024x768" }, { 0, 0, 1024, 768 } },
        { "the laptop's output moved right of the projector", { "--output", "DUMMY1", "--pos", "0x0", "--output", "DUMMY0", "--pos", "1024x0" },
            { 1024, 0, 1024, 768 } },
        { "and back", { "--output", "DUMMY0", "--pos", "0x0", "--output", "DUMMY1", "--pos", "1024x0" }, { 0, 0, 1024, 768 } },
        { "the laptop's output in its own mode again", { "--output", "DUMMY0", "--mode", "1280x1024", "--output", "DUMMY1", "--pos", "1280x0" },
            { 0, 0, 1280, 1024 } },
        // xrandr puts the output that is left at 0,0.
        { "the laptop's output switched off", { "--output", "DUMMY0", "--off" }, { 0, 0, 1024, 768 } },
    };
    for (const Desktop& wanted : { kNoWindowManager, kOpenbox, kXfce }) {
        SCOPED_TRACE(wanted.what);
        startServer(startingIn(XorgServer::k1280x1024));
        ASSERT_TRUE(projectorOn({ "--right-of", "DUMMY0" })) << session->xrandr();
        if (!startDesktop(wanted, { 0, 0, 1280 + 1024, 1024 })) {
            TearDown();
            continue;
        }
        const pid_t ball = startBoard(Start::Ball, true);
        ASSERT_TRUE(boardCovers(ball, { 0, 0, 1280, 1024 }));
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            const ScreenRect before = boardRect(ball).value_or(ScreenRect {});
            ASSERT_TRUE(session->xrandrDo(step.xrandr)) << session->xrandr();
            EXPECT_TRUE(boardCovers(ball, step.board));
            std::cout << wanted.what << ", " << step.what << ": the board's window " << before << " before, "
                      << boardRect(ball).value_or(ScreenRect {}) << " after\n";
        }
        EXPECT_EQ(outputPlace(session->xrandr(), "DUMMY1"), "1024x768+0+0") << "the board is on the projector now";
        TearDown();
    }
}

// A desktop's window manager with its panel on a screen of 1024 x 768.
class BoardUnderAWindowManager : public ::testing::Test {};

TEST_F(BoardUnderAWindowManager, TheBoardIsFullScreenOverThePanelAndItsMenuRowTakesClicks)
{
    for (const Desktop& desktop : { kXfce, kOpenbox }) {
        SCOPED_TRACE(desktop.what);
        test_support::XvfbDisplay xvfb;
        if (!xvfb.running())
            GTEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs it)";
        DesktopSession wm(xvfb.name(), desktop.programs, desktop.sessionBus);
        if (!wm.missing().empty()) {
            std::cout << desktop.what << " skipped: " << wm.missing() << " (scripts/setup.sh installs it)\n";
            continue;
        }
        const ScreenRect screen { 0, 0, 1024, 768 };
        ASSERT_TRUE(XSession::waitFor([&] { return panelUp(xvfb.name(), screen); })) << "the panel takes its part of the screen";
        const std::optional<ScreenRect> area = workArea(xvfb.name());
        XSession session(xvfb.name());
        const pid_t ball = session.start(ballProgram());
        ASSERT_TRUE(XSession::waitFor([&] { return clockGreen(session.picture()) > 5000; })) << "the board shows";
        std::optional<WindowPlace> place;
        EXPECT_TRUE(XSession::waitFor([&] { return (place = windowOf(xvfb.name(), ball)) && place->rect == screen && place->fullScreen; }))
            << "the board's window is " << (place ? ::testing::PrintToString(place->rect) : "not shown")
            << (place && place->fullScreen ? ", full screen" : ", not full screen");
        std::cout << desktop.what << ": work area " << *area << ", the board's window " << (place ? place->rect : ScreenRect {})
                  << (place && place->fullScreen ? ", full screen\n" : "\n");

        // "数据复位" in the menu row at the bottom asks before it resets.
        session.xdotool({ "mousemove", "470", "744", "click", "1" });
        EXPECT_TRUE(XSession::waitFor([&] { return questionShown(session.picture()); })) << "the reset question";
        session.end(ball);
    }
}

} // namespace
} // namespace xorg_test
