/*
 * Checks the file helpers against a fresh TempFolder in each test: existence checks that tell
 * files from folders, deletion, copying with or without overwrite, one-level folder creation,
 * sorted listings and bounded reads. It also covers names on disk against shown names. Bytes that
 * are not UTF-8 are decoded through the code page, one path part at a time. entryPath goes the
 * other way, choosing which spelling on disk a shown name refers to. listShownFiles and
 * listShownFolders combine both directions and list each shown name once.
 */
#include "platform/system/file_system.h"
#include "platform/system/ansi_codec.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace plat::sys;

using Names = std::vector<std::string>;

TEST(FileSystem, ExistsTellsFilesFromFolders)
{
    TempFolder folder;
    writeBytes(folder / "file", "x");
    // ASSERT rather than EXPECT, because without the folder every folder check below would test
    // nothing.
    ASSERT_TRUE(makeFolder(folder / "date"));

    EXPECT_TRUE(pathExists(folder / "file"));
    EXPECT_TRUE(pathExists(folder / "date"));
    EXPECT_FALSE(pathExists(folder / "nothing"));

    EXPECT_TRUE(fileExists(folder / "file"));
    // pathExists is true for a folder but fileExists is false for it, so fileExists checks the
    // kind of entry and not only its presence.
    EXPECT_FALSE(fileExists(folder / "date"));
    EXPECT_TRUE(folderExists(folder / "date"));
    EXPECT_FALSE(folderExists(folder / "file"));
}

TEST(FileSystem, DeleteRemovesOneFileAndReportsAMissingOne)
{
    TempFolder folder;
    writeBytes(folder / "a.ini", "x");
    EXPECT_TRUE(deleteFile(folder / "a.ini"));
    EXPECT_FALSE(fileExists(folder / "a.ini"));
    // Deleting the same name a second time fails, so the result reports whether an entry was
    // removed, not whether the name is gone afterwards.
    EXPECT_FALSE(deleteFile(folder / "a.ini"));
    ASSERT_TRUE(makeFolder(folder / "date"));
    // deleteFile refuses a folder, and the next check confirms that the folder was left in place.
    EXPECT_FALSE(deleteFile(folder / "date"));
    EXPECT_TRUE(folderExists(folder / "date"));
}

TEST(FileSystem, CopyWithAndWithoutOverwrite)
{
    TempFolder folder;
    writeBytes(folder / "source", "new");
    writeBytes(folder / "target", "old");

    // KeepExisting fails when the target exists and leaves the target's content untouched.
    EXPECT_FALSE(copyFile(folder / "source", folder / "target", CopyMode::KeepExisting));
    EXPECT_EQ(readBytes(folder / "target"), "old");

    EXPECT_TRUE(copyFile(folder / "source", folder / "target", CopyMode::Overwrite));
    EXPECT_EQ(readBytes(folder / "target"), "new");

    // KeepExisting refuses only an existing target, so a copy to a new name is written.
    EXPECT_TRUE(copyFile(folder / "source", folder / "fresh", CopyMode::KeepExisting));
    EXPECT_EQ(readBytes(folder / "fresh"), "new");
}

TEST(FileSystem, CopyFailsWithoutASourceOrATargetFolder)
{
    TempFolder folder;
    writeBytes(folder / "source", "x");
    EXPECT_FALSE(copyFile(folder / "missing", folder / "target", CopyMode::Overwrite));
    // A missing parent folder is not created, and neither failed copy leaves a target file behind.
    EXPECT_FALSE(copyFile(folder / "source", folder / "no-folder" / "target", CopyMode::Overwrite));
    EXPECT_FALSE(pathExists(folder / "target"));
}

TEST(FileSystem, CopyOntoItselfKeepsTheContent)
{
    TempFolder folder;
    writeBytes(folder / "same", "content");
    // Copying a file onto itself with Overwrite succeeds without emptying it; KeepExisting fails
    // because the target, being the source, exists.
    EXPECT_TRUE(copyFile(folder / "same", folder / "same", CopyMode::Overwrite));
    EXPECT_FALSE(copyFile(folder / "same", folder / "same", CopyMode::KeepExisting));
    EXPECT_EQ(readBytes(folder / "same"), "content");
}

