/*
 * Checks how readOptionFile turns the lines of date/system.db into the eight option switches of
 * the user's MatchState, and how two of those switches show or hide board controls. Each case
 * writes the file's bytes, reads them and compares the switches as a text of 0 and 1 with the
 * expected pattern. The defaults, 11111011, stand wherever a line is missing or does not carry its
 * off or on text. The board test loads the real board and watches the four score buttons and two
 * backlights follow switches 4 and 6.
 */
#include "board_fixture.h"

#include "scoreboard/default_files.h"
#include "scoreboard/option_file.h"

#include "controls/core/qel_command.h"
#include "platform/media/alpha_image.h"
#include "platform/system/file_replace.h"

namespace scoreboard::test {
namespace {

using OptionFileTest = ProgramFolderTest;

// The eight switches as a text of 0 and 1, position 0 first.
std::string switches()
{
    std::string bits;
    for (size_t position = 0; position < 8; ++position)
        bits += optionSwitch(user(), position) ? '1' : '0';
    return bits;
}

TEST_F(OptionFileTest, SwitchesByPosition)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::string expected;
    };
    // Taken together, the rows show that a line moves its switch off the default only when it is
    // exactly that position's key with the other value. Sond10=False keeps switch 0 on, and
    // closemusic=true keeps switch 5 off. A comma separates values as a line end does, so one line
    // can fill positions 0 and 1.
    const std::vector<Case> cases{
        {"the first-run file; the eighth switch has no line and is on",
            "sond10=False\r\nclosesoud=False\r\nballnumsound=True\r\nkeynum=True\r\ncommnum=True\r\n"
            "closemusic=False\r\nnumback=True\r\n",
            "00111011"},
        {"everything saved off",
            "sond10=False\r\nclosesoud=False\r\nballnumsound=False\r\nkeynum=False\r\ncommnum=False\r\n"
            "closemusic=False\r\nnumback=False\r\nvideclose=False\r\n",
            "00000000"},
        {"everything saved on",
            "sond10=True\r\nclosesoud=True\r\nballnumsound=True\r\nkeynum=True\r\ncommnum=True\r\n"
            "closemusic=True\r\nnumback=True\r\nvideclose=True\r\n",
            "11111111"},
        {"letter case and blanks count as on; closemusic in another case as off",
            "Sond10=False\r\nclosesoud = False\r\nballnumsound=True\r\nkeynum=True\r\ncommnum=True\r\n"
            "closemusic=true\r\n",
            "11111011"},
        {"a file of one empty line", "\r\n", "11111011"},
        {"an empty file", "", "11111011"},
        {"read by position, whatever key a line names", "closemusic=False\r\nsond10=False\r\n", "11111011"},
        {"more than eight values: the rest is ignored",
            "sond10=False\r\nclosesoud=False\r\nballnumsound=False\r\nkeynum=False\r\ncommnum=False\r\n"
            "closemusic=False\r\nnumback=False\r\nvideclose=False\r\nsond10=True\r\n",
            "00000000"},
        {"a comma ends a value", "sond10=False,closesoud=False\r\n", "00111011"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the state before each case so that a switch left by an earlier case cannot pass
        // for a default.
        user() = MatchState{};
        writeBytes(path("date/system.db"), c.bytes);
        readOptionFile();
        EXPECT_EQ(switches(), c.expected);
    }
}

TEST_F(OptionFileTest, MissingFileReadsAsNoLines)
{
    // No file was written, so the read sees no lines; the empty tree shows that reading creates
    // neither the file nor its folder.
    readOptionFile();
    EXPECT_EQ(switches(), "11111011");
    EXPECT_TRUE(tree().empty());
}

using OptionFileOnTheBoardTest = BoardTest;

TEST_F(OptionFileOnTheBoardTest, CommandBarAndBacklightFollowTheirSwitches)
{
    loadBoard();
    // The score buttons `v1` and the backlights `backw` 1 and 2, as shown.
    const auto shown = [this] {
        std::string bits;
        for (int i = 0; i < 4; ++i)
            bits += control<qel::qelCommand>("v1", i).visible() ? '1' : '0';
        for (int i : {1, 2})
            bits += control<plat::media::AlphaImage>("backw", i).visible() ? '1' : '0';
        return bits;
    };
    std::filesystem::create_directory(path("date"));
    // The default lines turn every switch on but closemusic, so all four score buttons and both
    // backlights show.
    ASSERT_TRUE(plat::sys::replaceTextFile(path("date/system.db"), defaultSystemLines()));
    readOptionFile();
    EXPECT_EQ(shown(), "111111");
    // Only positions 4 (commnum) and 6 (numback) carry their off text, while the filler lines a to
    // d and f leave their switches at the default. Switch 4 off hides the four v1 buttons, and
    // switch 6 off hides both backlights.
    writeBytes(path("date/system.db"), "a\r\nb\r\nc\r\nd\r\ncommnum=False\r\nf\r\nnumback=False\r\n");
    readOptionFile();
    EXPECT_EQ(shown(), "000000");
}

} // namespace
} // namespace scoreboard::test
