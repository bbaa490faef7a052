/*
 * Tests the file writers: replaceTextFile and replaceFile, createFile, copyFile, appendTextLines,
 * TextWriter::open, saveFileInPlaceWhereNeeded and deleteFile. The tests expect a replace to write
 * a temporary file beside the target and put it in place only when writing succeeded. On any
 * failure the old bytes must stay and no temporary file may remain: a writer returning false, a
 * file-size limit, a read-only folder, or the wrong kind of entry at the name. Further tests cover
 * links at the target, linked subfolders of the data folder named by BALL_HOME, pipes, unreadable
 * files and the cleanup of temporary files of ended processes. Cases that depend on privileges or
 * limits run in forked children.
 */
#include "platform/system/file_replace.h"
#include "platform/system/file_append.h"
#include "platform/system/file_save.h"
#include "platform/system/file_system.h"
#include "platform/system/program_folder.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unprivileged_child.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace plat::sys;

namespace {

// New content whose last line is not ASCII, so the expected bytes show how such a line is written.
const std::vector<std::string> kNewLines { "sond10=True", "closesoud=False", "球队=篮球社团B队" };
// Old content, with CRLF line ends, that each failing write must leave unchanged.
const std::string kOldBytes = "old=1\r\n";

// Fails unless the folder holds exactly one entry, the given name.
void expectOnlyFile(const TempFolder& folder, const std::string& name)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string> { name }) << "a temporary file was left behind";
}

// The names in a folder, sorted.
std::vector<std::string> namesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Sorted because directory_iterator gives entries in no set order.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(FileReplace, WritesNewContentAndLeavesNoTemporaryFile)
{
    TempFolder folder;
    auto path = folder / "system.db";
    writeBytes(path, kOldBytes);
    ASSERT_TRUE(replaceTextFile(path, kNewLines));
    // Each line, the last one too, ends in CRLF.
    EXPECT_EQ(readBytes(path), "sond10=True\r\nclosesoud=False\r\n\xC7\xF2\xB6\xD3=\xC0\xBA\xC7\xF2\xC9\xE7\xCD\xC5\x42\xB6\xD3\r\n");
    expectOnlyFile(folder, "system.db");
}

TEST(FileReplace, CreatesAMissingFile)
{
    TempFolder folder;
    // A missing target is made, not refused; the one line a becomes a\r\n.
    ASSERT_TRUE(replaceTextFile(folder / "new.db", { "a" }));
    EXPECT_EQ(readBytes(folder / "new.db"), "a\r\n");
}

