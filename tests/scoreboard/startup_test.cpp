/*
 * Tests the program's start through StartupTest's fixture: start() runs the load against a
 * headless window session and a program folder of the test's own, recording startup messages in
 * `messages` and font installs in `fontInstalls`. The tests follow the path from the
 * single-instance lock and the screen-size check, through writing the first-run settings files and
 * filling MatchState, to the start-up form f1. After 3000 ms of simulated time, or when f1 is
 * closed, f1 gives way to the main board loaded hidden behind it. Keys pressed meanwhile are held
 * and replayed on the board, and closing the board asks, saves config.db and quits.
 * StartupMessageBoxTest answers real message boxes through the backend's idle handler, and
 * BrokenLayoutStartTest spoils copied layout files to check the refusal box.
 */
#include "startup_fixture.h"
#include "resources_copy.h"

#include "platform/system/single_instance.h"
#include "scoreboard/option_file.h"
#include "scoreboard/program_sound.h"
#include "scoreboard/setup_dialogs.h"

#include "platform/forms/combo_box.h"
#include "platform/forms/image.h"
#include "platform/forms/message_box.h"
#include "platform/forms/message_box_button.h"
#include "platform/media/animated_gif.h"
#include "platform/window/api.h"
#include "platform/window/virtual_keys.h"
#include "tests/support/drawn_area.h"
#include "tests/support/renamed_control.h"
#include "tests/support/timed_sounds.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace scoreboard::test {
namespace {

// The scoreboard's load adds the music folder when it fills its music list.
const std::vector<std::string> kFirstRunTree{"binlist/", "binlist/篮球社团A队.ini", "binlist/篮球社团B队.ini", "date/",
    "date/config.db", "date/keyconfig.db", "date/system.db", "img/", "music/"};

TEST_F(StartupTest, FirstRunInAnEmptyFolder)
{
    ASSERT_TRUE(start());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(tree(), kFirstRunTree);
    // Files use CRLF line ends, and the team names are written as the bytes kTeamAGbk and
    // kTeamBGbk, not as the UTF-8 text MatchState holds.
    EXPECT_EQ(readBytes(path("date/config.db")),
        "allname=2026Mirelda\r\ndelalltime=720\r\njstime=300\r\nballname1=" + std::string(kTeamAGbk)
            + "\r\nballname2=" + std::string(kTeamBGbk) + "\r\n");
    EXPECT_EQ(readBytes(path("date/keyconfig.db")), "Aonkey=49\r\nAoutkey=112\r\nBonkey=50\r\nBoutkey=113\r\n");
    EXPECT_EQ(readBytes(path("date/system.db")),
        "sond10=False\r\nclosesoud=False\r\nballnumsound=True\r\nkeynum=True\r\ncommnum=True\r\n"
        "closemusic=False\r\nnumback=True\r\n");
    // The team list files are created empty.
    EXPECT_EQ(readBytes(path("binlist/篮球社团A队.ini")), "");
    EXPECT_EQ(readBytes(path("binlist/篮球社团B队.ini")), "");
}

TEST_F(StartupTest, LoadFillsTheMatchStateAndLoadsTheScoreboardHidden)
{
    ASSERT_TRUE(start());
    const MatchState& s = user();
    EXPECT_EQ(s.matchTitle, "2026Mirelda");
    EXPECT_EQ(s.teamNameA, "篮球社团A队");
    EXPECT_EQ(s.keyAddA, 49);
    EXPECT_EQ(s.keySubB, 113);
    EXPECT_EQ(s.screenWidth, 1024);
    EXPECT_EQ(s.screenHeight, 768);
    EXPECT_EQ(s.logoPath, (folder() / "img" / "logo.png").string());
    EXPECT_FALSE(s.contactLine1.empty());
    EXPECT_FALSE(s.contactLine2.empty());
    // The scoreboard's load started a fresh match, and the option file set the switches.
    EXPECT_EQ(s.clockSeconds, 720);
    EXPECT_EQ(s.periodNumber, 1);
    EXPECT_EQ(s.keyStartPause, 13);
    EXPECT_EQ(s.clockTenths, 10);
    std::string bits;
    // Reads the eight option switches in position order, so the first character is position 0 and
    // "00111011" has positions 2, 3, 4, 6 and 7 on.
    for (size_t position = 0; position < 8; ++position)
        bits += optionSwitch(user(), position) ? '1' : '0';
    EXPECT_EQ(bits, "00111011");

    EXPECT_TRUE(f1().visible());
    EXPECT_EQ(f1().caption(), "Ostrevan");
    EXPECT_EQ(f1().array<plat::forms::Label>("Lab1")[0].caption(), s.contactLine1);
    EXPECT_EQ(f1().array<plat::forms::Label>("Lab1")[1].caption(), s.contactLine2);
    EXPECT_TRUE(mainForm().isLoaded());
    EXPECT_FALSE(mainForm().visible());
}

TEST_F(StartupTest, ScoreboardIsShownThreeSecondsLater)
{
    ASSERT_TRUE(start());
    // 2999 ms is one short of the hand-over; at exactly 3000 ms the board shows and f1 is
    // unloaded, not merely hidden.
    session->advance(2999);
    EXPECT_TRUE(f1().visible());
    EXPECT_FALSE(mainForm().visible());
    session->advance(1);
    EXPECT_TRUE(mainForm().visible());
    EXPECT_FALSE(f1().isLoaded());
    // A further 10000 ms checks that no later timer hides the board or ends the program.
    session->advance(10000);
    EXPECT_TRUE(mainForm().visible());
    EXPECT_FALSE(session->windows().quitRequested());
    EXPECT_EQ(session->backend().title(), "Ostrevan") << "the desktop shows the board's caption from its layout";
}

TEST_F(StartupTest, TheStartUpScreenShowsACourtAndABouncingBall)
{
    ASSERT_TRUE(start());
    const auto& court = f1().get<plat::forms::Image>("Image1");
    EXPECT_EQ(court.currentPicture().width(), 450);
    EXPECT_EQ(court.currentPicture().height(), 240);
    auto& ball = f1().get<plat::media::AnimatedGif>("AniGIF1");
    EXPECT_EQ(ball.frameCount(), 16);
    EXPECT_TRUE(ball.running());
    const int first = ball.currentFrame();
    // Advancing by the current frame's own delay is enough to move the GIF on to another frame.
    session->advance(ball.frameDelay(first));
    EXPECT_NE(ball.currentFrame(), first);
}

TEST_F(StartupTest, ScreenSizes)
{
    struct Case {
        int width, height;
        bool runs;
        std::vector<ShownMessage> messages;
    };
    // Both dimensions matter: 1280 x 720 is refused like 800 x 600 despite its width, exactly 1024
    // x 768 runs silently, and 1280 x 1024 runs after an Information box.
    const std::vector<Case> cases{
        {1280, 720, false, {{"分辨率过底,程序无法正常运行建议1024 X 768最佳!", "系统提示", StartupMessageIcon::Stop}}},
        {800, 600, false, {{"分辨率过底,程序无法正常运行建议1024 X 768最佳!", "系统提示", StartupMessageIcon::Stop}}},
        {1024, 768, true, {}},
        {1280, 1024, true, {{"建议分辨率设为：1024 X 768 最佳!", "系统提示", StartupMessageIcon::Information}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        freshRun(c.width, c.height);
        // Cleared after freshRun so that only the boxes of this start are compared.
        messages.clear();

        EXPECT_EQ(start(), c.runs);
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(session->windows().quitRequested(), !c.runs);
        EXPECT_EQ(f1().visible(), c.runs);
        EXPECT_EQ(mainForm().isLoaded(), c.runs);
        if (c.runs) {
            EXPECT_EQ(tree(), kFirstRunTree);
        } else {
            // A refused start writes nothing, not even the first-run files, and never loads f1.
            EXPECT_TRUE(tree().empty()) << "nothing is written";
            EXPECT_FALSE(f1().isLoaded());
        }
        // The measured size is stored even when the start is refused.
        EXPECT_EQ(user().screenWidth, c.width);
        EXPECT_EQ(user().screenHeight, c.height);
    }
}

TEST_F(StartupTest, AnUnknownDisplaySizeFallsBackToTheWindowSystemScreen)
{
    // With no display-mode source, the size comes from the window system's screen, which the
    // session gives as 1024 x 768, so no box shows.
    plat::sys::installDisplayModes(nullptr);
    ASSERT_TRUE(start());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(user().screenWidth, 1024);
    EXPECT_EQ(user().screenHeight, 768);
}

TEST_F(StartupTest, SecondInstanceEndsSilently)
{
    // Holding the "ball" lock first makes start() find it taken.
    plat::sys::SingleInstanceLock first = plat::sys::acquireProgramLock("ball");
    ASSERT_TRUE(first.acquired());
    setScreen(1280, 1024); // would show a message if the load got that far
    EXPECT_FALSE(start());
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(tree().empty());
    EXPECT_TRUE(session->windows().quitRequested());
    EXPECT_FALSE(f1().isLoaded());
    EXPECT_FALSE(mainForm().isLoaded());
    // No font install either, so the lock is checked before any other start-up work.
    EXPECT_TRUE(fontInstalls.empty());
}

TEST_F(StartupTest, TheRunningProgramKeepsOthersOut)
{
    ASSERT_TRUE(start());
    // The program keeps its lock after start, so a fresh acquire reports another holder.
    EXPECT_TRUE(plat::sys::acquireProgramLock("ball").heldByAnother());
    EXPECT_EQ(tree(), kFirstRunTree) << "the lock lies outside the program folder";
}

TEST_F(StartupTest, OptionFileWinsOverTheSettingsFiles)
{
    // Switch keys placed in the settings files do not stick: sond10 ends false and numback true
    // whatever the files say, while allname from config.db is kept.
    writeBytes(path("date/config.db"), "sond10=True\r\nnumback=False\r\nallname=Cup\r\n");
    writeBytes(path("date/system.db"), "sond10=False\r\n");
    ASSERT_TRUE(start());
    EXPECT_EQ(user().matchTitle, "Cup");
    EXPECT_FALSE(user().optTenSecondBeep);
    EXPECT_TRUE(user().optScoreBacklight);
}

TEST_F(StartupTest, ClockFontIsInstalledWhenMissingAndTheWindowsHearOfIt)
{
    // The listener lives until the session goes, also when an assertion ends the test early: what
    // it hears is kept as long as it lives.
    auto heard = std::make_shared<std::vector<plat::win::UINT>>();
    // A top-level window that records every message it receives, so the font-change broadcast can
    // be counted.
    session->windows().create("Listener", 0, {0, 0, 10, 10}, false, plat::win::makeWndProc(
        [heard](plat::win::HWND h, plat::win::UINT msg, plat::win::WPARAM w, plat::win::LPARAM l) {
            heard->push_back(msg);
            return plat::win::DefWindowProc(h, msg, w, l);
        }));
    // A font file in the program folder with no copy under dataHome()/fonts gives exactly one
    // install and one WM_FONTCHANGE.
    writeBytes(path("DS-DIGIB.ttf"), "font");
    ASSERT_TRUE(start());
    EXPECT_EQ(fontInstalls, (std::vector<std::filesystem::path>{path("DS-DIGIB.ttf")}));
    EXPECT_EQ(std::count(heard->begin(), heard->end(), plat::win::WM_FONTCHANGE), 1);
}

TEST_F(StartupTest, InstalledClockFontIsLeftAlone)
{
    writeBytes(path("DS-DIGIB.ttf"), "font");
    // With a copy already under dataHome()/fonts, nothing is installed.
    writeBytes(dataHome() / "fonts" / "DS-DIGIB.ttf", "font");
    ASSERT_TRUE(start());
    EXPECT_TRUE(fontInstalls.empty());
}

TEST_F(StartupTest, ClosingTheStartupScreenEarlyShowsTheScoreboardAtOnce)
{
    ASSERT_TRUE(start());
    session->advance(1000);
    // Closed at 1000 ms; settle() runs the queued window work, so the board shows without waiting
    // for the 3000 ms timer.
    f1().close();
    session->settle();
    EXPECT_FALSE(f1().isLoaded());
    EXPECT_TRUE(mainForm().visible());
    // The 5000 ms that follow check that the timer still pending neither hides the board nor
    // quits.
    session->advance(5000);
    EXPECT_TRUE(mainForm().visible());
    EXPECT_FALSE(session->windows().quitRequested());
}

// The operator who presses the score keys, the attack signal and the start key while the
// start-up screen still shows: nothing acts before the board is up, then all of it, in order.
TEST_F(StartupTest, KeysPressedOnTheStartUpScreenActOnTheBoardOnceItShows)
{
    test_support::TimedSounds played;
    setProgramSoundListener([&](std::string_view name) { played.sounds.push_back({session->nowMs(), std::string(name)}); });
    ASSERT_TRUE(start());
    const int64_t t0 = session->nowMs();
    session->advance(500);
    // Sent at 500 ms: 1, 2 twice, F1, F5 and Enter, all while f1 has the screen.
    for (int vk : {int('1'), int('2'), int('2'), int(plat::win::VK_F1), int(plat::win::VK_F5), int(plat::win::VK_RETURN)})
        session->key(vk);
    // 500 + 2499 = 2999 ms after t0, one short of the hand-over, so nothing has acted yet.
    session->advance(2499);
    EXPECT_FALSE(mainForm().visible());
    EXPECT_EQ(user().scoreA, 0);
    EXPECT_EQ(user().scoreB, 0);
    EXPECT_TRUE(played.sounds.empty());

    // At 3000 ms the held keys replay in order: 1 then F1 leaves A at 0, two presses of 2 give B
    // 2, and F5 sounds at t0 + 3000.
    session->advance(1);
    EXPECT_TRUE(mainForm().visible());
    EXPECT_EQ(user().scoreA, 0) << "1 then F1: one point added, then taken off";
    EXPECT_EQ(user().scoreB, 2);
    EXPECT_EQ(played.soundTimes("sound\\nbai.wav"), std::vector<int64_t>{t0 + 3000}) << "the attack signal F5";
    session->advance(2000);
    // The clock started at 720 and lost two seconds in 2000 ms.
    EXPECT_EQ(user().clockSeconds, 718) << "the start key started the clock when the board came up";
    setProgramSoundListener({});

    // Keys typed once the board is up go straight to it, after the held ones.
    session->key('1');
    EXPECT_EQ(user().scoreA, 1);
}

TEST_F(StartupTest, KeysPressedBeforeTheStartUpScreenWasClosedReachTheBoardItShows)
{
    ASSERT_TRUE(start());
    session->advance(1000);
    session->key('2');
    f1().close();
    session->settle();
    EXPECT_TRUE(mainForm().visible());
    EXPECT_EQ(user().scoreB, 1);
}

// The window manager's close request is the exit command: refused while the clock runs, then
// asked; OK closes the board, saves the settings and ends the program.
TEST_F(StartupTest, ClosingTheScoreboardSavesTheSettingsAndEndsTheProgram)
{
    ASSERT_TRUE(start());
    session->advance(3000);
    // A title containing '=' is written raw after the first '=' and read back whole, as the
    // restart test shows.
    user().matchTitle = "Final=1";
    user().refereeCount = 2;
    std::vector<std::string> asked;
    int answer = plat::forms::vbCancel;
    // The handler answers each box that is up with `answer` and records "title: text"; returning
    // false when no box is up lets the session settle.
    session->backend().setIdleHandler([&] {
        plat::forms::MessageBoxForm* box = plat::forms::MessageBoxForm::current();
        if (!box)
            return false;
        asked.push_back(box->title() + ": " + box->text());
        box->choose(answer);
        return true;
    });
    // Enter starts the clock, so this close is refused with a notice and no question; the next
    // Enter pauses it again.
    session->key(plat::win::VK_RETURN);
    mainForm().close();
    session->settle();
    EXPECT_TRUE(mainForm().isLoaded()) << "refused while the clock runs";
    EXPECT_EQ(user().noticeText, "正在计时中...程序无法退出!");
    EXPECT_TRUE(asked.empty());
    session->key(plat::win::VK_RETURN);
    mainForm().close();
    session->settle();
    EXPECT_EQ(asked, (std::vector<std::string>{"提示: 是否真的要退出?"}));
    EXPECT_TRUE(mainForm().isLoaded()) << "Cancel keeps the board";
    EXPECT_FALSE(session->windows().quitRequested());
    // The handler stays set during this close because the question is asked and answered inside
    // it.
    answer = plat::forms::vbOK;
    mainForm().close();
    session->backend().setIdleHandler(nullptr);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_FALSE(mainForm().isLoaded());
    EXPECT_TRUE(session->windows().quitRequested());
    // The saved config.db keeps the first-run keys, writes the edited title as is, and adds the
    // three referee names and zainum=2.
    EXPECT_EQ(readBytes(path("date/config.db")),
        "allname=Final=1\r\ndelalltime=720\r\njstime=300\r\nballname1=" + std::string(kTeamAGbk)
            + "\r\nballname2=" + std::string(kTeamBGbk) + "\r\nzainame1=\r\nzainame2=\r\nzainame3=\r\nzainum=2\r\n");
}

TEST_F(StartupTest, ARestartKeepsWhatTheLastRunSaved)
{
    ASSERT_TRUE(start());
    session->advance(3000);
    user().matchTitle = "Final=1";
    // The program's own close (the exit command's end, once answered).
    mainForm().unload();
    program.reset();
    session.reset();
    session = std::make_unique<plat::backend::HeadlessSession>();
    user() = MatchState{};
    dates.set({2027, 1, 1, 0, 0, 0});
    ASSERT_TRUE(start());
    EXPECT_EQ(user().matchTitle, "Final=1");
}

} // namespace
} // namespace scoreboard::test

namespace scoreboard::test {
namespace {

// The message boxes of a real run, answered with OK once they are up.
class StartupMessageBoxTest : public StartupTest {
protected:
    // Each box as it was while up: its text, title, icon and button captions, and where it was
    // drawn.
    struct SeenBox {
        std::string text, title;
        plat::forms::MessageIcon icon;
        std::vector<std::string> buttons;
        plat::gfx::Size screen;    // the screen the box was drawn on
        plat::gfx::Rect drawnArea; // where anything was drawn on it
        plat::gfx::Rect window;    // the box's own window
    };

