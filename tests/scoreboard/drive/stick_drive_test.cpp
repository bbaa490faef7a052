// The built board on a data folder that lives on a USB stick: FAT and exFAT ignore the case of
// names, a stick is pulled out while the board runs, a stick is write-protected.
#include "built_program.h"
#include "failing_folder.h"

#include "tests/support/wait_until.h"

#include "platform/system/ansi_codec.h"

#include <algorithm>

namespace scoreboard::test {
namespace {

class StickDriveTest : public BuiltProgramTest {
protected:
    static std::vector<std::string> names(const fs::path& folder)
    {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }
};

// The stick's team file of 0Lions, with its coach, its leader and a player.
const std::string kLionsFile = "教练:Bob\r\n领队:Lee\r\n队员:Ben=7\r\n";

// Opens the teams dialog and picks 0Lions, the first team of the list.
const std::string kPickTheLions = "wait 3100\nform main\nclick lab(2)\nform m3\nclick balllist\ntype 0\nshow T1(0) Text\n";

// On a folder that ignores case, a team renamed only in case is the same team: its one file is
// rewritten under the new spelling, with no question about replacing it and nothing removed.
// Another team whose name differs only in case is still asked about, and "取消" keeps its file.
TEST_F(StickDriveTest, ATeamRenamedOnlyInCaseKeepsItsOneFile)
{
    struct Row {
        std::string what, steps;
        std::string editorOpen; // nosave's Visible after 保存
        std::string lionsFile;  // the one file of 0Lions after it, its roster as it was
    };
    const std::string eraseLions = "key End\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n";
    const Row rows[] = {
        { "编辑: 0Lions renamed 0lions", "click newadd\n" + eraseLions + "type lions\nclick commsave\nform m3\n", "False", "0lions.ini" },
        { "新增: a team named 0LIONS", "click nosave\nclick newadd\ntype 0LIONS\nclick commsave\nform MsgBox\nkey Esc\nform m3\n", "True",
            "0Lions.ini" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const fs::path stick = scratch("stick-" + std::to_string(&row - rows));
        writeBytes(stick / "binlist/0Lions.ini", plat::sys::encodeAnsi(kLionsFile));
        const CaseBlindFolder folder(stick, home());
        if (!folder.unavailable().empty())
            GTEST_SKIP() << folder.unavailable();
        const ProgramRun run = drive(kPickTheLions + row.steps + "show nosave Visible\nclick qelCommand2\n");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(lines(run.out), (std::vector<std::string> { "T1(0).Text=0Lions", "nosave.Visible=" + row.editorOpen })) << run.err;
        std::vector<std::string> lionsFiles = names(stick / "binlist");
        std::erase_if(lionsFiles, [](const std::string& name) { return name.front() != '0'; });
        EXPECT_EQ(lionsFiles, std::vector<std::string> { row.lionsFile }) << "no copy, no backup, nothing lost";
        EXPECT_EQ(readBytes(stick / "binlist" / row.lionsFile), plat::sys::encodeAnsi(kLionsFile));
    }
}

} // namespace
} // namespace scoreboard::test