TEST(FileReplace, KeepsThePermissionsOfTheOldFile)
{
    TempFolder folder;
    auto path = folder / "keyconfig.db";
    writeBytes(path, kOldBytes);
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(replaceTextFile(path, kNewLines));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The new file keeps the old mode 0640; the 0777 mask drops the file-type and special bits.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(FileReplace, WriterThatFailsLeavesOldFileIntact)
{
    TempFolder folder;
    auto path = folder / "balldate.db";
    writeBytes(path, kOldBytes);
    // The callback's false abandons the save, although a line was already written.
    bool ok = replaceFile(path, [](TextWriter& writer) {
        writer.printLine("half of the new content");
        return false;
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(readBytes(path), kOldBytes);
    // The temporary file that took the half write is gone too.
    expectOnlyFile(folder, "balldate.db");
}

TEST(FileReplace, DiskRefusingTheWriteLeavesOldFileIntact)
{
    // A file size limit makes the writes fail for root too. It is set in a child process so the
    // test process keeps its own limits.
    TempFolder folder;
    auto path = folder / "config.db";
    writeBytes(path, kOldBytes);
    // The limit below is set in this child only.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // A limit of 16 bytes, soft and hard, shorter than any one of the lines.
        rlimit limit { 16, 16 };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The child exits 0 when the replace reports failure and 1 when it reports success.
        std::vector<std::string> many(100, "a line that is longer than the limit");
        ::_exit(replaceTextFile(path, many) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the replace reported success";
    EXPECT_EQ(readBytes(path), kOldBytes);
    expectOnlyFile(folder, "config.db");
}

TEST(FileReplace, ReadOnlyFolderLeavesOldFileIntact)
{
    // Root writes into read-only folders: the replace runs in a child process that gives up root
    // for an unprivileged user, so the folder's permissions hold for it.
    TempFolder folder;
    const auto readOnly = folder / "date";
    ASSERT_TRUE(makeFolder(readOnly));
    auto path = readOnly / "config.db";
    writeBytes(path, kOldBytes);
    ::chmod(folder.path().c_str(), 0755);
    ::chmod(readOnly.c_str(), 0555);
    // As the checks in this file read it, the helper gives 0 when the lambda returns true, 1 when
    // it returns false, and 2 when root could not be given up.
    const int status = runAsUnprivilegedUser([&] { return replaceTextFile(path, kNewLines); });
    ::chmod(readOnly.c_str(), 0755);
    ASSERT_NE(status, 2) << "could not give up root";
    EXPECT_EQ(status, 1) << "the replace reported success";
    EXPECT_EQ(readBytes(path), kOldBytes);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(readOnly))
        names.push_back(entry.path().filename().string());
    // The read-only folder keeps only config.db: no temporary file got in.
    EXPECT_EQ(names, std::vector<std::string> { "config.db" });
}

TEST(FileReplace, FailsWhenTheFolderIsAFileOrTheTargetAFolder)
{
    TempFolder folder;
    writeBytes(folder / "date", "a file where a folder should be");
    // The file standing where the folder should be makes the replace fail and stays untouched.
    EXPECT_FALSE(replaceTextFile(folder / "date" / "config.db", kNewLines));
    EXPECT_EQ(readBytes(folder / "date"), "a file where a folder should be");

    ASSERT_TRUE(makeFolder(folder / "busy"));
    // A folder at the target's own name is refused and kept.
    EXPECT_FALSE(replaceTextFile(folder / "busy", kNewLines));
    EXPECT_TRUE(folderExists(folder / "busy"));
    std::vector<std::string> expected { "busy", "date" };
    EXPECT_EQ(namesIn(folder.path()), expected);
}

TEST(FileReplace, StaleTemporaryFilesOfEndedProcessesAreRemovedAndNothingElse)
{
    // A child that exits at once and is reaped gives a process id whose process has ended.
    pid_t ended = ::fork();
    ASSERT_GE(ended, 0);
    if (ended == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    // The test's own id stands for a process that is still alive.
    const std::string gone = std::to_string(ended), alive = std::to_string(::getpid());

    TempFolder folder;
    // Stale names: a dot, the target's name, .tmp., the ended id, a dot and a number. The target's
    // name may itself hold .tmp., as in the third.
    const std::vector<std::string> stale { ".system.db.tmp." + gone + ".0", ".config.db.tmp." + gone + ".17",
        ".a.tmp.b.tmp." + gone + ".2" };
    // Near misses, each kept: a live id, an id that is not a number, no number after the last dot,
    // no leading dot, no target name, an extra suffix, and a different layout.
    const std::vector<std::string> kept { "system.db", ".config.db.tmp." + alive + ".3", ".system.db.tmp.x.0",
        ".system.db.tmp." + gone + ".", "system.db.tmp." + gone + ".0", ".tmp." + gone + ".0",
        ".system.db.tmp." + gone + ".0.bak", ".team.tmp.1." + gone + "1234567890" };
    for (const auto& name : stale)
        writeBytes(folder / name, "half a save");
    for (const auto& name : kept)
        writeBytes(folder / name, "kept");
    // A folder with a stale name is kept: only files are removed.
    ASSERT_TRUE(makeFolder(folder / (".busy.tmp." + gone + ".1")));

    // The result counts the files removed: three here.
    EXPECT_EQ(removeStaleTemporaryFiles(folder.path()), int(stale.size()));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    std::vector<std::string> expected = kept;
    expected.push_back(".busy.tmp." + gone + ".1");
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    // A folder that does not exist gives zero.
    EXPECT_EQ(removeStaleTemporaryFiles(folder / "missing"), 0);
}

// A link at the target's name: every writer puts a file of its own in its place and leaves what
// the link points at (or would point at) as it was.
TEST(FileReplace, NoWriterWritesThroughALink)
{
    // A writer under test gets the link as its target and, as its source, a file holding new\r\n.
    struct Case {
        const char* name;
        std::function<bool(const std::filesystem::path& target, const std::filesystem::path& source)> write;
        bool written; // false: the writer refuses a name that is taken
    };
    const std::vector<Case> cases {
        { "replaceFile", [](const auto& target, const auto&) { return replaceTextFile(target, { "new" }); }, true },
        { "copyFile, overwriting", [](const auto& target, const auto& source) { return copyFile(source, target, CopyMode::Overwrite); }, true },
        { "createFile", [](const auto& target, const auto&) { return createFile(target, [](TextWriter& w) { return w.printLine("new"); }); }, false },
        { "copyFile, keeping", [](const auto& target, const auto& source) { return copyFile(source, target, CopyMode::KeepExisting); }, false },
    };
    for (const Case& c : cases) {
        // Each writer meets a link to an existing file and a link to nothing.
        for (bool dangling : { false, true }) {
            SCOPED_TRACE(std::string(c.name) + (dangling ? ", a dangling link" : ", a link to a file"));
            TempFolder folder, elsewhere;
            // The link points into another temporary folder, outside the one being written.
            const std::filesystem::path pointedAt = elsewhere / "someone's.db";
            if (!dangling)
                writeBytes(pointedAt, "someone's");
            writeBytes(folder / "source", "new\r\n");
            const std::filesystem::path target = folder / "balldate.db.bak";
            std::filesystem::create_symlink(pointedAt, target);
            EXPECT_EQ(c.write(target, folder / "source"), c.written);
            // A writer that wrote leaves a plain file in the link's place; one that refused leaves
            // the link.
            EXPECT_EQ(std::filesystem::is_symlink(target), !c.written);
            if (c.written) {
                EXPECT_EQ(readBytes(target), "new\r\n");
            }
            // The pointed-at file still exists if it did, and is never made when the link dangled.
            EXPECT_EQ(std::filesystem::exists(pointedAt), !dangling);
            if (!dangling) {
                EXPECT_EQ(readBytes(pointedAt), "someone's");
            }
            // Only the link's name and the source remain, so no temporary file is left.
            EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string> { "balldate.db.bak", "source" })) << "no temporary file is left";
        }
    }
}

TEST(FileReplace, CreateFileMakesANewFileAndLeavesAnyOtherAlone)
{
    TempFolder folder;
    // The callback's result is printLine's, so a failed write fails createFile.
    const auto write = [](TextWriter& writer) { return writer.printLine("new"); };
    ASSERT_TRUE(createFile(folder / "sound.wav", write));
    EXPECT_EQ(readBytes(folder / "sound.wav"), "new\r\n");
    writeBytes(folder / "kept.wav", "the old one");
    // An existing name is refused and its bytes are kept.
    EXPECT_FALSE(createFile(folder / "kept.wav", write));
    EXPECT_EQ(readBytes(folder / "kept.wav"), "the old one");
    std::filesystem::create_directory(folder / "a folder");
    EXPECT_FALSE(createFile(folder / "a folder", write));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "a folder"));
}

