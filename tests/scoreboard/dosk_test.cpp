/*
 * Checks the display-mode functions against a recorded display installed for each test: switching
 * sizes, reading the size saved in config.ini and putting the display back at the end. The end is
 * checked with the display-switched mark and the messages on standard error. Also checks how
 * ParseMultiSelect splits a file dialog's text into a folder and file names, for one path and for
 * NUL-separated lists.
 */
#include "program_folder_fixture.h"

#include "scoreboard/dosk.h"

#include "platform/system/display_modes_service.h"
#include "platform/system/recorded_display_modes.h"

#include <memory>

namespace scoreboard::test {
namespace {

using plat::sys::DisplaySize;
using plat::sys::RecordedDisplayModes;

class DisplayModeTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // The recorded display starts at 1024 x 768 and keeps every change it is asked for. The
        // raw pointer stays valid while the installed service owns the object, until TearDown
        // installs nullptr.
        auto modes = std::make_unique<RecordedDisplayModes>(DisplaySize{ 1024, 768 });
        display = modes.get();
        plat::sys::installDisplayModes(std::move(modes));
    }
    void TearDown() override
    {
        plat::sys::installDisplayModes(nullptr);
        ProgramFolderTest::TearDown();
    }

    RecordedDisplayModes* display = nullptr;
};

TEST_F(DisplayModeTest, SwitchesToAnOfferedSizeAndLeavesTheDisplayOtherwise)
{
    SetDisplayMode(1920, 1080);
    EXPECT_EQ(display->screenSize(), (DisplaySize{ 1920, 1080 }));
    SetDisplayMode(1024, 768);
    EXPECT_EQ(display->screenSize(), (DisplaySize{ 1024, 768 }));
    // 1111 x 333 is not a size the display offers. The request is still recorded, but the screen
    // keeps 1024 x 768.
    SetDisplayMode(1111, 333);
    EXPECT_EQ(display->screenSize(), (DisplaySize{ 1024, 768 }));
    EXPECT_EQ(display->changeRequests(), (std::vector<DisplaySize>{ { 1920, 1080 }, { 1024, 768 }, { 1111, 333 } }));
}

TEST_F(DisplayModeTest, SavedSizeOfTheLauncher)
{
    struct Case {
        std::string_view file;
        std::optional<DisplaySize> size;
    };
    // The file holds width and height on two lines, or on one line split by a comma. Blanks around
    // the numbers are dropped, fractions are cut to their whole part, and lines after the second
    // are ignored. Empty text, a missing height, zero or negative sizes, words, out-of-range
    // values such as 40000 and blank lines all give nullopt.
    const Case cases[] = {
        { "1920\r\n1080\r\n", DisplaySize{ 1920, 1080 } },
        { "1280\r\n1024", DisplaySize{ 1280, 1024 } },
        { "  1600 \r\n 900  \r\n", DisplaySize{ 1600, 900 } },
        { "1366,768\r\n", DisplaySize{ 1366, 768 } },
        { "1920.9\r\n1080.5\r\n", DisplaySize{ 1920, 1080 } },
        { "1920\r\n1080\r\nextra\r\n", DisplaySize{ 1920, 1080 } },
        { "", std::nullopt },
        { "1920\r\n", std::nullopt },
        { "0\r\n0\r\n", std::nullopt },
        { "1920\r\n0\r\n", std::nullopt },
        { "-1024\r\n768\r\n", std::nullopt },
        { "wide\r\n768\r\n", std::nullopt },
        { "40000\r\n768\r\n", std::nullopt },
        { "\r\n\r\n", std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file));
        writeBytes(path("config.ini"), c.file);
        EXPECT_EQ(readSavedDisplayMode(), c.size);
    }
}

TEST_F(DisplayModeTest, RestoreAsksForTheSavedSizeOnly)
{
    // A missing or unusable file makes the restore return false without asking the display for any
    // change.
    EXPECT_FALSE(restoreSavedDisplayMode()); // no config.ini
    writeBytes(path("config.ini"), "0\r\n0\r\n");
    EXPECT_FALSE(restoreSavedDisplayMode());
    EXPECT_TRUE(display->changeRequests().empty());

    writeBytes(path("config.ini"), "1920\r\n1080\r\n");
    EXPECT_TRUE(restoreSavedDisplayMode());
    EXPECT_EQ(display->changeRequests(), (std::vector<DisplaySize>{ { 1920, 1080 } }));
    EXPECT_EQ(display->screenSize(), (DisplaySize{ 1920, 1080 }));
}

