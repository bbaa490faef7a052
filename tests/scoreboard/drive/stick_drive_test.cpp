// The built board on a data folder that lives on a USB stick: FAT and exFAT ignore the case of
// names, a stick is pulled out while the board runs, a stick is write-protected.
#include "built_program.h"
#include "failing_folder.h"
#include "refused_saves.h"

#include "tests/support/test_environment.h"
#include "tests/support/wait_until.h"

#include "platform/system/ansi_codec.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// On a stick that ignores case, a music file added from the music folder, or a logo chosen from the
// picture folder, under another case of their names, is the file itself: the music is told as not
// copied ("同一文件"), the logo is saved as the logo it is, and the file stays as it was, the same
// entry with its bytes and nothing beside it.
TEST_F(StickDriveTest, AFileCopiedOntoItselfUnderAnotherCaseIsLeftAsItIs)
{
    struct Row {
        std::string what, file, shipped, steps;
        std::vector<std::string> shown;
    };
    const fs::path media = test_support::sourceTree() / "resources/test";
    const Row rows[] = {
        { "music/t.mp3 added as MUSIC/t.mp3", "music/t.mp3", "tone.mp3",
            "click on1(2)\nclick mc(0)\ntype " + (home() / "MUSIC").string()
                + "\nkey Enter\ntype t.mp3\nkey Enter\nwait 3000\nshow copylab Caption\nshow mp3numlab Caption\n",
            { "copylab.Caption=已经复制完闭！ 未复制(同一文件或无法读写): t.mp3", "mp3numlab.Caption=共:1首" } },
        { "img/logo.png chosen as IMG/LOGO.png", "img/logo.png", "picture.png",
            "click on1(0)\nclick mainpngcomm\nwait 100\ntype " + (home() / "IMG/LOGO.png").string()
                + "\nkey Enter\nwait 100\nform main\nclick qelsave\nshow mainlogo Visible\nshow L1 Caption\n",
            { "mainlogo.Visible=True", "L1.Caption=保存成功!" } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const fs::path stick = scratch("stick-case-" + std::to_string(&row - rows));
        const fs::path file = stick / row.file;
        const std::string bytes = readBytes(media / row.shipped);
        writeBytes(file, bytes);
        struct stat before {};
        ASSERT_EQ(::stat(file.c_str(), &before), 0);
        const CaseBlindFolder folder(stick, home());
        if (!folder.unavailable().empty())
            GTEST_SKIP() << folder.unavailable();
        const ProgramRun run = drive("wait 3100\nform main\n" + row.steps);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(lines(run.out), row.shown) << run.err;
        struct stat after {};
        ASSERT_EQ(::stat(file.c_str(), &after), 0) << "the file is gone";
        EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
        EXPECT_EQ(readBytes(file), bytes);
        EXPECT_EQ(names(file.parent_path()), std::vector<std::string> { file.filename().string() }) << "nothing beside it";
    }
}

// Reads what a program writes into the named pipe `fifo` (opened here for reading only now) to its
// end; false when the program ended first.
bool drainPipe(const fs::path& fifo, StartedProgram& program)
{
    const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool opened = false, ended = false;
    test_support::waitUntil([&] {
        char buffer[65536];
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
            opened = true;
        ended = opened && n == 0;
        return ended || !program.running();
    });
    ::close(fd);
    return ended;
}

// A stick pulled out while the board runs (its mount point left bare on the local disk, or made
// again by the desktop): the title saved in the title dialog and the record of the match that ends
// then fail and are told, on standard error and in the notice box; nothing is made on the local
// disk in the stick's place. The data folder is the stick itself or a folder on it. The board's
// screenshot into a named pipe holds it still while the test pulls the stick out.
TEST_F(StickDriveTest, AStickPulledOutWhileTheBoardRunsTakesNoSaveToTheLocalDisk)
{
    const std::vector<RefusedSave> saves = refusedSaves();
    const std::string title = "dblclick titxt(1)\nform m1\nclick v1\nkey End\ntype X\nclick ok\nform MsgBox\nkey Enter\nform main\n";
    const std::string match = saves[2].steps;
    const std::string config = "allname=Cup\r\ndelalltime=1\r\njstime=300\r\nballname1=Red\r\nballname2=Blue\r\n";
    for (const char* inStick : { "", "scoreboard" }) {
        SCOPED_TRACE(*inStick ? "a folder on the stick" : "the stick itself");
        const fs::path mountPoint = scratch(std::string("stick") + inStick), pulled = mountPoint.string() + "-pulled";
        const fs::path dataFolder = mountPoint / inStick;
        writeBytes(dataFolder / "date/config.db", config);
        writeBytes(dataFolder / "date/keyconfig.db", "Aonkey=49\r\nAoutkey=112\r\nBonkey=50\r\nBoutkey=113\r\n");
        const fs::path hold = scratch(std::string("hold") + inStick + ".png");
        ASSERT_EQ(::mkfifo(hold.c_str(), 0600), 0);
        const fs::path script = scratch("pulled-script.txt");
        std::ofstream(script, std::ios::binary | std::ios::trunc)
            << "wait 3100\nform main\nshot " << hold.string() << "\n" << title << "show L1 Caption\n" << match << "show L1 Caption\n";
        StartedProgram program({ ballDrive(), script.string() }, environment().set("BALL_HOME", dataFolder.string()));
        ASSERT_TRUE(program.started());
        ASSERT_TRUE(test_support::eventually("the board loaded", [&] { return fs::is_directory(dataFolder / "music") || !program.running(); }));
        fs::rename(mountPoint, pulled);
        fs::create_directory(mountPoint);
        ASSERT_TRUE(drainPipe(hold, program)) << program.errorSoFar();
        const ProgramRun run = program.waitFor(test_support::kGenerousDeadline);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(lines(run.out), (std::vector<std::string> { "L1.Caption=" + saves[0].notice, "L1.Caption=" + saves[2].notice }))
            << run.err;
        EXPECT_NE(run.err.find("the match settings could not be written to " + (dataFolder / "date/config.db").string()), std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find("the match record could not be written to " + (dataFolder / "date/balldate.db").string()), std::string::npos)
            << run.err;
        EXPECT_EQ(names(mountPoint), std::vector<std::string> {}) << "saved to the local disk";
        EXPECT_EQ(readBytes(pulled / inStick / "date/config.db"), config);
    }
}

// A write-protected stick (here the data folder mounted again read-only, in a mount namespace of
// the test's own) is refused at the start whether or not an earlier run left its lock file there:
// the line names the folder and says it cannot be written, the board ends with status 1 and leaves
// the folder as it was. Skipped where the machine allows no such namespace.
TEST_F(StickDriveTest, AWriteProtectedStickIsRefusedWithOrWithoutALockFileInIt)
{
    const std::string script = R"(
        mount --bind "$BALL_HOME" "$BALL_HOME" && mount -o remount,bind,ro "$BALL_HOME" || exit 77
        "$0"
    )";
    if (!fs::exists("/usr/bin/unshare"))
        GTEST_SKIP() << "no unshare here";
    for (const bool lockLeft : { false, true }) {
        SCOPED_TRACE(lockLeft ? "ball.lock left by an earlier run" : "no ball.lock");
        std::error_code error;
        fs::remove_all(home(), error);
        put("date/config.db", "allname=Cup\r\n");
        if (lockLeft)
            put("ball.lock", "");
        const std::vector<std::string> before = names(home());
        StartedProgram program({ "/usr/bin/unshare", "-r", "-m", "/bin/sh", "-c", script, ball() },
            environment().set("BALL_BACKEND", "headless"));
        ASSERT_TRUE(program.started());
        const ProgramRun run = program.waitFor(test_support::kGenerousDeadline);
        if (run.status == 77 || run.err.find("unshare:") != std::string::npos)
            GTEST_SKIP() << "no mount namespace of its own here (the kernel gives none to a user inside a chroot, or where user namespaces are switched off): " << run.err;
        ASSERT_TRUE(run.ended) << "running on a folder it cannot write";
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_EQ(run.err, "ball: the data folder " + home().string() + " cannot be written (Read-only file system); "
                           "nothing the board saves would be kept, so it ends\n");
        EXPECT_EQ(names(home()), before);
        EXPECT_EQ(read("date/config.db"), "allname=Cup\r\n");
    }
}

} // namespace
} // namespace scoreboard::test
