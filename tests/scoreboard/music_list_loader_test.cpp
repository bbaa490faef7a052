/*
 * Tests how LoadMusicList fills the board's music list box, its count label and the chosen track
 * (currentMp3) from a folder. The fixture loads the board and then empties the list, so each test
 * sees only what its own LoadMusicList call adds. entries() reads the rows back in order for
 * comparison. The cases cover which names count as MP3 files, the listing order, names not in
 * UTF-8, keeping or clearing the chosen track, and a missing folder.
 */
#include "board_fixture.h"

#include "scoreboard/music_list_loader.h"

#include "controls/core/qel_label.h"
#include "platform/forms/list_box.h"
#include "platform/system/file_system.h"

namespace scoreboard::test {
namespace {

using plat::forms::ListBox;

class MusicListLoaderTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        loadBoard();
        // The board's own load has already filled the list from the music folder, as
        // TheBoardsLoadFillsTheList shows; clearing it keeps that earlier load out of each test's
        // expected rows.
        list().clear();
    }
    ListBox& list() { return control<ListBox>("mp3list"); }
    std::string countText() { return control<qel::qelLabel>("mp3numlab").Caption(); }
    std::vector<std::string> entries()
    {
        std::vector<std::string> out;
        for (int i = 0; i < list().listCount(); ++i)
            out.push_back(list().list(i));
        return out;
    }
};

// The extension in any case, as the open dialog lists the files: what is copied is listed.
TEST_F(MusicListLoaderTest, NamesWithTheExtensionMp3InAnyCaseAreListed)
{
    for (const char* name : {"b.mp3", "a.mp3", "c.MP3", "D.Mp3", "d.wma", "e.mp3.txt", "fmp3", ".mp3x"})
        writeBytes(path("music") / name, "");
    LoadMusicList(musicFolderPath());
    // Rows come in byte order, so "D.Mp3" sorts before lowercase "a.mp3". "d.wma", "e.mp3.txt",
    // "fmp3" and ".mp3x" are left out, because only a name ending in ".mp3", in any case, is
    // listed.
    EXPECT_EQ(entries(), (std::vector<std::string>{"D.Mp3", "a.mp3", "b.mp3", "c.MP3"}));
    EXPECT_EQ(countText(), "共:4首");
    // Nothing was chosen: the first entry is.
    EXPECT_EQ(user().currentMp3, "D.Mp3");
    // currentMp3 was empty, so the first row is both chosen and selected.
    EXPECT_EQ(list().listIndex(), 0);
}

TEST_F(MusicListLoaderTest, NamesThatAreNotUtf8AreShownInTheCodePageAndFoundByTheirBytes)
{
    const std::pair<std::string, std::string> files[] = {
        {"\xB1\xC8\xB7\xD6.mp3", "比分.mp3"}, // GBK bytes on disk
        {"篮球.mp3", "篮球.mp3"},
        {"a.mp3", "a.mp3"},
    };
    // Each file holds its own name as bytes, so only the empty file written next has no content.
    for (const auto& [bytes, shown] : files)
        writeBytes(path("music") / bytes, bytes);
    // The same name in both spellings is listed once; the empty one gives way.
    writeBytes(path("music/比分.mp3"), "");
    LoadMusicList(musicFolderPath());
    // Four files were written but three rows appear, because the two spellings of one name make a
    // single row.
    EXPECT_EQ(entries(), (std::vector<std::string>{"a.mp3", "比分.mp3", "篮球.mp3"}));
    EXPECT_EQ(countText(), "共:3首");
    // entryPath turns the name as shown back into the bytes on disk, so the non-empty file, not
    // the empty one, is the one that is found and played.
    for (const auto& [bytes, shown] : files)
        EXPECT_EQ(plat::sys::entryPath(musicFolderPath(), shown), musicFolderPath() / bytes) << shown;
}

TEST_F(MusicListLoaderTest, TheChosenTrackIsSelectedOrNothingWhenItIsGone)
{
    for (const char* name : {"a.mp3", "b.mp3"})
        writeBytes(path("music") / name, "");
    user().currentMp3 = "b.mp3";
    LoadMusicList(musicFolderPath());
    EXPECT_EQ(list().listIndex(), 1);

    list().clear();
    user().currentMp3 = "deleted.mp3";
    LoadMusicList(musicFolderPath());
    // A chosen name that is no longer in the folder leaves no row selected, but currentMp3 keeps
    // that name. The empty-folder case below clears it instead.
    EXPECT_EQ(list().listIndex(), -1);
    EXPECT_EQ(user().currentMp3, "deleted.mp3");
    EXPECT_EQ(countText(), "共:2首");
}

TEST_F(MusicListLoaderTest, AnEmptyOrMissingFolderLeavesNoTrack)
{
    user().currentMp3 = "gone.mp3";
    // A missing folder is created again, and currentMp3 is cleared because there are no rows to
    // choose from.
    std::filesystem::remove_all(path("music"));
    LoadMusicList(musicFolderPath());
    EXPECT_TRUE(std::filesystem::is_directory(path("music")));
    EXPECT_EQ(list().listCount(), 0);
    EXPECT_EQ(user().currentMp3, "");
    EXPECT_EQ(countText(), "共:0首");
}

TEST_F(MusicListLoaderTest, AMissingFolderIsMadeWhereItWasAskedFor)
{
    std::filesystem::remove_all(path("music"));
    // The folder is created at the path passed in, not at the default music folder.
    LoadMusicList(path("tracks"));
    EXPECT_TRUE(std::filesystem::is_directory(path("tracks")));
    EXPECT_FALSE(std::filesystem::exists(path("music")));
    EXPECT_EQ(countText(), "共:0首");
}

TEST_F(MusicListLoaderTest, TheBoardsLoadFillsTheList)
{
    // The board is unloaded and loaded again so that its load runs with theme.mp3 already on disk.
    board->unload();
    writeBytes(path("music/theme.mp3"), "");
    user().currentMp3.clear();
    board->load();
    EXPECT_EQ(entries(), (std::vector<std::string>{"theme.mp3"}));
    EXPECT_EQ(user().currentMp3, "theme.mp3");
}

} // namespace
} // namespace scoreboard::test
