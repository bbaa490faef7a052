/*
 * Drives the open-file dialog through its common-dialog fixture. Each test queues steps with
 * whenIdle that run while showOpen is up. The steps inspect the dialog through
 * OpenFileDialog::current() and queue clicks and keys. The test then checks what showOpen returned
 * and what the dialog object holds. The folder holds mp3 files in varied letter case, a wma, a
 * hidden mp3 and a subfolder, and the filter offers an mp3 choice and all files. Further tests
 * cover multiple selection, cancel, typed names, names stored in the GBK code page, and the free
 * functions that split quoted names and parse and match filters.
 */
#include "common_dialog_fixture.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/label.h"
#include "platform/forms/open_file_dialog.h"
#include "platform/forms/text_box.h"

namespace plat::forms::testing {

using namespace plat::win;

class OpenFileDialogTest : public CommonDialogTest {
protected:
    OpenFileDialogTest()
    {
        // The hidden mp3 fits the filter but must not be listed; ccc.MP3 checks that matching
        // ignores case; d.wma falls outside the first choice.
        for (const char* name : {"a.mp3", "bb.mp3", "ccc.MP3", "d.wma", ".hidden.mp3"})
            touch(folder / name);
        touch(folder / "album" / "e.mp3");
        dialog->setFilter("音乐(*.mp3)|*.mp3|所有文件(*.*)|*.*");
        dialog->setInitDir(folder.string());
    }
    // Valid only while the dialog is shown; current() is null once showOpen returns.
    OpenFileDialog& open() { return *OpenFileDialog::current(); }
    // The entries as the list shows them, folders in brackets and first.
    std::vector<std::string> listed()
    {
        std::vector<std::string> out;
        for (int i = 0; i < open().fileList().listCount(); ++i)
            out.push_back(open().fileList().list(i));
        return out;
    }
    std::vector<std::string> seen;
};

TEST_F(OpenFileDialogTest, ListsTheFoldersAndTheFilesOfTheFilterAndADoubleClickChooses)
{
    whenIdle({
        [&] {
            seen = listed();
            EXPECT_EQ(open().title(), "打开");
            EXPECT_EQ(open().folder(), folder);
            // The folder shows whole in its tooltip; its end at least in the field.
            EXPECT_EQ(open().folderLabel().toolTipText(), folder.string());
            std::string caption = open().folderLabel().caption();
            // Only the folder's last 12 characters are compared with the label's end; the whole
            // path is checked in the tooltip.
            std::string tail = folder.string().substr(folder.string().size() - 12);
            EXPECT_EQ(caption.substr(caption.size() - tail.size()), tail);
            EXPECT_EQ(GetFocus(), open().nameBox().hwnd());
            queueClick(entry(open().fileList(), open().entryOf("bb.mp3")), true);
        },
    });
    ASSERT_TRUE(dialog->showOpen());
    // Folders first, then the files whose names end in .mp3 whatever the case; no hidden files.
    EXPECT_EQ(seen, (std::vector<std::string>{"[..]", "[album]", "a.mp3", "bb.mp3", "ccc.MP3"}));
    EXPECT_EQ(dialog->fileName(), (folder / "bb.mp3").string());
    EXPECT_EQ(dialog->fileTitle(), "bb.mp3");
    EXPECT_EQ(dialog->filterIndex(), 1);
    // The chosen file's folder became the current folder.
    EXPECT_EQ(std::filesystem::current_path(), folder);
    EXPECT_EQ(OpenFileDialog::current(), nullptr);
}

TEST_F(OpenFileDialogTest, AMultipleSelectionGivesTheFolderAndTheNamesBetweenNulCharacters)
{
    dialog->setFlags(cdlOFNExplorer | cdlOFNAllowMultiselect); // 524800
    EXPECT_EQ(dialog->flags(), 524800);
    std::string shown;
    whenIdle({
        [&] { queueClick(entry(open().fileList(), open().entryOf("a.mp3"))); },
        [&] { queueShiftClick(entry(open().fileList(), open().entryOf("ccc.MP3"))); },
        [&] {
            shown = open().nameBox().text();
            queueClick(centre(open().openButton()));
        },
    });
    ASSERT_TRUE(dialog->showOpen());
    EXPECT_EQ(shown, "\"a.mp3\" \"bb.mp3\" \"ccc.MP3\"");
    // Folder, then each name after a NUL; the literal holds embedded NULs, so its length is given:
    // 1 + 5 + 1 + 6 + 1 + 7 = 21.
    EXPECT_EQ(dialog->fileName(), folder.string() + std::string("\0a.mp3\0bb.mp3\0ccc.MP3", 21));
    // With several files chosen, the title is empty.
    EXPECT_EQ(dialog->fileTitle(), "");
    // Split as the program's parser does: the part after the current folder.
    std::string dir = std::filesystem::current_path().string();
    // This split works only because the choice made the listed folder current, so the first
    // character after it is the separator.
    std::string rest = dialog->fileName().substr(dir.size());
    EXPECT_EQ(rest[0], '\0');
}

TEST_F(OpenFileDialogTest, OneFileOfAMultipleSelectionDialogIsItsFullPath)
{
    dialog->setFlags(cdlOFNExplorer | cdlOFNAllowMultiselect);
    whenIdle({
        [&] { queueClick(entry(open().fileList(), open().entryOf("a.mp3"))); },
        [&] { queueShiftClick(entry(open().fileList(), open().entryOf("ccc.MP3")), VK_CONTROL); }, // Ctrl: ccc too
        [&] {
            // A 600 ms pause separates the two Ctrl-clicks on the same entry.
            pause(600);
            queueShiftClick(entry(open().fileList(), open().entryOf("ccc.MP3")), VK_CONTROL); // and off again
        },
        [&] { queueKey(VK_RETURN); },
    });
    ASSERT_TRUE(dialog->showOpen());
    // With one file left selected, the name is its full path, not the folder-and-names form.
    EXPECT_EQ(dialog->fileName(), (folder / "a.mp3").string());
}

TEST_F(OpenFileDialogTest, CancelLeavesTheFileNameAndRaisesTheErrorWhenAskedTo)
{
    dialog->setFileName("");
    whenIdle({[&] { queueKey(VK_ESCAPE); }});
    EXPECT_FALSE(dialog->showOpen());
    EXPECT_EQ(dialog->fileName(), "");
    // before is the current folder the fixture recorded, which a cancel leaves unchanged.
    EXPECT_EQ(std::filesystem::current_path(), before);
    // The cancel button and the close box cancel too.
    whenIdle({[&] { queueClick(centre(open().cancelButton())); }});
    EXPECT_FALSE(dialog->showOpen());
    whenIdle({[&] {
        gfx::Rect box = open().closeBox();
        // closeBox is in client coordinates; its centre is moved by the client origin on screen to
        // click it.
        gfx::Point o = ClientToScreen(open().hwnd(), {0, 0});
        queueClick({o.x + (box.left + box.right) / 2, o.y + (box.top + box.bottom) / 2});
    }});
    EXPECT_FALSE(dialog->showOpen());
    // With CancelError the cancel is an error (number 32755).
    dialog->setCancelError(true);
    whenIdle({[&] { queueKey(VK_ESCAPE); }});
    // With CancelError set, showOpen throws CommonDialogCancelled instead of returning false;
    // reaching ADD_FAILURE means it returned.
    try {
        dialog->showOpen();
        ADD_FAILURE() << "no error raised";
    } catch (const CommonDialogCancelled& e) {
        EXPECT_EQ(e.number(), 32755);
    }
}

TEST_F(OpenFileDialogTest, FoldersOpenAndTypedNamesPatternsAndFilterChoicesApply)
{
    std::vector<std::string> inAlbum, afterUp, wma, all;
    whenIdle({
        [&] { queueClick(entry(open().fileList(), open().entryOf("album")), true); },
        [&] {
            inAlbum = listed();
            // Entry 0 is always the parent folder, [..].
            queueClick(entry(open().fileList(), 0), true); // [..]
        },
        [&] {
            afterUp = listed();
            queueClick(centre(open().nameBox()));
            queueText("*.wma");
            queueKey(VK_RETURN);
        },
        [&] {
            wma = listed();
            // Setting the type list index to 1 chooses the second filter choice; filterIndex later
            // reports it as 2, counting from one.
            open().typeBox().setListIndex(1); // 所有文件
        },
        [&] {
            all = listed();
            pause(600);
            queueClick(centre(open().nameBox()));
            // Home, then End with Shift held, selects the typed pattern so that album replaces it.
            queueKey(VK_HOME, true, true);
            queueKey(VK_SHIFT, true, false);
            queueKey(VK_END);
            queueKey(VK_SHIFT, false, true);
            queueText("album");
            queueKey(VK_RETURN); // a folder's name opens it
        },
        [&] {
            // Opening a folder by its typed name clears the name box.
            EXPECT_EQ(open().folder(), folder / "album");
            EXPECT_EQ(open().nameBox().text(), "");
            queueText("e.mp3");
            queueKey(VK_RETURN);
        },
    });
    ASSERT_TRUE(dialog->showOpen());
    EXPECT_EQ(inAlbum, (std::vector<std::string>{"[..]", "e.mp3"}));
    EXPECT_EQ(afterUp[1], "[album]");
    EXPECT_EQ(wma, (std::vector<std::string>{"[..]", "[album]", "d.wma"}));
    EXPECT_EQ(all, (std::vector<std::string>{"[..]", "[album]", "a.mp3", "bb.mp3", "ccc.MP3", "d.wma"}));
    EXPECT_EQ(dialog->fileName(), (folder / "album" / "e.mp3").string());
    EXPECT_EQ(dialog->filterIndex(), 2);
}

// Folders and files copied from a system of the GBK code page keep their bytes on disk. The
// dialog shows them in the code page, drawn exactly as the same names in UTF-8 are, and chooses
// them by their bytes: from the list, several at once, or typed into the name box.
TEST_F(OpenFileDialogTest, NamesThatAreNotUtf8AreShownInTheCodePageAndChosenByTheirBytes)
{
    // Each pair of names is made in both spellings, under gbk and under utf8, so the lists and the
    // drawings of the two can be compared.
    const std::string music = "\xD2\xF4\xC0\xD6", score = "\xB1\xC8\xB7\xD6.mp3"; // 音乐, 比分.mp3
    for (const auto& [side, folderName, fileName] : {std::tuple{"gbk", music, score}, std::tuple{"utf8", std::string("音乐"), std::string("比分.mp3")}}) {
        std::filesystem::create_directories(folder / side / folderName);
        touch(folder / side / folderName / fileName);
        touch(folder / side / folderName / "a.mp3");
    }
    dialog->setFlags(cdlOFNExplorer | cdlOFNAllowMultiselect | cdlOFNFileMustExist);
    // The file list's screen pixels row by row; equal vectors mean the two folders were drawn
    // identically.
    auto listPixels = [&] {
        std::vector<gfx::Color> pixels;
        const gfx::Rect r = screenRectOf(open().fileList());
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                pixels.push_back(screenAt(x, y));
        return pixels;
    };
    std::vector<std::string> folders, files;
    std::vector<gfx::Color> gbkPixels, utf8Pixels;
    std::string folderShown, shown;

    dialog->setInitDir((folder / "gbk").string());
    whenIdle({
        [&] {
            folders = listed();
            // The folder is found by its UTF-8 shown name even though the bytes on disk differ.
            queueClick(entry(open().fileList(), open().entryOf("音乐")), true);
        },
        [&] {
            files = listed();
            folderShown = open().folderLabel().toolTipText();
            queueClick(entry(open().fileList(), open().entryOf("a.mp3")));
        },
        [&] { queueShiftClick(entry(open().fileList(), open().entryOf("比分.mp3")), VK_CONTROL); },
        [&] {
            shown = open().nameBox().text();
            queueClick(centre(open().openButton()));
        },
    });
    ASSERT_TRUE(dialog->showOpen());
    EXPECT_EQ(folders, (std::vector<std::string>{"[..]", "[音乐]"}));
    EXPECT_EQ(files, (std::vector<std::string>{"[..]", "a.mp3", "比分.mp3"}));
    // The tooltip shows the path in UTF-8, while fileName and the current folder keep the bytes on
    // disk.
    EXPECT_EQ(folderShown, (folder / "gbk" / "音乐").string());
    EXPECT_EQ(shown, "\"a.mp3\" \"比分.mp3\"");
    EXPECT_EQ(dialog->fileName(), (folder / "gbk" / music).string() + '\0' + "a.mp3" + '\0' + score);
    EXPECT_EQ(std::filesystem::current_path(), folder / "gbk" / music);

    // The same names in UTF-8 look the same.
    for (auto [shownFolder, pixels] : {std::pair{folder / "gbk" / music, &gbkPixels}, std::pair{folder / "utf8" / "音乐", &utf8Pixels}}) {
        dialog->setInitDir(shownFolder.string());
        whenIdle({
            [&, pixels = pixels] {
                *pixels = listPixels();
                queueKey(VK_ESCAPE);
            },
        });
        EXPECT_FALSE(dialog->showOpen());
    }
    EXPECT_FALSE(gbkPixels.empty());
    EXPECT_EQ(gbkPixels, utf8Pixels);

    // Typed as it is shown, a single file.
    dialog->setFlags(cdlOFNFileMustExist);
    dialog->setInitDir((folder / "gbk" / music).string());
    whenIdle({
        [&] {
            queueText("比分.mp3");
            queueKey(VK_RETURN);
        },
    });
    ASSERT_TRUE(dialog->showOpen());
    // Typed in UTF-8, the name still comes back as the bytes on disk, in both fileName and
    // fileTitle.
    EXPECT_EQ(dialog->fileName(), (folder / "gbk" / music / score).string());
    EXPECT_EQ(dialog->fileTitle(), score);
}

// A folder filled from both systems holds a name in UTF-8 and in the code page: it is listed once,
// and chosen is the file that holds something (an empty one beside it was made by a program that
// looked only for the UTF-8 name).
TEST_F(OpenFileDialogTest, ANameInBothSpellingsIsListedOnceAndTheFileThatHoldsSomethingIsChosen)
{
    const std::filesystem::path both = folder / "both";
    const std::string score = "\xB1\xC8\xB7\xD6.mp3"; // 比分.mp3
    // The UTF-8 file is empty and the code-page one holds bytes, so the chosen path shows which
    // file was taken.
    writeBytes(both / "比分.mp3", "");
    writeBytes(both / score, "music");
    for (const char* name : {"\xD2\xF4\xC0\xD6", "音乐"}) // 音乐
        std::filesystem::create_directories(both / name);
    dialog->setInitDir(both.string());
    whenIdle({
        [&] {
            seen = listed();
            queueClick(entry(open().fileList(), open().entryOf("比分.mp3")), true);
        },
    });
    ASSERT_TRUE(dialog->showOpen());
    // Each name appears once although both spellings exist on disk.
    EXPECT_EQ(seen, (std::vector<std::string>{"[..]", "[音乐]", "比分.mp3"}));
    EXPECT_EQ(dialog->fileName(), (both / score).string());
}

TEST_F(OpenFileDialogTest, AMissingFileIsRefusedWhenItMustExist)
{
    dialog->setFlags(cdlOFNFileMustExist | cdlOFNNoChangeDir);
    std::string message;
    whenIdle({
        [&] {
            queueText("nothing.mp3");
            queueKey(VK_RETURN);
        },
        [&] {
            // A missing name brings up a message box naming it; after OK the dialog stays open.
            ASSERT_NE(MessageBoxForm::current(), nullptr);
            message = MessageBoxForm::current()->text();
            queueKey(VK_RETURN); // OK
        },
        [&] {
            EXPECT_TRUE(open().visible());
            open().nameBox().setText("a.mp3");
            queueKey(VK_RETURN);
        },
    });
    ASSERT_TRUE(dialog->showOpen());
    EXPECT_NE(message.find("nothing.mp3"), std::string::npos);
    EXPECT_EQ(dialog->fileName(), (folder / "a.mp3").string());
    // cdlOFNNoChangeDir: the current folder stays.
    EXPECT_EQ(std::filesystem::current_path(), before);
}

TEST_F(OpenFileDialogTest, ATypedNameMustBeOfTheChosenTypeAsTheListedOnesAre)
{
    // A name without an extension, typed as a full path, must still be refused under the mp3
    // choice.
    touch(folder / "hostname");
    struct Case {
        std::string typed;
        bool refused;
    };
    const Case cases[] = {
        {"d.wma", true},
        {(folder / "hostname").string(), true},
        {"\"a.mp3\" \"d.wma\"", true},
        {"ccc.MP3", false}, // letters match without regard to case, as in the list
    };
    for (const Case& c : cases) {
        std::string message;
        bool refusedThenOpen = false;
        whenIdle({
            [&] {
                queueText(c.typed);
                queueKey(VK_RETURN);
            },
            [&] {
                // A chosen name ends the dialog, so the later steps find no box and no dialog and
                // do nothing.
                if (!MessageBoxForm::current())
                    return; // chosen
                message = MessageBoxForm::current()->text();
                queueKey(VK_RETURN); // OK
            },
            [&] {
                if (!OpenFileDialog::current())
                    return;
                refusedThenOpen = open().visible();
                queueKey(VK_ESCAPE);
            },
        });
        // Set after queuing the steps but before showOpen, which is when the steps run.
        dialog->setFileName("");
        dialog->setFlags(cdlOFNExplorer | cdlOFNAllowMultiselect | cdlOFNNoChangeDir);
        const bool chosen = dialog->showOpen();
        EXPECT_EQ(chosen, !c.refused) << c.typed;
        EXPECT_EQ(refusedThenOpen, c.refused) << c.typed;
        if (c.refused) {
            // A refusal names the chosen filter choice by its description.
            EXPECT_NE(message.find("音乐(*.mp3)"), std::string::npos) << c.typed << ": " << message;
        }
    }
}

TEST(OpenFileDialogNames, QuotedNamesSplit)
{
    struct Case {
        const char* text;
        std::vector<std::string> names;
    };
    // Quoted names split at their quotes even with no space between; unquoted text is one name,
    // trimmed at its ends but keeping inner spaces; an unclosed quote still gives its name.
    const Case cases[] = {
        {"", {}},
        {"  a.mp3 ", {"a.mp3"}},
        {"one two.mp3", {"one two.mp3"}},
        {"\"a.mp3\" \"b c.mp3\"", {"a.mp3", "b c.mp3"}},
        {"\"a.mp3\"\"b.mp3\"", {"a.mp3", "b.mp3"}},
        {"\"unclosed.mp3", {"unclosed.mp3"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OpenFileDialog::splitNames(c.text), c.names) << c.text;
}

} // namespace plat::forms::testing

namespace plat::forms::testing {

TEST(FileFilter, ChoicesAndPatterns)
{
    // Choices come as description and pattern pairs split at '|'; a choice's patterns split at ';'
    // with the spaces trimmed.
    auto f = parseFileFilter("音乐(*.mp3)|*.mp3|声音|*.wav; *.mp3|所有文件(*.*)|*.*");
    ASSERT_EQ(f.size(), size_t(3));
    EXPECT_EQ(f[0].description, "音乐(*.mp3)");
    EXPECT_EQ(f[0].patterns, (std::vector<std::string>{"*.mp3"}));
    EXPECT_EQ(f[1].patterns, (std::vector<std::string>{"*.wav", "*.mp3"}));
    EXPECT_TRUE(parseFileFilter("").empty());
    // A description with no pattern part gives a choice without patterns, and an empty pattern
    // list matches any name.
    auto unfinished = parseFileFilter("只有说明");
    ASSERT_EQ(unfinished.size(), size_t(1));
    EXPECT_TRUE(unfinished[0].patterns.empty());
    EXPECT_TRUE(matchesAnyPattern("anything", unfinished[0].patterns));

    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // Matching ignores case and covers the whole name: "mp3" fails "*.mp3", whose dot is required,
    // yet "noext" matches "*.*", so that pattern takes every name.
    const Case cases[] = {
        {"a.mp3", "*.mp3", true},    {"A.MP3", "*.mp3", true},       {"a.mp3x", "*.mp3", false}, {"mp3", "*.mp3", false},
        {"noext", "*.*", true},      {"第一首.mp3", "*.mp3", true},  {"ab.txt", "a?.txt", true}, {"abc.txt", "a?.txt", false},
        {"x.tar.gz", "*.gz", true},  {"a.mp3", "a*3", true},         {"", "*", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchesPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

} // namespace plat::forms::testing