// The end puts the display back to what config.ini holds, else to what the board knew at its
// start (the data folder gone with a stick pulled out); where the display stays switched, one line
// on standard error gives the way back by hand.
TEST_F(DisplayModeTest, RestoreFallsBackOnTheSizeKnownAtTheStartAndTellsADisplayLeftSwitched)
{
    const std::string unknownSize = "ball: the size to put the display back to could not be read from " + path("config.ini").string()
        + "; switch it back by hand: xrandr --output NAME --auto (NAME as xrandr lists it), or xrandr -s 0\n";
    const std::string notBack = "ball: the display could not be put back to 1920 x 1080; switch it back by hand: xrandr -s 1920x1080, "
                                "or xrandr --output NAME --auto (NAME as xrandr lists it)\n";
    struct Row {
        const char* what;
        std::optional<std::string> file; // config.ini at the end
        DisplayReturn known;
        bool refused;                    // the display takes no change
        std::vector<DisplaySize> asked;
        DisplaySize after;
        bool markLeft;
        std::string said;
    };
    const DisplaySize kept { 1920, 1080 };
    // The size in the file wins over the size known at the start. With the folder gone, the known
    // size is asked for. With no size at all, nothing is asked; only when the display-switched
    // mark exists does a line give the way back, and the mark stays. A refused change also keeps
    // the mark and prints the other line.
    const Row rows[] = {
        { "the file as it is now", "1280\r\n1024\r\n", { kept, true }, false, { { 1280, 1024 } }, { 1280, 1024 }, false, "" },
        { "the folder gone: the size from the start", std::nullopt, { kept, true }, false, { kept }, kept, false, "" },
        { "no size ever, the switch marked", std::nullopt, { std::nullopt, true }, false, {}, { 1024, 768 }, true, unknownSize },
        { "no size ever, nothing switched", std::nullopt, { std::nullopt, false }, false, {}, { 1024, 768 }, false, "" },
        { "a size the display refuses", std::nullopt, { kept, true }, true, { kept }, { 1024, 768 }, true, notBack },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The display object and the program folder carry over from row to row. So the file, the
        // mark, the screen size, the recorded requests and the refusal are all reset before each
        // row.
        std::filesystem::remove(path("config.ini"));
        if (row.file)
            writeBytes(path("config.ini"), *row.file);
        std::filesystem::remove(path("display-switched"));
        if (row.known.switched)
            writeBytes(path("display-switched"), "");
        display->setScreenSize({ 1024, 768 });
        display->clearChangeRequests();
        display->setRefuseChanges(row.refused);
        testing::internal::CaptureStderr();
        // The result is true whenever a change was asked for, even when the display refused it, as
        // in the last row.
        EXPECT_EQ(restoreSavedDisplayMode(row.known), !row.asked.empty());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), row.said);
        EXPECT_EQ(display->changeRequests(), row.asked);
        EXPECT_EQ(display->screenSize(), row.after);
        EXPECT_EQ(std::filesystem::exists(path("display-switched")), row.markLeft);
    }
}

TEST(ParseMultiSelect, SplitsTheDialogText)
{
    using namespace std::string_literals;
    struct Case {
        std::string spec;
        std::string folder;
        std::vector<std::string> names;
    };
    // For a single path, the folder is the text up to and including the last separator. With
    // NUL-separated parts, the first part is the folder, and each later part is a name. The folder
    // gets a separator added unless it already ends in one, a backslash or a slash to match its
    // own style. A trailing NUL gives an empty last name; after a single path it stays in the
    // name.
    const Case cases[] = {
        { "C:\\music\\a.mp3", "C:\\music\\", { "a.mp3" } },
        { "C:\\a.mp3", "C:\\", { "a.mp3" } },
        { "C:\\music\0a.mp3\0b.mp3\0c.mp3"s, "C:\\music\\", { "a.mp3", "b.mp3", "c.mp3" } },
        { "C:\\\0a.mp3\0b.mp3"s, "C:\\", { "a.mp3", "b.mp3" } },
        { "/home/op/music/a b.mp3", "/home/op/music/", { "a b.mp3" } },
        { "/home/op/music\0一.mp3\0二.mp3"s, "/home/op/music/", { "一.mp3", "二.mp3" } },
        // The NUL the music player appends.
        { "C:\\music\0a.mp3\0b.mp3\0"s, "C:\\music\\", { "a.mp3", "b.mp3", "" } },
        { "C:\\music\\a.mp3\0"s, "C:\\music\\", { "a.mp3\0"s } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const FileSelection s = ParseMultiSelect(c.spec);
        EXPECT_EQ(s.folder, c.folder);
        EXPECT_EQ(s.names, c.names);
    }
}

TEST(ParseMultiSelect, ABareNameLiesInTheCurrentFolder)
{
    // A name with no folder is placed in the current working folder, which is given with a
    // trailing slash.
    const std::string current = std::filesystem::current_path().string();
    const FileSelection s = ParseMultiSelect("a.mp3");
    EXPECT_EQ(s.folder, current.back() == '/' ? current : current + "/");
    EXPECT_EQ(s.names, (std::vector<std::string>{ "a.mp3" }));
}

} // namespace
} // namespace scoreboard::test
