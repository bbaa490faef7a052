/*
 * Drives the launcher's start sequence through the LauncherTest fixture. Each test arranges files
 * in the data folder, a screen size and a session, calls start(), and then checks the folder tree,
 * the display change requests, the message boxes seen, the font folder and the programs started.
 * start() returns false when the launcher quits without showing its window and true when Form1
 * stays up and waits. Looping tests reset the folder and call newSession() before each start so
 * that no state carries between cases. ScoreboardMissingTest covers the road where `ball` is
 * absent and the empty window waits to be double-clicked or closed.
 */
#include "launcher_fixture.h"

#include <algorithm>

namespace launcher::test {
namespace {

using plat::forms::MessageIcon;

// The button captions expected on every message box checked below, compared against
// SeenBox::buttons.
const std::vector<std::string> kOk{ "确定" };

// The cases bound the test from both sides: 1023 x 768 and 1920 x 767 fail while 1024 x 768
// passes. So width and height are each checked against the 1024 x 768 the launcher switches to,
// and a screen passes only if neither is smaller.
TEST_F(LauncherTest, ScreenSizes)
{
    struct Case {
        int width, height;
        bool passes;
    };
    const std::vector<Case> cases{
        { 1024, 768, true },
        { 1920, 1080, true },
        { 1280, 1024, true },
        { 1024, 600, false },
        { 800, 600, false },
        { 1023, 768, false },
        { 1280, 720, false },
        { 1920, 767, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // Each case starts from a data folder holding only `ball`, so the previous case's
        // config.ini, date/ and mark cannot leak into this one.
        fs::remove_all(folder());
        fs::create_directory(folder());
        writeBytes(path("ball"), "stand-in");
        newSession();
        setScreen(c.width, c.height);
        // The collected boxes and starts are cleared by hand so that the checks below see only
        // this case's.
        seenBoxes.clear();
        started.clear();

        EXPECT_FALSE(start()) << "the launcher never waits with its window on either road";
        EXPECT_TRUE(session->windows().quitRequested());
        EXPECT_FALSE(form1().isLoaded());
        if (c.passes) {
            // For 1920 x 1080 this is "1920\r\n1080\r\n": the size from before the switch, each
            // value ending in CRLF.
            const std::string config = std::to_string(c.width) + "\r\n" + std::to_string(c.height) + "\r\n";
            EXPECT_TRUE(seenBoxes.empty());
            EXPECT_EQ(readBytes(path("config.ini")), config);
            EXPECT_EQ(display->changeRequests(), (std::vector<DisplaySize>{ { 1024, 768 } }));
            EXPECT_EQ(display->screenSize(), (DisplaySize{ 1024, 768 }));
            // configAtChanges records what config.ini held at each change request, which proves
            // the file was written before the switch was asked for.
            EXPECT_EQ(display->configAtChanges(), (std::vector<std::optional<std::string>>{ config }))
                << "config.ini holds the size from before the switch, and is written first";
            EXPECT_EQ(tree(), (std::vector<std::string>{ "ball", "config.ini", "date/", "display-switched" }))
                << "the switch is marked until the board puts the display back";
            EXPECT_EQ(started, (std::vector<fs::path>{ path("ball") }));
        } else {
            // A screen that is too small gets exactly one Stop box. The launcher then writes no
            // config, mark, date/ or font, makes no display request and starts nothing.
            ASSERT_EQ(seenBoxes.size(), 1u);
            EXPECT_EQ(seenBoxes[0].text, kTooSmallText);
            EXPECT_EQ(seenBoxes[0].title, kTooSmallTitle);
            EXPECT_EQ(seenBoxes[0].icon, MessageIcon::Stop);
            EXPECT_EQ(seenBoxes[0].buttons, kOk);
            EXPECT_EQ(tree(), (std::vector<std::string>{ "ball" })) << "nothing is written";
            EXPECT_TRUE(display->changeRequests().empty());
            EXPECT_EQ(display->screenSize(), (DisplaySize{ c.width, c.height }));
            EXPECT_TRUE(started.empty());
            EXPECT_TRUE(treeOf(fontFolder()).empty());
        }
    }
}

// On a large screen with the font shipped, the order is: register the font, broadcast the font
// change, then start `ball`. The window is never shown, yet its caption is still "Form1".
TEST_F(LauncherTest, NormalRoadRunsEveryStepInOrderAndNeverShowsTheWindow)
{
    setScreen(1920, 1080);
    writeBytes(path("ball"), "stand-in");
    writeBytes(path("DS-DIGIB.ttf"), "clock font bytes");
    // Adds a window that records font-change broadcasts into events; without it no "font change"
    // entry would appear.
    watchFontChanges();
    EXPECT_FALSE(start());
    EXPECT_EQ(events, (std::vector<std::string>{ "font registered", "font change 0 0", "started" }));
    EXPECT_EQ(readBytes(path("config.ini")), "1920\r\n1080\r\n");
    EXPECT_EQ(display->changeRequests(), (std::vector<DisplaySize>{ { 1024, 768 } }));
    EXPECT_EQ(readBytes(installedFont()), "clock font bytes");
    EXPECT_EQ(fontRegistrations, (std::vector<fs::path>{ installedFont() }));
    EXPECT_TRUE(fs::is_directory(path("date")));
    EXPECT_EQ(started, (std::vector<fs::path>{ path("ball") }));
    EXPECT_FALSE(form1().isLoaded());
    EXPECT_TRUE(session->windows().quitRequested());
    EXPECT_EQ(form1().caption(), "Form1");
}

// A board that holds the data folder, whoever started it (an earlier launcher, `ball` itself, a
// headless one): a launcher's own board could not run beside it, so the launcher leaves the
// display, config.ini and the mark as it finds them and starts nothing.
TEST_F(LauncherTest, ARunWhileABoardRunsLeavesEverythingAsItIs)
{
    setScreen(1920, 1080);
    writeBytes(path("ball"), "stand-in");
    EXPECT_FALSE(start());
    EXPECT_EQ(readBytes(path("config.ini")), "1920\r\n1080\r\n");
    // Holding the `ball` program lock makes the launcher see a board running over the data folder.
    plat::sys::SingleInstanceLock board = plat::sys::acquireProgramLock("ball");
    ASSERT_TRUE(board.acquired());
    const std::vector<std::string> afterFirst = tree();
    // A fresh session stands for a second launcher run over the same folder, left exactly as the
    // first run made it.
    newSession();
    EXPECT_FALSE(start());
    EXPECT_EQ(tree(), afterFirst);
    EXPECT_EQ(readBytes(path("config.ini")), "1920\r\n1080\r\n");
    EXPECT_EQ(display->changeRequests(), (std::vector<DisplaySize>{ { 1024, 768 } })) << "only the first run switched";
    EXPECT_EQ(started.size(), 1u);
    EXPECT_TRUE(session->windows().quitRequested());

    // A board started directly on the larger display: nothing recorded, nothing switched.
    fs::remove_all(folder());
    fs::create_directory(folder());
    writeBytes(path("ball"), "stand-in");
    board = plat::sys::acquireProgramLock("ball");
    ASSERT_TRUE(board.acquired());
    newSession();
    setScreen(1920, 1080);
    started.clear();
    EXPECT_FALSE(start());
    EXPECT_EQ(tree(), (std::vector<std::string>{ "ball", "ball.lock" }));
    EXPECT_TRUE(display->changeRequests().empty());
    EXPECT_TRUE(started.empty());
}

// Without the display-switched mark, an existing config.ini is treated as stale and rewritten with
// the current screen size. In the first case it goes from 1280 x 1024 to 1024 x 768, so a later
// exit restores 1024 x 768.
TEST_F(LauncherTest, AConfigLeftFromARunWhoseSwitchWasPutBackIsReplaced)
{
    struct Case {
        int width, height;
        const char* before;
        const char* after;
    };
    const std::vector<Case> cases{
        // The earlier run's board put the display back and the display was set by hand since:
        // the exit must not switch to 1280 x 1024 now.
        { 1024, 768, "1280\r\n1024\r\n", "1024\r\n768\r\n" },
        { 1024, 768, "1920\r\n1080\r\n", "1024\r\n768\r\n" },
        { 1280, 1024, "1920\r\n1080\r\n", "1280\r\n1024\r\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        writeBytes(path("ball"), "stand-in");
        writeBytes(path("config.ini"), c.before);
        // Removing the mark is what makes the old config count as already put back.
        fs::remove(path("display-switched"));
        newSession();
        setScreen(c.width, c.height);
        EXPECT_FALSE(start());
        EXPECT_EQ(readBytes(path("config.ini")), c.after);
    }
}

// The left-over third line is dropped: the file is written afresh rather than having its first two
// lines patched.
TEST_F(LauncherTest, AnOlderConfigIsReplacedWhole)
{
    setScreen(1280, 1024);
    writeBytes(path("ball"), "stand-in");
    writeBytes(path("config.ini"), "1920\r\n1080\r\nsomething left over from before\r\n");
    EXPECT_FALSE(start());
    EXPECT_EQ(readBytes(path("config.ini")), "1280\r\n1024\r\n");
}

// A failed config write raises no message and stops nothing: the display is still switched, the
// mark written and `ball` started.
TEST_F(LauncherTest, AConfigThatCannotBeWrittenIsSkipped)
{
    setScreen(1920, 1080);
    writeBytes(path("ball"), "stand-in");
    writeBytes(path("config.ini/in the way"), "x"); // a folder of that name cannot be replaced by a file
    EXPECT_FALSE(start());
    EXPECT_TRUE(seenBoxes.empty());
    EXPECT_TRUE(fs::is_directory(path("config.ini")));
    EXPECT_EQ(display->changeRequests(), (std::vector<DisplaySize>{ { 1024, 768 } })) << "switched all the same";
    EXPECT_EQ(tree(), (std::vector<std::string>{ "ball", "config.ini/", "config.ini/in the way", "date/", "display-switched" }));
    EXPECT_EQ(started, (std::vector<fs::path>{ path("ball") }));
}

// setRefuseChanges makes the recorded display reject the request. The request is still logged, but
// the size stays at 1280 x 1024 and no mark is written.
TEST_F(LauncherTest, ARefusedDisplayChangeIsNotLookedAt)
{
    setScreen(1280, 1024);
    display->recorded().setRefuseChanges(true);
    writeBytes(path("ball"), "stand-in");
    EXPECT_FALSE(start());
    EXPECT_TRUE(seenBoxes.empty());
    EXPECT_EQ(display->changeRequests(), (std::vector<DisplaySize>{ { 1024, 768 } }));
    EXPECT_EQ(display->screenSize(), (DisplaySize{ 1280, 1024 }));
    EXPECT_FALSE(fs::exists(path("display-switched"))) << "nothing was switched, nothing is to be put back";
    EXPECT_EQ(started, (std::vector<fs::path>{ path("ball") }));
}

TEST_F(LauncherTest, SecondCopyEndsSilently)
{
    // "main" is the launcher's own lock name; taking it first turns start() into the second copy.
    plat::sys::SingleInstanceLock first = plat::sys::acquireProgramLock("main");
    ASSERT_TRUE(first.acquired());
    setScreen(800, 600); // would bring up a message if the run got that far
    writeBytes(path("DS-DIGIB.ttf"), "clock font bytes");
    EXPECT_FALSE(start());
    EXPECT_TRUE(seenBoxes.empty());
    // Even the shipped font stays uninstalled and unbroadcast; the second copy stops before any
    // step.
    EXPECT_EQ(tree(), (std::vector<std::string>{ "DS-DIGIB.ttf" }));
    EXPECT_TRUE(display->changeRequests().empty());
    EXPECT_TRUE(treeOf(fontFolder()).empty());
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(session->windows().quitRequested());
    EXPECT_FALSE(form1().isLoaded());
}

// The lock file stays on disk after start; only destroying the program releases it, as the
// reacquire after reset shows.
TEST_F(LauncherTest, TheLockLiesInTheDataFolderAndIsFreedAtTheEnd)
{
    writeBytes(path("ball"), "stand-in");
    EXPECT_FALSE(start());
    EXPECT_EQ(plat::sys::programLockPath("main"), path("main.lock"));
    EXPECT_TRUE(fs::is_regular_file(path("main.lock")));
    program.reset();
    EXPECT_TRUE(plat::sys::acquireProgramLock("main").acquired());
}

// What ships is taken from the program folder only: a `ball` and a clock font in the data folder
// are never run nor installed, and no copy of the font is made when its family is known already.
TEST_F(LauncherTest, TheShippedFilesComeFromTheProgramFolderNeverTheDataFolder)
{
    // The program folder is a subfolder here, so a `ball` in the data folder and the shipped one
    // are different files.
    const fs::path programFolder = folder() / "program";
    writeBytes(programFolder / "ball", "the shipped scoreboard");
    writeBytes(path("ball"), "a program left in the data folder");
    writeBytes(path("DS-DIGIB.ttf"), "a font left in the data folder");
    LauncherServices own = services();
    own.programFolder = programFolder;
    program = std::make_unique<LauncherProgram>(std::move(own));
    EXPECT_FALSE(program->start());
    EXPECT_EQ(started, (std::vector<fs::path>{ programFolder / "ball" }));
    // Only the data folder holds a font in this first run, and it is ignored.
    EXPECT_TRUE(treeOf(fontFolder()).empty()) << "no font ships in the program folder";

    for (bool known : { false, true }) {
        SCOPED_TRACE(known ? "the font package is installed" : "the font is not known");
        fs::remove_all(fontFolder());
        writeBytes(programFolder / "DS-DIGIB.ttf", "the shipped font");
        newSession();
        LauncherServices withFont = services();
        withFont.programFolder = programFolder;
        // clockFontKnown reports whether the font family is already available; when it returns
        // true the shipped file is not copied.
        withFont.clockFontKnown = [known] { return known; };
        program = std::make_unique<LauncherProgram>(std::move(withFont));
        EXPECT_FALSE(program->start());
        EXPECT_EQ(treeOf(fontFolder()), known ? std::vector<std::string>{} : std::vector<std::string>{ "DS-DIGIB.ttf" });
    }
}

// Here the data folder doubles as the program folder under the default services, so
// path("DS-DIGIB.ttf") is the shipped font. A font already in the font folder is never overwritten
// and suppresses the registration and the broadcast. The last case shows that registration and
// broadcast still happen even when there was nothing to copy.
TEST_F(LauncherTest, ClockFont)
{
    struct Case {
        const char* name;
        bool shipped;             // DS-DIGIB.ttf in the program folder
        const char* installed;    // what the font folder holds already, if anything
        std::vector<std::string> fontFolderAfter;
        const char* installedBytes;
        bool registeredAndBroadcast;
    };
    const std::vector<Case> cases{
        { "missing from the font folder", true, nullptr, { "DS-DIGIB.ttf" }, "shipped font", true },
        { "present in the font folder", true, "older font", { "DS-DIGIB.ttf" }, "older font", false },
        { "present, nothing shipped", false, "older font", { "DS-DIGIB.ttf" }, "older font", false },
        // The copy fails and is skipped; the statements after it still run.
        { "not shipped", false, nullptr, {}, nullptr, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder());
        fs::create_directory(folder());
        fs::remove_all(fontFolder());
        writeBytes(path("ball"), "stand-in");
        if (c.shipped)
            writeBytes(path("DS-DIGIB.ttf"), "shipped font");
        if (c.installed)
            writeBytes(installedFont(), c.installed);
        newSession();
        events.clear();
        fontRegistrations.clear();
        // Listeners are re-added after newSession so that each case records its own events.
        watchFontChanges();

        EXPECT_FALSE(start());
        EXPECT_EQ(treeOf(fontFolder()), c.fontFolderAfter);
        if (c.installedBytes) {
            EXPECT_EQ(readBytes(installedFont()), c.installedBytes);
        }
        if (c.registeredAndBroadcast) {
            EXPECT_EQ(fontRegistrations, (std::vector<fs::path>{ installedFont() }));
            EXPECT_EQ(events, (std::vector<std::string>{ "font registered", "font change 0 0", "started" }));
        } else {
            EXPECT_TRUE(fontRegistrations.empty());
            EXPECT_EQ(events, (std::vector<std::string>{ "started" })) << "no copy, no registration, no broadcast";
        }
        // The shipped file is left in place: the font is copied, not moved.
        if (c.shipped) {
            EXPECT_EQ(readBytes(path("DS-DIGIB.ttf")), "shipped font");
        }
    }
}

// Two listener windows must yield two broadcasts, so the change is sent to each top-level window
// and not only to one.
TEST_F(LauncherTest, TheFontChangeReachesEveryTopLevelWindow)
{
    writeBytes(path("ball"), "stand-in");
    writeBytes(path("DS-DIGIB.ttf"), "shipped font");
    watchFontChanges();
    watchFontChanges();
    EXPECT_FALSE(start());
    EXPECT_EQ(std::count(events.begin(), events.end(), "font change 0 0"), 2);
}

// date/ is created when missing, and existing contents are kept. A plain file named date is left
// alone without an error, and `ball` still starts.
TEST_F(LauncherTest, DataFolder)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<std::string> treeAfter;
    };
    const std::vector<Case> cases{
        { "missing", [] {}, { "ball", "config.ini", "date/", "display-switched" } },
        { "a folder with files", [this] { writeBytes(path("date/config.db"), "allname=Cup\r\n"); },
            { "ball", "config.ini", "date/", "date/config.db", "display-switched" } },
        { "a file of that name", [this] { writeBytes(path("date"), "not a folder"); },
            { "ball", "config.ini", "date", "display-switched" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder());
        fs::create_directory(folder());
        writeBytes(path("ball"), "stand-in");
        c.arrange();
        newSession();
        started.clear();
        EXPECT_FALSE(start());
        EXPECT_EQ(tree(), c.treeAfter);
        EXPECT_EQ(started.size(), 1u);
    }
    // After the loop the last case's file still holds its bytes, so the launcher neither replaced
    // nor removed it.
    EXPECT_EQ(readBytes(path("date")), "not a folder");
}

// startResult = false makes launching `ball` fail. The launcher then asks for the original 1920 x
// 1080 back, deletes its mark, shows the box and keeps Form1 waiting, so start() returns true.
TEST_F(LauncherTest, AScoreboardThatWillNotStartIsToldAndTheDisplayGoesBack)
{
    setScreen(1920, 1080);
    startResult = false;
    writeBytes(path("ball"), "not a program");
    EXPECT_TRUE(start()) << "the window waits, as without the program";
    ASSERT_EQ(seenBoxes.size(), 1u);
    EXPECT_EQ(seenBoxes[0].text, kBallMissingText);
    EXPECT_EQ(seenBoxes[0].title, kBallMissingTitle);
    EXPECT_EQ(seenBoxes[0].icon, MessageIcon::Stop);
    EXPECT_EQ(seenBoxes[0].buttons, kOk);
    // changesSoFar snapshots the change requests at the moment the box appears, so the second
    // entry proves the restore came first.
    EXPECT_EQ(seenBoxes[0].changesSoFar, (std::vector<DisplaySize>{ { 1024, 768 }, { 1920, 1080 } }))
        << "the display is back before the box";
    EXPECT_EQ(display->screenSize(), (DisplaySize{ 1920, 1080 }));
    EXPECT_FALSE(fs::exists(path("display-switched"))) << "the display is back: nothing is left to put back";
    EXPECT_EQ(started.size(), 1u);
    EXPECT_TRUE(form1().visible());
    EXPECT_FALSE(session->windows().quitRequested());
}

// A run that finds the display still switched by an earlier one (its board killed) and whose own
// board cannot start leaves the display switched and the earlier switch marked, so that the next
// run still keeps the size to go back to.
TEST_F(LauncherTest, AScoreboardThatWillNotStartAfterAnUnrestoredSwitchKeepsItMarked)
{
    // The 1024 x 768 screen, the 1920 x 1080 config and the mark together describe a switch made
    // by an earlier run that was never put back. This run makes no switch of its own, so it has
    // nothing to restore and must keep both the config and the mark.
    setScreen(1024, 768);
    writeBytes(path("config.ini"), "1920\r\n1080\r\n");
    writeBytes(path("display-switched"), "");
    writeBytes(path("ball"), "not a program");
    startResult = false;
    EXPECT_TRUE(start());
    ASSERT_EQ(seenBoxes.size(), 1u);
    EXPECT_EQ(display->screenSize(), (DisplaySize{ 1024, 768 }));
    EXPECT_EQ(readBytes(path("config.ini")), "1920\r\n1080\r\n");
    EXPECT_TRUE(fs::is_regular_file(path("display-switched")));
}

// Without the scoreboard program the second message comes after all earlier steps, and the empty
// window then waits for a double click.
class ScoreboardMissingTest : public LauncherTest {
protected:
    // No `ball` is written, so every test in this fixture takes the missing-scoreboard road, with
    // the font shipped and a large screen.
    void SetUp() override
    {
        LauncherTest::SetUp();
        setScreen(1920, 1080);
        writeBytes(path("DS-DIGIB.ttf"), "shipped font");
    }

    // Returns the centre of Form1 on screen for clicks; a rect with left 100 and width 300 gives x
    // = 100 + 150 = 250.
    plat::gfx::Point formPoint()
    {
        plat::gfx::Rect r = plat::win::GetScreenRect(form1().hwnd());
        return { r.left + r.width() / 2, r.top + r.height() / 2 };
    }
};

TEST_F(ScoreboardMissingTest, TheMessageComesAfterEveryEarlierStep)
{
    watchFontChanges();
    EXPECT_TRUE(start());
    ASSERT_EQ(seenBoxes.size(), 1u);
    const SeenBox& box = seenBoxes[0];
    EXPECT_EQ(box.text, kBallMissingText);
    EXPECT_EQ(box.title, kBallMissingTitle);
    EXPECT_EQ(box.icon, MessageIcon::Stop);
    EXPECT_EQ(box.buttons, kOk);
    // The tree snapshot taken at the box has no display-switched mark, because the display was
    // already put back. config.ini still holds 1920 x 1080.
    EXPECT_EQ(box.tree, (std::vector<std::string>{ "DS-DIGIB.ttf", "config.ini", "date/" }));
    EXPECT_EQ(box.changesSoFar, (std::vector<DisplaySize>{ { 1024, 768 }, { 1920, 1080 } }))
        << "no board will put the display back: it is back before the box";
    EXPECT_EQ(box.fontFolder, (std::vector<std::string>{ "DS-DIGIB.ttf" }));
    // "message" comes after the font steps, so the box is the last step of the run.
    EXPECT_EQ(events, (std::vector<std::string>{ "font registered", "font change 0 0", "message" }));
    EXPECT_EQ(readBytes(path("config.ini")), "1920\r\n1080\r\n");
    EXPECT_TRUE(started.empty());
}

TEST_F(ScoreboardMissingTest, TheEmptyWindowStaysUntilDoubleClicked)
{
    ASSERT_TRUE(start());
    EXPECT_TRUE(form1().visible());
    EXPECT_EQ(form1().caption(), "Form1");
    session->settle();
    EXPECT_EQ(session->backend().title(), "Form1") << "the title the desktop shows";
    EXPECT_TRUE(form1().controls().empty());
    EXPECT_FALSE(session->windows().quitRequested());

    // A minute passes with no effect, so the window has no timeout.
    session->advance(60000);
    const plat::gfx::Point p = formPoint();
    // A click followed by a 1000 ms pause counts as a single click, and a single click leaves the
    // window open.
    session->click(p.x, p.y);
    session->advance(1000);
    EXPECT_TRUE(form1().visible()) << "a single click does not close it";
    EXPECT_FALSE(session->windows().quitRequested());

    // Two back-to-back clicks make a double click, which unloads Form1 and requests quit without a
    // further box.
    session->click(p.x, p.y);
    session->click(p.x, p.y);
    EXPECT_FALSE(form1().isLoaded());
    EXPECT_TRUE(session->windows().quitRequested());
    EXPECT_EQ(seenBoxes.size(), 1u);
}

TEST_F(ScoreboardMissingTest, ClosingTheWindowEndsTheLauncherToo)
{
    ASSERT_TRUE(start());
    // Closing Form1 directly also requests quit, just as a double click does.
    form1().close();
    EXPECT_FALSE(form1().isLoaded());
    EXPECT_TRUE(session->windows().quitRequested());
}

TEST_F(ScoreboardMissingTest, ASecondCopyEndsSilentlyWhileTheWindowWaits)
{
    ASSERT_TRUE(start());
    const std::vector<std::string> before = tree();
    // config.ini is removed so that any write by the second copy would show up.
    fs::remove(path("config.ini"));

    std::unique_ptr<LauncherProgram> second = std::make_unique<LauncherProgram>(services());
    EXPECT_FALSE(second->start());
    EXPECT_EQ(seenBoxes.size(), 1u) << "only the first copy's message";
    EXPECT_FALSE(fs::exists(path("config.ini"))) << "the second copy wrote nothing";
    // The two requests are the first copy's switch and its way back; the second copy adds none.
    EXPECT_EQ(display->changeRequests().size(), 2u) << "the first copy's switch and its way back";
    EXPECT_FALSE(second->form().isLoaded());
    second.reset();

    EXPECT_TRUE(form1().visible()) << "the first copy still waits";
    // The waiting first copy still holds the "main" lock after the second copy is destroyed.
    EXPECT_TRUE(plat::sys::acquireProgramLock("main").heldByAnother());
}

} // namespace
} // namespace launcher::test
