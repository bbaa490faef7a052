/*
 * Checks the pure text helpers first, then the display routines. The routines are checked with no
 * board set, and then on a board loaded by the BoardTest fixture. All of them read the shared
 * MatchState returned by user(). With a board, the tests look at what the routines wrote into the
 * named controls of the main form: captions, colours, visibility and pictures. Indexed names such
 * as ballname(i) address arrays of controls. Each array spreads one value over two labels, or
 * holds one entry per slot.
 */
#include "board_fixture.h"

#include "scoreboard/board_form.h"
#include "scoreboard/display_routines.h"

#include "controls/core/qel_command.h"
#include "controls/core/qel_label.h"
#include "platform/forms/label.h"
#include "platform/media/alpha_image.h"
#include "tests/support/test_environment.h"

#include <array>

namespace scoreboard::test {
namespace {

using qel::qelLabel;
using plat::forms::Label;

// These are the colours ResetClockDisplay must give the clock: kRed at nine seconds and below,
// kGreen above. They are compared with the raw value ForeColor returns.
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kGreen = 0x00FF00;

TEST(ClockTextTest, MinutesAndSecondsTwoDigitsAtLeast)
{
    // 65 seconds becomes 1 minute 5 seconds, so "01:05". Minutes are padded to two digits but
    // never cut, so 6000 gives "100:00". A negative count puts the sign before the padded
    // magnitude, so -65 gives "-01:05".
    const std::vector<std::pair<int32_t, std::string>> cases{
        {0, "00:00"}, {59, "00:59"}, {65, "01:05"}, {720, "12:00"}, {5999, "99:59"}, {6000, "100:00"}, {-65, "-01:05"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(clockText(seconds), text) << seconds;
}

TEST(PeriodPointTextTest, TwoDigitsBelowTenAndNegativesWithTheirSign)
{
    // Zero to nine get a leading zero. Negatives are not padded, so -3 stays "-3" rather than
    // "-03".
    const std::vector<std::pair<int32_t, std::string>> cases{
        {0, "00"}, {5, "05"}, {9, "09"}, {10, "10"}, {123, "123"}, {-3, "-3"}, {-12, "-12"}};
    for (const auto& [points, text] : cases)
        EXPECT_EQ(periodPointText(points), text) << points;
}

TEST(TextWidthUnitsTest, DoubleByteCharactersCountTwice)
{
    EXPECT_EQ(TextWidthUnits(""), 0);
    // "a" and "b" count one each and each of the two CJK characters counts two: 1+1+2+2 = 6. The
    // last case has five double-byte characters and one letter: 5×2+1 = 11.
    EXPECT_EQ(TextWidthUnits("ab篮球"), 6);
    EXPECT_EQ(TextWidthUnits("2026Mirelda"), 11);
    EXPECT_EQ(TextWidthUnits("篮球社团A队"), 11);
}

TEST(DisplayRoutinesWithoutBoardTest, OnlyComputeTheirTexts)
{
    user() = MatchState{};
    // With no board set, the routines still return their texts and update the match state. The
    // calls after ShowClockTenths pass only by returning without touching any form.
    setBoard(nullptr, nullptr);
    user().clockTenths = 7;
    EXPECT_EQ(ShowClock(65), "01:05");
    // ShowClockTenths joins its seconds argument with the tenths held in the match state, so 8 and
    // 7 give "8.7".
    EXPECT_EQ(ShowClockTenths(8), "8.7");
    user().clockSeconds = 30;
    // With 30 seconds left, which is below a minute, the reset sets the tenths to 1, as in the
    // cases run on a loaded board.
    ResetClockDisplay();
    EXPECT_EQ(user().clockTenths, 1);
    ShowScores();
    ShowReferees();
    LoadLogo();
}

using DisplayRoutinesTest = BoardTest;

TEST_F(DisplayRoutinesTest, ShowClockWritesTheClock)
{
    loadBoard();
    EXPECT_EQ(ShowClock(65), "01:05");
    EXPECT_EQ(control<qelLabel>("balltime").Caption(), "01:05");
    user().clockTenths = 9;
    EXPECT_EQ(ShowClockTenths(59), "59.9");
    EXPECT_EQ(control<qelLabel>("balltime").Caption(), "59.9");
}

TEST_F(DisplayRoutinesTest, ResetClockDisplayInEitherFormAndColour)
{
    loadBoard();
    struct Case {
        int32_t seconds;
        std::string text;
        uint32_t color;
        int16_t tenthsAfter;
    };
    // At 60 seconds and above the clock shows minutes and seconds, and the tenths are reset to 10.
    // Below 60 it shows seconds with a tenth digit of 0, and the tenths go to 1. At 9 and below
    // the colour turns from green to red, negatives included.
    const std::vector<Case> cases{
        {720, "12:00", kGreen, 10}, {60, "01:00", kGreen, 10}, {59, "59.0", kGreen, 1}, {10, "10.0", kGreen, 1},
        {9, "9.0", kRed, 1}, {0, "0.0", kRed, 1}, {-5, "-5.0", kRed, 1}};
    for (const Case& c : cases) {
        user().clockSeconds = c.seconds;
        // Each case starts from tenths 10, so the value after the reset comes only from
        // ResetClockDisplay.
        user().clockTenths = 10;
        ResetClockDisplay();
        EXPECT_EQ(control<qelLabel>("balltime").Caption(), c.text) << c.seconds;
        EXPECT_EQ(control<qelLabel>("balltime").ForeColor(), c.color) << c.seconds;
        EXPECT_EQ(user().clockTenths, c.tenthsAfter) << c.seconds;
    }
}

TEST_F(DisplayRoutinesTest, TitleNamesScoresAndPeriodGoToBothOfTheirLabels)
{
    loadBoard();
    MatchState& s = user();
    s.matchTitle = "市运会&决赛";
    s.teamNameA = "红队";
    s.teamNameB = "蓝队";
    s.scoreA = 98;
    s.scoreB = 105;
    s.periodNumber = 3;
    ShowMatchTitle();
    ShowTeamNames();
    ShowScores();
    ShowPeriod();
    // Each value goes to two labels: the title to titxt 0 and 1, team A's name and score to
    // indices 0 and 2, team B's to 1 and 3. The "&" is shown literally. The period goes to the
    // single plain Label ballmakenum.
    EXPECT_EQ(control<qelLabel>("titxt", 0).Caption(), "市运会&决赛");
    EXPECT_EQ(control<qelLabel>("titxt", 1).Caption(), "市运会&决赛");
    EXPECT_EQ(control<qelLabel>("ballname", 0).Caption(), "红队");
    EXPECT_EQ(control<qelLabel>("ballname", 2).Caption(), "红队");
    EXPECT_EQ(control<qelLabel>("ballname", 1).Caption(), "蓝队");
    EXPECT_EQ(control<qelLabel>("ballname", 3).Caption(), "蓝队");
    EXPECT_EQ(control<qelLabel>("ballnumber", 0).Caption(), "98");
    EXPECT_EQ(control<qelLabel>("ballnumber", 2).Caption(), "98");
    EXPECT_EQ(control<qelLabel>("ballnumber", 1).Caption(), "105");
    EXPECT_EQ(control<qelLabel>("ballnumber", 3).Caption(), "105");
    EXPECT_EQ(control<Label>("ballmakenum").caption(), "3");
}

TEST_F(DisplayRoutinesTest, PeriodTableWithTwoDigitEntriesTotalsAndANegativeEntry)
{
    loadBoard();
    MatchState& s = user();
    s.periodPoints = {5, 12, 0, 0, 3, 7, 10, -3};
    s.scoreA = 17;
    s.scoreB = 17;
    ShowPeriodTable();
    // balldatenum holds the eight period entries in order, then the two totals taken from scoreA
    // and scoreB. Each is formatted as periodPointText formats it.
    const std::vector<std::string> expected{"05", "12", "00", "00", "03", "07", "10", "-3", "17", "17"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(control<qelLabel>("balldatenum", i).Caption(), expected[size_t(i)]) << i;
}

TEST_F(DisplayRoutinesTest, RefereesByTheirCount)
{
    loadBoard();
    struct Case {
        int16_t count;
        std::string name1, name2, name3;
        std::array<std::string, 3> shown; // "" for a hidden label
    };
    // Each shown label gets a prefix and its referee's name, and an empty name hides its label.
    // Count 1 puts name1 in the middle label, count 2 fills the first two, and count 3 fills all
    // three. Counts 0 and 4 expect the layouts listed.
    const std::vector<Case> cases{
        {1, "A", "B", "C", {"", "主裁判:A", ""}},
        {1, "", "B", "C", {"", "", ""}},
        {2, "A", "B", "C", {"副裁判:A", "主裁判:B", ""}},
        {3, "A", "B", "C", {"副裁判:A", "主裁判:B", "副裁判:C"}},
        {3, "A", "", "C", {"副裁判:A", "", "副裁判:C"}},
        {3, "", "B", "C", {"", "主裁判:B", "副裁判:C"}},
        {0, "A", "B", "C", {"副裁判:A", "", ""}},
        {4, "A", "B", "C", {"", "主裁判:B", "副裁判:C"}},
    };
    for (const Case& c : cases) {
        MatchState& s = user();
        s.refereeCount = c.count;
        s.refereeName1 = c.name1;
        s.refereeName2 = c.name2;
        s.refereeName3 = c.name3;
        ShowReferees();
        for (int i = 0; i < 3; ++i) {
            const Label& label = control<Label>("zailab", i);
            const std::string& want = c.shown[size_t(i)];
            EXPECT_EQ(label.visible(), !want.empty()) << "count " << c.count << " label " << i;
            if (!want.empty()) {
                EXPECT_EQ(label.caption(), want) << "count " << c.count << " label " << i;
            }
        }
    }
}

TEST_F(DisplayRoutinesTest, CommandBarShowsAndHidesTheFourScoreButtons)
{
    loadBoard();
    // The buttons are hidden first and then shown, so each check sees a change whatever state
    // loadBoard left them in.
    HideCommandBar();
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(control<qel::qelCommand>("v1", i).visible()) << i;
    ShowCommandBar();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(control<qel::qelCommand>("v1", i).visible()) << i;
}

TEST_F(DisplayRoutinesTest, LogoComesFromTheProgramFolderWhenThereIsOne)
{
    loadBoard();
    const std::string designed = control<plat::media::AlphaImage>("mainlogo").picture().path;
    // The logo path points into the program folder, where no file exists yet, so LoadLogo leaves
    // all three images with the picture from the layout.
    user().logoPath = path("img/logo.png").string();
    LoadLogo();
    for (std::string_view name : {"mainlogo", "logopng", "testpng"})
        EXPECT_EQ(control<plat::media::AlphaImage>(name).picture().path, designed) << name;

    std::filesystem::create_directories(path("img"));
    std::filesystem::copy_file(test_support::sourceTree() / "resources/test/picture.png", path("img/logo.png"));
    // Once the file exists, all three images load it. The width of 16 is that of the copied test
    // picture.
    LoadLogo();
    for (std::string_view name : {"mainlogo", "logopng", "testpng"}) {
        const auto& picture = control<plat::media::AlphaImage>(name);
        EXPECT_EQ(picture.picture().path, user().logoPath) << name;
        EXPECT_EQ(picture.pictureSize().width, 16) << name;
    }
}

} // namespace
} // namespace scoreboard::test