TEST(FileSystem, MakeFolderMakesOneLevelAndRefusesExisting)
{
    TempFolder folder;
    EXPECT_TRUE(makeFolder(folder / "binlist"));
    EXPECT_FALSE(makeFolder(folder / "binlist"));
    // Only one level is made, so the missing intermediate folder makes the call fail.
    EXPECT_FALSE(makeFolder(folder / "a" / "b"));
    writeBytes(folder / "img", "a file");
    // A file with the same name also counts as existing.
    EXPECT_FALSE(makeFolder(folder / "img"));
}

TEST(FileSystem, ListingIsSortedAndSplitsFilesFromFolders)
{
    TempFolder folder;
    for (const char* name : { "篮球社团B队.ini", "b.mp3", "A.mp3", "篮球社团A队.ini", "a.mp3", "10.mp3", "2.mp3" })
        writeBytes(folder / name, "");
    ASSERT_TRUE(makeFolder(folder / "sub"));
    ASSERT_TRUE(makeFolder(folder / "date"));

    // The expected order is plain byte order: digits, then capitals, then lowercase, then
    // multi-byte names. So 10.mp3 comes before 2.mp3, and A.mp3 before a.mp3. Folders are left out
    // of this list, and files out of the next one.
    EXPECT_EQ(listFiles(folder.path()),
        (Names { "10.mp3", "2.mp3", "A.mp3", "a.mp3", "b.mp3", "篮球社团A队.ini", "篮球社团B队.ini" }));
    EXPECT_EQ(listFolders(folder.path()), (Names { "date", "sub" }));
}

TEST(FileSystem, ListingOfAMissingFolderIsEmpty)
{
    TempFolder folder;
    // A folder that does not exist lists as empty instead of failing.
    EXPECT_TRUE(listFiles(folder / "music").empty());
    EXPECT_TRUE(listFolders(folder / "music").empty());
}

TEST(FileSystem, NamesThatAreNotUtf8AreShownInTheCodePage)
{
    // Each pair holds raw bytes and the UTF-8 text expected for display; valid UTF-8 passes
    // through unchanged, and an empty name stays empty.
    const std::pair<std::string, std::string> cases[] = {
        {"a.mp3", "a.mp3"},
        {"比分.txt", "比分.txt"},
        {"\xB1\xC8\xB7\xD6.txt", "比分.txt"},                 // GBK bytes on disk
        {"比分/\xC0\xBA\xC7\xF2.mp3", "比分/篮球.mp3"},         // each part by itself
        {"/music/\xB1\xC8/a.mp3", "/music/比/a.mp3"},
        {"\xB1\xC8\xB7\xD6\xFF", "比分\uFFFD"}, // a byte without a character in the code page
        {"\xFF\xFE.txt", "\uFFFD\uFFFD.txt"},
        {"/music/\xC0/a.mp3", "/music/\uFFFD/a.mp3"},
        {"", ""},
    };
    // The raw bytes are streamed on failure, so the failing case can be identified.
    for (const auto& [bytes, shown] : cases)
        EXPECT_EQ(shownFileName(bytes), shown) << bytes;
}