// What is no regular file at the target is left as it is, and no writer waits on it: a pipe with no
// reader (whose open for writing would wait for one), a pipe with a reader, a folder.
TEST(FileReplace, EveryWriterRefusesWhatIsNoRegularFile)
{
    TempFolder folder;
    const auto pipe = folder / "balldate.db";
    // A named pipe stands at the target's name.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Opening the read end without blocking gives the pipe a reader at once; a blocking open would
    // wait for a writer.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const auto inTheWay = folder / "config.db";
    ASSERT_TRUE(makeFolder(inTheWay));
    struct Target {
        const char* what;
        std::filesystem::path path;
        bool read;
    };
    // Every writer, and TextWriter in both modes, must fail on the pipe with a reader and on the
    // folder.
    for (const Target& target : { Target { "a pipe with a reader", pipe, true }, Target { "a folder", inTheWay, false } }) {
        SCOPED_TRACE(target.what);
        EXPECT_FALSE(replaceTextFile(target.path, kNewLines));
        EXPECT_FALSE(createFile(target.path, [](TextWriter& writer) { return writer.print("x"); }));
        EXPECT_FALSE(appendTextLines(target.path, kNewLines));
        EXPECT_FALSE(TextWriter::open(target.path, TextWriter::Mode::Append).has_value());
        EXPECT_FALSE(TextWriter::open(target.path, TextWriter::Mode::Output).has_value());
    }
    char bytes[16];
    // A read of zero, or an error, means no byte went into the pipe.
    EXPECT_LE(::read(reader, bytes, sizeof bytes), 0) << "nothing was written into the pipe";
    ::close(reader);
    // With the reader closed, an open for writing would block until one came, so each writer must
    // refuse the pipe before opening it.
    SCOPED_TRACE("a pipe nobody reads");
    EXPECT_FALSE(replaceTextFile(pipe, kNewLines));
    EXPECT_FALSE(appendTextLines(pipe, kNewLines));
    EXPECT_FALSE(TextWriter::open(pipe, TextWriter::Mode::Append).has_value());
    // copyFile refuses the pipe as a source too.
    EXPECT_FALSE(copyFile(pipe, folder / "copy", CopyMode::Overwrite));
    // symlink_status checks the entry itself, which is still the pipe.
    EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(pipe)));
    EXPECT_TRUE(std::filesystem::is_directory(inTheWay));
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string> { "balldate.db", "config.db" })) << "a temporary file was left behind";
}