    void answerBoxes()
    {
        // Runs when the session goes idle: it records the box that is up and chooses OK, or
        // returns false when none is up, which ends the idle wait.
        session->backend().setIdleHandler([this] {
            plat::forms::MessageBoxForm* box = plat::forms::MessageBoxForm::current();
            if (!box)
                return false;
            const auto& windows = session->windows();
            // drawnArea is the bounding rectangle of everything drawn on the whole screen;
            // comparing it with the box's window shows nothing else was painted.
            SeenBox seen{box->text(), box->title(), box->icon(), {}, windows.screenSize(), test_support::drawnArea(windows.screen()),
                plat::win::GetScreenRect(box->hwnd())};
            for (plat::forms::MessageBoxButton* button : box->buttons())
                seen.buttons.push_back(button->caption());
            seenBoxes.push_back(seen);
            box->choose(plat::forms::vbOK);
            return true;
        });
    }

    void TearDown() override
    {
        // A test may already have reset the session, so the handler is only cleared when one
        // exists.
        if (session)
            session->backend().setIdleHandler(nullptr);
        StartupTest::TearDown();
    }

    bool startWithSystemBoxes()
    {
        // Only the message service is swapped for the system one, so real MessageBoxForm windows
        // appear while the other services stay the fixture's.
        StartupServices s = services();
        s.message = systemStartupServices().message;
        program = std::make_unique<BallProgram>(s);
        return program->start();
    }

