// The built board on a data folder filled on Chinese Windows (unpacked with unzip or tar, which
// keep the names' GBK bytes): its team files are found, listed, shown and kept under their names.
#include "built_program.h"

#include "platform/system/ansi_codec.h"

#include <map>

namespace scoreboard::test {
namespace {

using plat::sys::encodeAnsi;
using Files = std::map<std::string, std::string>;

class WindowsNamesDriveTest : public BuiltProgramTest {
protected:
    Files binlist() const
    {
        Files held;
        for (const auto& entry : fs::directory_iterator(home() / "binlist"))
            held[entry.path().filename().string()] = readBytes(entry.path());
        return held;
    }
};

// The settings name 湖人队 and 火箭队, whose files are there under their GBK names. The board shows
// the rosters; the teams dialog lists each team once; 湖人队 picked, a player added and saved, and
// both chosen as the match teams: the file keeps its name and all its lines and gains the player,
// no second file is made, and the settings keep the names. An empty file of the UTF-8 name that an
// older board made beside it is passed over and goes with the save.
TEST_F(WindowsNamesDriveTest, TeamFilesNamedInGbkAreFoundListedAndKeptUnderTheirNames)
{
    const std::string lakers = encodeAnsi("湖人队.ini"), rockets = encodeAnsi("火箭队.ini");
    const std::string lakersFile = encodeAnsi("教练:老王\r\n领队:\r\n队员:大张=8\r\n");
    const std::string rocketsFile = encodeAnsi("教练:老李\r\n领队:\r\n");
    const std::string script = "wait 3100\nform main\n"
                               "show bflab(0) Caption\nshow namelab1(0) Caption\nshow numlab1(0) Caption\nshow bflab(2) Caption\n"
                               "click lab(2)\nform m3\nshow balllist List\n"
                               "click balllist\nkey Home\nshow T1(0) Text\nshow Text1(0) Text\nshow alltxt Caption\n"
                               "click newadd\nclick Text1(2)\ntype 小李\nclick addcomm\nclick commsave\nform m3\n"
                               "show balllist List\nshow ballnum Caption\n"
                               "click Combo1\nkey Down\nkey Enter\nclick Combo2\nkey Down\nkey Down\nkey Enter\n"
                               "click OKcommand\nform main\nwait 2100\n"
                               "show ballname(0) Caption\nshow namelab1(0) Caption\nshow namelab1(1) Caption\nshow numlab1(1) Caption\n";
    const std::vector<std::string> shown {
        "bflab(0).Caption=老王", "namelab1(0).Caption=大张", "numlab1(0).Caption=8", "bflab(2).Caption=老李",
        "balllist.List=湖人队\r", "火箭队\r", "",
        "T1(0).Text=湖人队", "Text1(0).Text=老王", "alltxt.Caption=总数: 1 人",
        "balllist.List=湖人队\r", "火箭队\r", "", "ballnum.Caption=总数: 2 队",
        "ballname(0).Caption=湖人队", "namelab1(0).Caption=大张", "namelab1(1).Caption=小李", "numlab1(1).Caption=0",
    };
    const Files after { { lakers, encodeAnsi("教练:老王\r\n领队:\r\n队员:大张=8\r\n队员:小李=0\r\n") }, { rockets, rocketsFile } };
    struct Row {
        const char* what;
        Files before;
    };
    const Row rows[] = {
        { "from Windows", { { lakers, lakersFile }, { rockets, rocketsFile } } },
        { "beside an older board's empty file", { { lakers, lakersFile }, { rockets, rocketsFile }, { "湖人队.ini", "" } } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        fs::remove_all(home());
        put("date/config.db", encodeAnsi("allname=Cup\r\ndelalltime=720\r\njstime=300\r\nballname1=湖人队\r\nballname2=火箭队\r\n"));
        for (const auto& [name, bytes] : row.before)
            put("binlist/" + name, bytes);
        const ProgramRun run = drive(script);
        EXPECT_TRUE(run.ended && run.status == 0) << run.err;
        EXPECT_EQ(lines(run.out), shown) << run.err;
        EXPECT_EQ(binlist(), after);
        EXPECT_NE(read("date/config.db").find(encodeAnsi("\r\nballname1=湖人队\r\nballname2=火箭队\r\n")), std::string::npos)
            << read("date/config.db");
    }
}

} // namespace
} // namespace scoreboard::test
