/*
 * Checks the team file functions against a fresh program folder: listing the binlist folder,
 * refusing names and roster texts, writing code-page files with CRLF line ends, keeping a backup
 * before overwriting lines the reader dropped, handling names in the code page, and reading
 * damaged files. Files are laid down as raw bytes with writeBytes and checked with readBytes, tree
 * or a read back through scoreboard::readTeamRoster, so each write is judged by what the reader
 * makes of it.
 */
#include "../scoreboard/program_folder_fixture.h"

#include "dialogs/team_files.h"
#include "platform/system/ansi_codec.h"

#include "scoreboard/roster_loader.h"

#include <map>

namespace dialogs::test {
namespace {

using scoreboard::RosterPlayer;
using scoreboard::TeamRoster;
using scoreboard::test::ProgramFolderTest;

// Adds nothing; the fixture supplies path, tree and the byte helpers over a fresh program folder.
class TeamFilesTest : public ProgramFolderTest {};

// The folder does not exist yet; listing it creates binlist with two default team files, both
// empty.
TEST_F(TeamFilesTest, AMissingFolderIsMadeWithTheTwoDefaultTeams)
{
    EXPECT_EQ(listTeams(), (std::vector<std::string>{"篮球社团A队", "篮球社团B队"}));
    EXPECT_EQ(tree(), (std::vector<std::string>{"binlist/", "binlist/篮球社团A队.ini", "binlist/篮球社团B队.ini"}));
    EXPECT_EQ(readBytes(path("binlist/篮球社团A队.ini")), "");
}

TEST_F(TeamFilesTest, TeamsAreTheFilesNamedDotIni)
{
    // Only regular files ending in lower-case ".ini" with a non-empty name and no backslash count;
    // a.INI, .ini, b.ini.bak, notes.txt and xini are passed over.
    for (const char* file : {"飞虎队.ini", "Eagles.ini", "a.INI", "notes.txt", "xini", ".ini", "b.ini.bak", "back\\slash.ini", "a=b.ini"})
        writeBytes(path("binlist") / file, "");
    // A directory whose name ends in .ini is not a team either.
    std::filesystem::create_directories(path("binlist/folder.ini"));
    // The list is in byte order of the names, so upper-case "Eagles" comes before "a=b", and the
    // UTF-8 name comes last.
    EXPECT_EQ(listTeams(), (std::vector<std::string>{"Eagles", "a=b", "飞虎队"}));
}

TEST_F(TeamFilesTest, TeamNamesThatCannotNameAFileInBinlistAreRefused)
{
    struct Case {
        std::string name;
        bool accepted;
    };
    // Equals signs, commas, blanks and dots inside a name are accepted; empty or all-dot names,
    // path separators, a drive colon, wildcards, quotes, angle brackets, pipes, tabs and an
    // embedded NUL are refused.
    const Case cases[] = {
        {"飞虎队", true},
        {"Eagles 2", true},
        {"A=B", true},
        {"A,B", true},
        {"Mr. X", true},
        {"", false},
        {"../x", false},
        {"..", false},
        {".", false},
        {"...", false},
        {"a/b", false},
        {"a\\b", false},
        {"..\\..\\date\\config", false},
        {"c:", false},
        {"what?", false},
        {"a*", false},
        {"\"q\"", false},
        {"<b>", false},
        {"a|b", false},
        {"tab\there", false},
        {std::string("nul\0x", 5), false},
    };
    // A name is accepted exactly when teamNameProblem returns an empty message.
    for (const Case& c : cases)
        EXPECT_EQ(teamNameProblem(c.name).empty(), c.accepted) << c.name;
    EXPECT_EQ(teamNameProblem(""), "球队名称不能为空！");
}

TEST_F(TeamFilesTest, RosterTextsThatWouldNotReadBackAreRefused)
{
    struct Case {
        std::string text;
        RosterField field;
        std::string problem;
    };
    // A coach may be empty but a number may not. A player line reads back with "Li=Na" as the name
    // (see the round trip below), so only the number must be free of '='.
    const Case cases[] = {
        {"姚明", RosterField::PlayerName, ""},
        {"Li=Na", RosterField::PlayerName, ""},
        {"", RosterField::Coach, ""},
        {"11", RosterField::Number, ""},
        {"", RosterField::Number, "球号不能为空！"},
        {"姚,明", RosterField::PlayerName, "队员姓名不能包含逗号“,”！"},
        {"王,教练", RosterField::Coach, "教练姓名不能包含逗号“,”！"},
        {"\"李", RosterField::Leader, "领队姓名不能包含双引号“\"”！"},
        {"1,2", RosterField::Number, "球号不能包含逗号“,”！"},
        {"1=2", RosterField::Number, "球号不能包含“=”！"},
        {"a\r\nb", RosterField::PlayerName, "队员姓名不能包含控制字符！"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rosterTextProblem(c.text, c.field), c.problem) << c.text;
}

TEST_F(TeamFilesTest, AWrittenTeamFileIsGbkWithCrLfAndReadsBackTheSame)
{
    // Coach, leader (empty here) and players as name and number pairs.
    const TeamRoster roster{"王教练", "", {{"姚明", "11"}, {"Li=Na", "7"}, {"易建联", "9"}}};
    ASSERT_TRUE(writeTeamFile("飞虎队", roster));
    // 教练:王教练 / 领队: / 队员:姚明=11 / 队员:Li=Na=7 / 队员:易建联=9
    const std::string expected = "\xBD\xCC\xC1\xB7:\xCD\xF5\xBD\xCC\xC1\xB7\r\n"
                                 "\xC1\xEC\xB6\xD3:\r\n"
                                 "\xB6\xD3\xD4\xB1:\xD2\xA6\xC3\xF7=11\r\n"
                                 "\xB6\xD3\xD4\xB1:Li=Na=7\r\n"
                                 "\xB6\xD3\xD4\xB1:\xD2\xD7\xBD\xA8\xC1\xAA=9\r\n";
    // The leader line is written even when empty, and the player named "Li=Na" goes out as is.
    EXPECT_EQ(readBytes(path("binlist/飞虎队.ini")), expected);
    EXPECT_EQ(scoreboard::readTeamRoster(teamFilePath("飞虎队")), roster);
}

// Saving over a file whose lines the reader did not all take keeps the file first, once.
TEST_F(TeamFilesTest, ASaveOverLinesTheReaderDidNotTakeKeepsTheFileFirst)
{
    struct Case {
        const char* what;
        std::string bytes;
        bool kept;
    };
    // kept tells whether a .bak copy must appear: the two files whose lines the reader drops are
    // copied, while a file the dialog itself wrote and an empty file are not.
    const Case cases[] = {
        {"a player with a comma", "\xB6\xD3\xD4\xB1:Li,Na=7\r\n", true},
        {"100 KB of garbage", std::string(100 * 1024, '\x07'), true},
        {"a file the dialog wrote", "\xBD\xCC\xC1\xB7:A\r\n\xC1\xEC\xB6\xD3:\r\n\xB6\xD3\xD4\xB1:b=1\r\n", false},
        {"an empty file", "", false},
    };
    const TeamRoster roster{"C", "L", {{"x", "5"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty binlist so a .bak from the previous case cannot count.
        std::filesystem::remove_all(path("binlist"));
        writeBytes(path("binlist/t.ini"), c.bytes);
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(writeTeamFile("t", roster));
        const std::string told = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(scoreboard::readTeamRoster(teamFilePath("t")), roster);
        EXPECT_EQ(std::filesystem::exists(path("binlist/t.ini.bak")), c.kept);
        if (c.kept) {
            EXPECT_EQ(readBytes(path("binlist/t.ini.bak")), c.bytes);
            EXPECT_NE(told.find("t.ini.bak"), std::string::npos) << told;
        }
        // Saved again over its own file: no further copy.
        std::filesystem::remove(path("binlist/t.ini.bak"));
        ASSERT_TRUE(writeTeamFile("t", TeamRoster{"D", "", {}}));
        EXPECT_FALSE(std::filesystem::exists(path("binlist/t.ini.bak")));
    }
    EXPECT_EQ(listTeams(), (std::vector<std::string>{"t"})) << "the copy is no team";
}

TEST_F(TeamFilesTest, TextsOfAHandEditedFileAreWrittenSoThatTheyReadBackWhole)
{
    // Quoted values of list input keep commas and blanks; rewritten, they are quoted again.
    std::filesystem::create_directories(path("binlist"));
    // encodeAnsi turns the UTF-8 text into code-page bytes, as a file edited on Windows holds
    // them.
    writeBytes(path("binlist/飞虎队.ini"), plat::sys::encodeAnsi("\"教练:王,李\"\r\n\"领队: 陈 \"\r\n\"队员:O'Neal, Jr.=34\",队员:\"x\"=5\r\n"));
    const TeamRoster read = scoreboard::readTeamRoster(teamFilePath("飞虎队"));
    // Quoted items keep their commas and blanks; the second item on the third line is separate and
    // keeps its inner quotes as part of the name.
    ASSERT_EQ(read, (TeamRoster{"王,李", " 陈 ", {{"O'Neal, Jr.", "34"}, {"\"x\"", "5"}}}));
    // Lines whose value holds a comma or blanks at its edges come back quoted; the player named
    // with quotes but no comma comes back bare, as it was read.
    EXPECT_EQ(teamFileLines(read),
        (std::vector<std::string>{"\"教练:王,李\"", "\"领队: 陈 \"", "\"队员:O'Neal, Jr.=34\"", "队员:\"x\"=5"}));
    ASSERT_TRUE(writeTeamFile("飞虎队", read));
    EXPECT_EQ(scoreboard::readTeamRoster(teamFilePath("飞虎队")), read);
}

// Team files copied from Windows keep their names in GBK bytes. Each is a team under its name as
// shown, listed once beside a file of the other spelling, read, rewritten under the name it has,
// renamed to a UTF-8 name and deleted. An empty file of the other spelling (what a board made that
// looked only for the UTF-8 name) goes with the first save; one that holds something is kept, and
// the UTF-8 one is the team's. A name whose bytes are no GBK shows U+FFFD and keeps its bytes.
TEST_F(TeamFilesTest, TeamFilesNamedInTheCodePageAreTeamsUnderTheirNames)
{
    using plat::sys::encodeAnsi;
    const std::string lakers = "\xBA\xFE\xC8\xCB\xB6\xD3.ini"; // 湖人队.ini in GBK
    // Two rosters in code-page bytes: the one from Windows has a player, the one under the UTF-8
    // name has only a coach.
    const std::string fromWindows = encodeAnsi("教练:老王\r\n领队:\r\n队员:大张=8\r\n");
    const std::string fromThisBoard = encodeAnsi("教练:小王\r\n领队:\r\n");
    const TeamRoster edited{"老王", "小陈", {{"大张", "8"}, {"小李", "0"}}};
    std::string editedBytes;
    // The bytes any save of `edited` must leave: each line of teamFileLines in the code page,
    // ended by CRLF.
    for (const std::string& line : teamFileLines(edited))
        editedBytes += encodeAnsi(line) + "\r\n";
    using Files = std::map<std::string, std::string>;
    struct Case {
        const char* what;
        Files files;       // in binlist before
        std::string team;  // as listed
        TeamRoster read;
        std::string saved; // the file the team's save rewrites
        Files besides;     // what stays beside it, as it was
    };
    // When the UTF-8 file holds something it is the team's file, and the code-page file is left
    // alone through save, rename and delete. Bytes that are no GBK list as two U+FFFD characters
    // while the file keeps its name bytes.
    const Case cases[] = {
        {"GBK name", {{lakers, fromWindows}}, "湖人队", {"老王", "", {{"大张", "8"}}}, lakers, {}},
        {"beside an empty UTF-8 file", {{lakers, fromWindows}, {"湖人队.ini", ""}}, "湖人队", {"老王", "", {{"大张", "8"}}}, lakers, {}},
        {"beside a UTF-8 file that holds something", {{lakers, fromWindows}, {"湖人队.ini", fromThisBoard}}, "湖人队",
            {"小王", "", {}}, "湖人队.ini", {{lakers, fromWindows}}},
        {"bytes that are no GBK", {{"\xFF\xFE.ini", fromWindows}}, "\uFFFD\uFFFD", {"老王", "", {{"大张", "8"}}}, "\xFF\xFE.ini", {}},
    };
    // Snapshot of binlist as raw file name bytes mapped to contents.
    const auto binlist = [this] {
        Files held;
        for (const auto& entry : std::filesystem::directory_iterator(path("binlist")))
            held[entry.path().filename().string()] = readBytes(entry.path());
        return held;
    };
    // A copy of `files` with one entry added or replaced.
    const auto with = [](Files files, const std::string& name, const std::string& bytes) {
        files[name] = bytes;
        return files;
    };
    // Rebuilds binlist from nothing, so each step starts from exactly `files`.
    const auto lay = [this](const Files& files) {
        std::filesystem::remove_all(path("binlist"));
        for (const auto& [name, bytes] : files)
            writeBytes(path("binlist") / name, bytes);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lay(c.files);
        // Even with two files that spell the same name, the team is listed once.
        EXPECT_EQ(listTeams(), std::vector<std::string>{c.team});
        EXPECT_EQ(scoreboard::readTeamRoster(teamFilePath(c.team)), c.read);

        // The save rewrites c.saved and, in the second case, removes the empty UTF-8 file.
        ASSERT_TRUE(writeTeamFile(c.team, edited));
        EXPECT_EQ(binlist(), with(c.besides, c.saved, editedBytes));
        EXPECT_EQ(listTeams(), std::vector<std::string>{c.team});

        // The rename leaves the team under the UTF-8 name, removes the file it came from and
        // leaves `besides` as they were.
        ASSERT_TRUE(renameTeamFile(c.team, "湖人", edited));
        EXPECT_EQ(binlist(), with(c.besides, "湖人.ini", editedBytes));

        // The rename changed the folder, so the original files are laid again before the delete.
        lay(c.files);
        ASSERT_TRUE(deleteTeamFile(c.team));
        EXPECT_EQ(binlist(), c.besides);
    }
}

TEST_F(TeamFilesTest, ANameWithAProblemIsNeverWritten)
{
    std::filesystem::create_directories(path("binlist"));
    // Each name has a problem, so writeTeamFile returns false without touching the folder.
    for (const char* name : {"../escaped", "..", "sub/team", "sub\\team", ""})
        EXPECT_FALSE(writeTeamFile(name, TeamRoster{"a", "b", {}})) << name;
    // Only the empty binlist folder is left: nothing was written inside it or beside it.
    EXPECT_EQ(tree(), (std::vector<std::string>{"binlist/"}));
}

TEST_F(TeamFilesTest, DamagedTeamFilesReadAsFarAsTheyMakeSense)
{
    struct Case {
        const char* what;
        std::string bytes;
        TeamRoster roster;
    };
    // Lines that make no sense are skipped and the reading goes on: a player value without '='
    // gives no player, a line with a comma gives no player, bytes that are no text are passed
    // over, a last line without CRLF still counts, and bare LF ends a line.
    const Case cases[] = {
        {"coach line alone", "\xBD\xCC\xC1\xB7:\r\n", {}},
        {"short player value", "\xB6\xD3\xD4\xB1:ab\r\n\xB6\xD3\xD4\xB1:a=1\r\n", {"", "", {{"a", "1"}}}},
        {"player without =", "\xB6\xD3\xD4\xB1:abcdef\r\n", {}},
        {"comma splits a line", "\xB6\xD3\xD4\xB1:a,b=3\r\n\xB6\xD3\xD4\xB1:c=4\r\n", {"", "", {{"c", "4"}}}},
        {"bytes that are no text", std::string("\xFF\xFE\x00\x01\r\n", 6) + "\xB6\xD3\xD4\xB1:x=5", {"", "", {{"x", "5"}}}},
        {"bare line feeds", "\xBD\xCC\xC1\xB7:A\n\xB6\xD3\xD4\xB1:b=1", {"A", "", {{"b", "1"}}}},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same t.ini, so no case sees the previous one's bytes.
        writeBytes(path("binlist/t.ini"), c.bytes);
        EXPECT_EQ(scoreboard::readTeamRoster(teamFilePath("t")), c.roster) << c.what;
    }
}

} // namespace
} // namespace dialogs::test
