/*
 * Tests SetSetting, which takes one key and its text value from a settings file and stores it into
 * the shared MatchState, converting the text as the target field needs. Each table case first
 * resets the state to preset(), so a value that is refused shows up as the preset still in place.
 * The text overloads and the FIELD macros turn every field kind into a string, so one table can
 * compare them all. Further tests check the exact set of accepted keys, a key that is accepted but
 * not stored, the one-way end-bell switch, and the score-button switch showing or hiding its
 * command bar on a loaded board.
 */
#include "board_fixture.h"

#include "scoreboard/settings_store.h"

#include "controls/core/qel_command.h"

#include <functional>

namespace scoreboard::test {
namespace {

using SetSettingTest = ProgramFolderTest;

// Renders a numeric field as decimal text, so numeric fields compare as strings in the same table.
std::string text(int value) { return std::to_string(value); }
// Switches become "True" or "False", the same spelling the settings files use.
std::string text(bool value) { return value ? "True" : "False"; }

// One row: the key and raw value passed to SetSetting, a getter that reads the affected field back
// as text, and the text expected.
struct SettingCase {
    const char* key;
    const char* value;
    std::function<std::string(const MatchState&)> field;
    std::string expected;
};

// FIELD passes a numeric or bool member through text(); TEXT_FIELD returns a string member
// unchanged.
#define FIELD(name) [](const MatchState& s) { return text(s.name); }
#define TEXT_FIELD(name) [](const MatchState& s) { return s.name; }

// Each case starts from a state whose fields hold values that no case stores, so that a case
// that must leave its field alone shows it.
MatchState preset()
{
    MatchState s;
    s.matchTitle = "old title";
    // 720 is what every refused period length must leave, e.g. "abc", "32768", "0" and "-100".
    s.periodLength = 720;
    s.overtimeLength = 300;
    // 99 differs from both results of alltime: an empty value yields 720 and "x" keeps 99.
    s.clockSeconds = 99;
    s.refereeCount = 3;
    s.periodNumber = 2;
    s.teamNameA = "old A";
    s.teamNameB = "old B";
    s.scoreA = 5;
    s.scoreB = 6;
    // The empty Aonkey case expects this 1, showing an empty key code is not stored.
    s.keyAddA = 1;
    s.breakCountdown = 4;
    s.optEndBell = false;
    // Preset true so that "true" in lowercase, expected to give False, proves only the exact
    // "True" switches on.
    s.optTenSecondBeep = true;
    return s;
}

TEST_F(SetSettingTest, ConvertsEachKeyAsItsFieldNeeds)
{
    // The expected texts fix each field's conversion. Lengths, scores and the period number round
    // halves to even (600.5 → 600, 601.5 → 602, 13.5 → 14). Referee count, key codes and the break
    // countdown round down (2.7 → 2, -0.5 → -1, 65.9 → 65). Values that fail to parse, are empty,
    // exceed 16 bits (32768), or give a period or overtime length of zero or less leave the
    // preset. Empty team names fall back to fixed names.
    const std::vector<SettingCase> cases{
        {"allname", "2026Mirelda", TEXT_FIELD(matchTitle), "2026Mirelda"},
        {"allname", "a=b", TEXT_FIELD(matchTitle), "a=b"},
        {"delalltime", "600.5", FIELD(periodLength), "600"},
        {"delalltime", "601.5", FIELD(periodLength), "602"},
        {"delalltime", " 45 ", FIELD(periodLength), "45"},
        {"delalltime", "abc", FIELD(periodLength), "720"},
        {"delalltime", "32768", FIELD(periodLength), "720"},
        {"delalltime", "", FIELD(periodLength), "720"},
        {"alltime", "", FIELD(clockSeconds), "720"},
        {"alltime", "100000.5", FIELD(clockSeconds), "100000"},
        {"alltime", "x", FIELD(clockSeconds), "99"},
        {"zainame1", "张三", TEXT_FIELD(refereeName1), "张三"},
        {"zainame2", "李四", TEXT_FIELD(refereeName2), "李四"},
        {"zainame3", "王五", TEXT_FIELD(refereeName3), "王五"},
        {"zainum", "2.7", FIELD(refereeCount), "2"},
        {"zainum", "-0.5", FIELD(refereeCount), "-1"},
        {"zainum", "two", FIELD(refereeCount), "3"},
        {"jstime", "420", FIELD(overtimeLength), "420"},
        {"jstime", "", FIELD(overtimeLength), "300"},
        {"jstime", "0.5", FIELD(overtimeLength), "300"}, // rounds to no time at all: kept
        {"jstime", "-60", FIELD(overtimeLength), "300"},
        {"delalltime", "0", FIELD(periodLength), "720"},
        {"delalltime", "-100", FIELD(periodLength), "720"},
        {"makenum", "3.5", FIELD(periodNumber), "4"},
        {"ballname1", "", TEXT_FIELD(teamNameA), "篮球社团A队"},
        {"ballname1", "湖人", TEXT_FIELD(teamNameA), "湖人"},
        {"ballname2", "", TEXT_FIELD(teamNameB), "篮球社团B队"},
        {"ballname2", "火箭", TEXT_FIELD(teamNameB), "火箭"},
        {"bnum1", "12.5", FIELD(scoreA), "12"},
        {"bnum2", "13.5", FIELD(scoreB), "14"},
        {"starttime", "2026/3/1 9:05:07", TEXT_FIELD(matchStartTime), "2026/3/1 9:05:07"},
        {"Aonkey", "65.9", FIELD(keyAddA), "65"},
        {"Aoutkey", "113", FIELD(keySubA), "113"},
        {"Bonkey", "51", FIELD(keyAddB), "51"},
        {"Boutkey", "114", FIELD(keySubB), "114"},
        {"Aonkey", "", FIELD(keyAddA), "1"},
        {"gktime", "7.9", FIELD(breakCountdown), "7"},
        {"playmp3name", "a b.mp3", TEXT_FIELD(currentMp3), "a b.mp3"},
        {"sond10", "True", FIELD(optTenSecondBeep), "True"},
        {"sond10", "true", FIELD(optTenSecondBeep), "False"},
        {"closesoud", "True", FIELD(optEndBell), "True"},
        {"ballnumsound", "True", FIELD(optScoreSound), "True"},
        {"commnum", "True", FIELD(optScoreButtons), "True"},
        {"closemusic", "True", FIELD(optStopMusicOnStart), "True"},
        {"numback", "True", FIELD(optScoreBacklight), "True"},
        {"numback", "1", FIELD(optScoreBacklight), "False"},
    };
    // Resetting before every case keeps one case's stored value from passing as another case's
    // kept value.
    for (const SettingCase& c : cases) {
        user() = preset();
        // SetSetting returns true for every known key, even when it refuses the value and keeps
        // the field.
        EXPECT_TRUE(SetSetting(c.key, c.value)) << c.key;
        EXPECT_EQ(c.field(user()), c.expected) << c.key << "=" << c.value;
    }
}

TEST_F(SetSettingTest, KnowsExactlyTheTwentySevenKeys)
{
    // Key matching is exact and case-sensitive with no trimming. keynum is refused here even
    // though the first run writes it to system.db.
    const std::vector<std::string> known{"allname", "delalltime", "alltime", "zainame1", "zainame2", "zainame3",
        "zainum", "jstime", "makenum", "ballname1", "ballname2", "bnum1", "bnum2", "starttime", "pakey", "Aonkey",
        "Aoutkey", "Bonkey", "Boutkey", "gktime", "playmp3name", "sond10", "closesoud", "ballnumsound", "commnum",
        "closemusic", "numback"};
    ASSERT_EQ(known.size(), 27u);
    for (const std::string& key : known)
        EXPECT_TRUE(SetSetting(key, "1")) << key;

    for (const char* unknown : {"AllName", "ALLNAME", "allname ", " allname", "keynum", "videclose", "", "allname=x"}) {
        user() = preset();
        EXPECT_FALSE(SetSetting(unknown, "changed")) << unknown;
        // MatchState is compared whole, so a refused key must change no field at all.
        EXPECT_EQ(user(), preset()) << unknown;
    }
}

TEST_F(SetSettingTest, StartPauseKeyIsAcceptedButNotStored)
{
    user() = preset();
    // pakey reports success yet leaves every field, keyStartPause among them, as it was.
    EXPECT_TRUE(SetSetting("pakey", "32"));
    EXPECT_EQ(user(), preset());
}

TEST_F(SetSettingTest, EndBellIsOnlyEverSwitchedOn)
{
    // Only the exact value "True" changes optEndBell; each of these values leaves it as it was in
    // both directions.
    for (const char* value : {"False", "true", "", "1"}) {
        user().optEndBell = false;
        SetSetting("closesoud", value);
        EXPECT_FALSE(user().optEndBell) << value;
        user().optEndBell = true;
        SetSetting("closesoud", value);
        EXPECT_TRUE(user().optEndBell) << value;
    }
}

using SetSettingOnTheBoardTest = BoardTest;

TEST_F(SetSettingOnTheBoardTest, ScoreButtonsSwitchShowsOrHidesTheCommandBar)
{
    loadBoard();
    // "yes" is not "True" and so hides the bar; the second "True" shows that showing again after
    // hiding works.
    const std::vector<std::pair<const char*, bool>> cases{{"True", true}, {"False", false}, {"True", true}, {"yes", false}};
    for (const auto& [value, shown] : cases) {
        SetSetting("commnum", value);
        EXPECT_EQ(user().optScoreButtons, shown) << value;
        // commnum drives all four items of the v1 command array together with the optScoreButtons
        // flag.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(control<qel::qelCommand>("v1", i).visible(), shown) << value << " button " << i;
    }
}

} // namespace
} // namespace scoreboard::test