TEST(FileSystem, AShownNameFindsTheEntryByItsBytes)
{
    TempFolder folder;
    // Each file's content records which spelling it is; the empty contents matter for the rule
    // that prefers the non-empty spelling.
    const std::pair<const char*, const char*> files[] = {
        {"\xB1\xC8\xB7\xD6.mp3", "gbk"},
        {"both.mp3", "utf8"},
        {"\xC0\xBA\xC7\xF2.mp3", "gbk"},
        {"篮球.mp3", "utf8"},
        {"\xFF\xFE.mp3", "no characters"},
        {"\xFE\xFF.mp3", "no characters either"},
        // Both spellings, one of them empty or both (球, 队, 人 in GBK).
        {"球.mp3", ""},
        {"\xC7\xF2.mp3", "gbk"},
        {"队.mp3", "utf8"},
        {"\xB6\xD3.mp3", ""},
        {"人.mp3", ""},
        {"\xC8\xCB.mp3", ""},
    };
    for (const auto& [name, bytes] : files)
        writeBytes(folder / name, bytes);
    // Each shown name must resolve to the entry that bears it. Where both a UTF-8 and a code-page
    // spelling exist, the UTF-8 one wins unless it is empty and the other is not. Where no entry
    // exists, the shown name itself is used.
    const std::pair<std::string, std::string> cases[] = {
        {"\uFFFD\uFFFD.mp3", "\xFE\xFF.mp3"}, // shown alike: the first by its bytes
        {"比分.mp3", "\xB1\xC8\xB7\xD6.mp3"},
        {"both.mp3", "both.mp3"},
        {"篮球.mp3", "篮球.mp3"},         // the UTF-8 name, when both are there
        {"球.mp3", "\xC7\xF2.mp3"},      // ... unless it is empty and the other is not
        {"队.mp3", "队.mp3"},
        {"人.mp3", "人.mp3"},
        {"new.mp3", "new.mp3"}, // nothing there yet
        {"新.mp3", "新.mp3"},
        {decodeAnsi("\xFF\xB1.mp3"), "\xFF\xB1.mp3"}, // bytes that are no text, kept
    };
    // entryPath returns a full path under the folder, so the expected path joins the folder with
    // the bytes on disk.
    for (const auto& [shown, onDisk] : cases)
        EXPECT_EQ(entryPath(folder.path(), shown), folder.path() / onDisk) << shown;
}

// A folder filled from both systems: each name is listed once, as it is shown, files apart from
// folders, in the order of the bytes of its first spelling.
TEST(FileSystem, ShownNamesAreListedOnceEach)
{
    TempFolder folder;
    // Several of these files share a shown name with another file, and one shares its shown name
    // with a folder; files and folders are de-duplicated separately.
    for (const char* name : {"\xBA\xFE\xC8\xCB\xB6\xD3.ini", "湖人队.ini", "a.ini", "\xFF.ini", "\xFE.ini", "\xC7\xF2"})
        writeBytes(folder / name, "");
    for (const char* name : {"球", "\xD2\xF4\xC0\xD6", "音乐"})
        makeFolder(folder / name);
    // Six files collapse to four names. The U+FFFD name comes last because its first spelling
    // starts with byte 0xFE, the highest leading byte here.
    EXPECT_EQ(listShownFiles(folder.path()), (Names{"a.ini", "湖人队.ini", "球", "\uFFFD.ini"}));
    EXPECT_EQ(listShownFolders(folder.path()), (Names{"音乐", "球"}));
    // A missing folder lists as empty here too.
    EXPECT_TRUE(listShownFiles(folder / "missing").empty());
}

TEST(FileSystem, ReadingBytesTakesOnlyARegularFileWithinTheBound)
{
    TempFolder folder;
    // The pipe, /dev/zero and the folder are not regular files, and each must yield nullopt
    // whatever the bound.
    writeBytes(folder / "ten", "0123456789");
    ::mkfifo((folder / "pipe").c_str(), 0666);
    makeFolder(folder / "dir");
    struct Case {
        std::filesystem::path path;
        std::uintmax_t maxBytes;
        std::optional<std::string> bytes;
    };
    // The bound is inclusive: the ten-byte file is read with maxBytes 10 and refused with 9,
    // giving nothing rather than a shortened prefix.
    const Case cases[] = {
        {folder / "ten", UINTMAX_MAX, "0123456789"},
        {folder / "ten", 10, "0123456789"},
        {folder / "ten", 9, std::nullopt},
        {folder / "pipe", UINTMAX_MAX, std::nullopt},
        {"/dev/zero", 1 << 20, std::nullopt},
        {folder / "dir", UINTMAX_MAX, std::nullopt},
        {folder / "missing", UINTMAX_MAX, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readFileBytes(c.path, c.maxBytes), c.bytes) << c.path << " within " << c.maxBytes;
}