    std::vector<SeenBox> seenBoxes;
};

TEST_F(StartupMessageBoxTest, TooSmallScreenShowsTheStopBoxAndEnds)
{
    setScreen(1280, 720);
    answerBoxes();
    EXPECT_FALSE(startWithSystemBoxes());
    ASSERT_EQ(seenBoxes.size(), 1u);
    EXPECT_EQ(seenBoxes[0].text, "分辨率过底,程序无法正常运行建议1024 X 768最佳!");
    EXPECT_EQ(seenBoxes[0].title, "系统提示");
    EXPECT_EQ(seenBoxes[0].icon, plat::forms::MessageIcon::Stop);
    // One OK button, captioned 确定; after start() returns no box is left current.
    EXPECT_EQ(seenBoxes[0].buttons, (std::vector<std::string>{"确定"}));
    EXPECT_TRUE(tree().empty());
    EXPECT_EQ(plat::forms::MessageBoxForm::current(), nullptr);
}

// Before the board, a box is drawn on a screen of the display's own size, centred, and nothing
// else is on it; the board then has its 1024 x 768 screen.
TEST_F(StartupMessageBoxTest, TheBoxesAreDrawnAtTheDisplaysOwnSize)
{
    struct Case {
        int width, height;
        bool runs;
    };
    const std::vector<Case> cases{{640, 480, false}, {800, 600, false}, {1280, 720, false}, {1280, 1024, true}, {1920, 1080, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // Each size starts a fresh run, and the handler is set again because it is cleared at the
        // end of each case.
        freshRun(c.width, c.height);
        seenBoxes.clear();
        answerBoxes();
        EXPECT_EQ(startWithSystemBoxes(), c.runs);
        ASSERT_EQ(seenBoxes.size(), 1u);
        const SeenBox& box = seenBoxes[0];
        EXPECT_EQ(box.screen, (plat::gfx::Size{c.width, c.height}));
        ASSERT_FALSE(box.drawnArea.isEmpty());
        EXPECT_EQ(box.drawnArea, box.window) << "the box alone, at its own size";
        // A tolerance of 1 allows for an odd difference between the screen and box sizes when
        // centring.
        EXPECT_NEAR(box.drawnArea.left, c.width - box.drawnArea.right, 1) << "centred across";
        EXPECT_NEAR(box.drawnArea.top, c.height - box.drawnArea.bottom, 1) << "centred down";
        if (c.runs) {
            // Once the board runs, the screen switches from the display's size to the board's 1024
            // x 768.
            EXPECT_EQ(session->windows().screenSize(), (plat::gfx::Size{1024, 768})) << "the board's own screen";
            EXPECT_EQ(plat::win::GetScreenRect(mainForm().hwnd()).width(), 1024);
        }
        session->backend().setIdleHandler(nullptr);
    }
}

TEST_F(StartupMessageBoxTest, LargerScreenShowsTheInformationBoxAndStarts)
{
    setScreen(1280, 1024);
    answerBoxes();
    EXPECT_TRUE(startWithSystemBoxes());
    ASSERT_EQ(seenBoxes.size(), 1u);
    EXPECT_EQ(seenBoxes[0].text, "建议分辨率设为：1024 X 768 最佳!");
    EXPECT_EQ(seenBoxes[0].title, "系统提示");
    EXPECT_EQ(seenBoxes[0].icon, plat::forms::MessageIcon::Information);
    EXPECT_EQ(seenBoxes[0].buttons, (std::vector<std::string>{"确定"}));
    EXPECT_EQ(tree(), kFirstRunTree);
    EXPECT_TRUE(f1().visible());
}


// The shipped layouts in a folder of the test's own, one of them spoilt as `spoil` says.
class BrokenLayoutStartTest : public StartupMessageBoxTest {
protected:
    void SetUp() override
    {
        StartupMessageBoxTest::SetUp();
        // Layouts are spoilt in a copy under dataHome(), never in the shipped folder; the copy is
        // dropped in TearDown before the base fixture's teardown.
        m_resources.emplace(dataHome() / "resources");
    }
    void TearDown() override
    {
        m_resources.reset();
        StartupMessageBoxTest::TearDown();
    }
    std::filesystem::path layout(const char* form) const { return m_resources->folder() / "forms" / (std::string(form) + ".json"); }

private:
    std::optional<ResourcesCopy> m_resources;
};

// The layout's control `name` under another name.
std::function<void(const std::filesystem::path&)> renaming(const std::string& name)
{
    // Renames the control `name` in the given layout file, so a binding that looks it up fails.
    return [name](const std::filesystem::path& file) { test_support::renameControl(file, name); };
}

// A binding of m3's code in a dialog library the board does not know: its list of team A.
void bindTeamAList(const plat::forms::Form& form) { form.get<plat::forms::ComboBox>("Combo1"); }

TEST_F(BrokenLayoutStartTest, ALayoutThatCannotBeReadEndsTheProgramWithABoxNamingTheFile)
{
    // A binding for m3 that looks up Combo1, so renaming Combo1 makes loading m3 fail.
    setSetupDialogBindings({ { "m3", { &bindTeamAList } } });
    struct Case {
        const char* form;
        std::function<void(const std::filesystem::path&)> spoil;
        // Empty for files cut short, not JSON or removed, where only the fixed prefix of the text
        // is checked.
        const char* problem; // what the box says is wrong, or nothing to check
    };
    const Case cases[] = {
        {"m3", [](const std::filesystem::path& file) { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); }, ""},
        {"main", [](const std::filesystem::path& file) { std::ofstream(file, std::ios::trunc) << "not a layout"; }, ""},
        {"m6", [](const std::filesystem::path& file) { std::filesystem::remove(file); }, ""},
        // Layouts that read, without a control the code binds: a dialog's, and the board's own.
        {"m3", renaming("Combo1"), "form m3 has no control \"Combo1\""},
        {"main", renaming("balltime"), "form main has no control \"balltime\""},
    };
    for (const Case& c : cases) {
        // The bytes are kept so the file can be restored after the case, and each case starts from
        // intact layouts.
        const std::string kept = readBytes(layout(c.form));
        c.spoil(layout(c.form));
        seenBoxes.clear();
        answerBoxes();
        EXPECT_FALSE(startWithSystemBoxes()) << c.form;
        ASSERT_EQ(seenBoxes.size(), 1u) << c.form;
        // rfind with position 0 is a prefix test: the text must begin with the fixed line, the
        // layout's path and a newline.
        EXPECT_EQ(seenBoxes[0].text.rfind("窗体布局文件无法读取,程序无法运行!\n" + layout(c.form).string() + "\n", 0), 0u) << seenBoxes[0].text;
        EXPECT_NE(seenBoxes[0].text.find(c.problem), std::string::npos) << seenBoxes[0].text;
        // A refused start reports status 1.
        EXPECT_EQ(program->refusedStartStatus(), 1) << c.form;
        EXPECT_EQ(seenBoxes[0].title, "系统提示");
        EXPECT_EQ(seenBoxes[0].icon, plat::forms::MessageIcon::Stop);
        EXPECT_TRUE(tree().empty()) << c.form << ": nothing is written";
        EXPECT_FALSE(f1().isLoaded());
        // The program is dropped before the file is restored, so the next start loads a new
        // program.
        program.reset();
        writeBytes(layout(c.form), kept);
    }
    // Bindings are cleared so that later tests do not see the m3 binding.
    setSetupDialogBindings({});
}

} // namespace
} // namespace scoreboard::test