// A file that is there but cannot be read (root's, mode 600, in the user's folder, as a run under
// sudo leaves it) holds what the program does not know: once a read of it failed, no writer puts
// anything in its place, although the folder would let a rename do it. A readable file beside it
// is written as ever.
TEST(FileReplace, NoWriterReplacesAFileThatCouldNotBeRead)
{
    // Root is needed to give files away with chown and to give up root for the writes.
    if (::geteuid() != 0)
        GTEST_SKIP() << "making root's file and writing as another user needs root";
    TempFolder folder;
    const auto date = folder / "date";
    ASSERT_TRUE(makeFolder(date));
    const auto unreadable = date / "config.db";
    const auto readable = date / "keyconfig.db";
    writeBytes(unreadable, kOldBytes);
    writeBytes(readable, kOldBytes);
    ::chmod(unreadable.c_str(), 0600);
    constexpr uid_t kNobody = 65534;
    ::chmod(folder.path().c_str(), 0755);
    // The folder and the readable file go to this id, while config.db stays root's with mode 600,
    // unreadable to other users.
    ASSERT_EQ(::chown(date.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown(readable.c_str(), kNobody, kNobody), 0);

    struct Writer {
        const char* name;
        std::function<bool(const std::filesystem::path&)> write;
    };
    // Each writer is aimed at the unreadable file; any success counts against it.
    const std::vector<Writer> writers {
        { "replaceFile", [](const auto& path) { return replaceTextFile(path, kNewLines); } },
        { "copyFile", [&](const auto& path) { return copyFile(readable, path, CopyMode::Overwrite); } },
        { "saveFileInPlaceWhereNeeded", [](const auto& path) { return saveFileInPlaceWhereNeeded(path, [](TextWriter& w) { return w.printLine("x"); }); } },
        { "TextWriter::open", [](const auto& path) { return TextWriter::open(path, TextWriter::Mode::Output).has_value(); } },
        { "deleteFile", [](const auto& path) { return deleteFile(path); } },
    };
    const int status = runAsUnprivilegedUser([&] {
        // The read must fail first, since the writers' refusal follows from that failed read.
        bool sound = !readFileBytes(unreadable).has_value();
        for (const Writer& writer : writers) {
            if (writer.write(unreadable)) {
                std::fprintf(stderr, "%s wrote over the file it could not read\n", writer.name);
                sound = false;
            }
        }
        // The run passes only if no writer wrote and the readable file beside it can still be read
        // and replaced.
        return sound && readFileBytes(readable).has_value() && replaceTextFile(readable, kNewLines);
    });
    ASSERT_NE(status, 2) << "could not give up root";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readBytes(unreadable), kOldBytes);
    struct stat info {};
    ASSERT_EQ(::stat(unreadable.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 0u) << "the file is still root's own";
    // The 07777 mask checks the special bits as well as the permissions.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_NE(readBytes(readable), kOldBytes) << "the readable file beside it was written";
    // Only the two files remain, so no temporary file is left.
    EXPECT_EQ(namesIn(date), (std::vector<std::string> { "config.db", "keyconfig.db" })) << "a temporary file was left behind";
}

// A folder of the data folder that is a link is not written through by any writer, and nothing is
// made or removed there; the same folder as a real one, and a data folder that is itself a link,
// are written.
TEST(FileReplace, NothingIsWrittenThroughALinkedFolderOfTheDataFolder)
{
    TempFolder folder;
    const auto elsewhere = folder / "elsewhere";
    ASSERT_TRUE(makeFolder(elsewhere));
    ASSERT_TRUE(makeFolder(folder / "data"));
    // The data folder is reached through a link; BALL_HOME will name that link.
    std::filesystem::create_directory_symlink(folder / "data", folder / "data link");
    const auto home = folder / "data link";
    // sound inside the data folder links elsewhere, while date is a real folder.
    std::filesystem::create_directory_symlink(elsewhere, home / "sound");
    ASSERT_TRUE(makeFolder(home / "date"));
    writeBytes(elsewhere / "2.wav", "theirs");
    // A file in the linked folder named like a stale temporary file, which must still not be
    // removed.
    writeBytes(elsewhere / (".2.wav.tmp.999999999.0"), "theirs");
    const char* previous = std::getenv("BALL_HOME");
    // The previous BALL_HOME is saved, so later tests in the process see it as before.
    const std::string kept = previous ? previous : "";
    ::setenv("BALL_HOME", home.c_str(), 1);
    EXPECT_TRUE(throughLinkedDataSubfolder(home / "sound/2.wav"));
    // Paths below the linked subfolder count, even ones that do not exist.
    EXPECT_TRUE(throughLinkedDataSubfolder(home / "sound/sub/x"));
    // The link itself does not count, nor do paths in the real date folder.
    EXPECT_FALSE(throughLinkedDataSubfolder(home / "sound"));
    EXPECT_FALSE(throughLinkedDataSubfolder(home / "date/config.db"));
    EXPECT_FALSE(throughLinkedDataSubfolder(elsewhere / "2.wav")) << "outside the data folder";

    EXPECT_FALSE(replaceTextFile(home / "sound/2.wav", kNewLines));
    EXPECT_FALSE(appendTextLines(home / "sound/2.wav", kNewLines));
    // A source reached through .. into sound counts too, so the copy fails.
    EXPECT_FALSE(copyFile(home / "date/../sound/2.wav", home / "sound/3.wav", CopyMode::Overwrite));
    EXPECT_FALSE(deleteFile(home / "sound/2.wav"));
    EXPECT_FALSE(makeFolder(home / "sound/new"));
    // Zero: nothing is removed through the link.
    EXPECT_EQ(removeStaleTemporaryFiles(home / "sound"), 0);
    // Writes into the real date folder pass, although the data folder itself is a link.
    EXPECT_TRUE(replaceTextFile(home / "date/config.db", kNewLines));
    EXPECT_TRUE(appendTextLines(home / "date/balldate.db", kNewLines));
    if (previous)
        ::setenv("BALL_HOME", kept.c_str(), 1);
    else
        ::unsetenv("BALL_HOME");

    // The linked-to folder holds exactly its two files, the temporary-looking one included.
    EXPECT_EQ(namesIn(elsewhere), (std::vector<std::string> { ".2.wav.tmp.999999999.0", "2.wav" }));
    EXPECT_EQ(readBytes(elsewhere / "2.wav"), "theirs");
}
