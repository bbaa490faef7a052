/*
 * Tests the options panel, which edits the period and overtime lengths in four minute and second
 * boxes and the eight switches in eight check boxes. lengthOfBoxes, minutesBoxText, secondsBoxText
 * and optionFileLines are first checked on their own. OptionsPanelTest then drives the panel as a
 * user would: it opens it through the command bar, clicks checks, types into boxes and presses
 * save, cancel or a default button. It then inspects the switches, the lengths, date/system.db,
 * date/config.db, the notices and the board's shown controls. A last fixture checks that MainForm
 * wires its own panel and the record list.
 */
#include "archived_match.h"
#include "panels_fixture.h"

#include "scoreboard/option_file.h"
#include "scoreboard/option_file_writer.h"
#include "scoreboard/settings_store.h"

#include "controls/core/qel_check.h"
#include "controls/core/qel_frame.h"
#include "platform/forms/text_box.h"
#include "platform/media/alpha_image.h"
#include "platform/system/ansi_codec.h"
#include "platform/window/api.h"
#include "platform/window/virtual_keys.h"

namespace scoreboard::test {
namespace {

namespace forms = plat::forms;

// The eight switches as a text of 0 and 1, position 0 first.
std::string switches()
{
    std::string bits;
    for (size_t position = 0; position < 8; ++position)
        bits += optionSwitch(user(), position) ? '1' : '0';
    return bits;
}

void setSwitches(std::string_view bits)
{
    // Expects bits to hold at least eight characters; any character other than 1 clears its
    // switch.
    for (size_t position = 0; position < 8; ++position)
        optionSwitch(user(), position) = bits[position] == '1';
}

TEST(OptionsPanelBoxes, ALengthFromItsMinutesAndSecondsBoxes)
{
    struct Case {
        const char* minutes;
        const char* seconds;
        std::optional<int16_t> length;
    };
    // A length is minutes times 60 plus seconds, so 59 and 59 give 3599. An empty box counts as 0,
    // and a fraction or trailing letters are dropped, so 1.9 and 5.5 give 65. A total of 0, a
    // negative part, or a part of 60 or more gives no length.
    const Case cases[] = {
        {"12", "00", 720},
        {"5", "00", 300},
        {"0", "45", 45},
        {"00", "45", 45},
        {"", "45", 45},
        {"59", "59", 3599},
        {"1.9", "5.5", 65},
        {"12abc", "", 720},
        {"0", "0", std::nullopt},
        {"", "", std::nullopt},
        {"-5", "00", std::nullopt},
        {"5", "-1", std::nullopt},
        {"60", "00", std::nullopt},
        {"5", "75", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lengthOfBoxes(c.minutes, c.seconds), c.length) << c.minutes << " " << c.seconds;
}

TEST(OptionsPanelBoxes, TheBoxesOfALength)
{
    struct Case {
        int32_t length;
        const char* minutes;
        const char* seconds;
    };
    // Minutes are written without padding and seconds with two digits, except that zero minutes
    // read 00. For example, 65 gives 1 and 05, and 45 gives 00 and 45.
    const Case cases[] = {{720, "12", "00"}, {300, "5", "00"}, {45, "00", "45"}, {65, "1", "05"}, {0, "00", "00"}};
    for (const Case& c : cases) {
        EXPECT_EQ(minutesBoxText(c.length), c.minutes) << c.length;
        EXPECT_EQ(secondsBoxText(c.length), c.seconds) << c.length;
    }
}

TEST(OptionFileWriter, TheLinesOfTheSwitches)
{
    MatchState state;
    // Only switches 2, 3 and 7 are set, so those three lines read True and the other five False,
    // in the fixed key order.
    state.optScoreSound = state.optScoreKeys = state.optCloseVideoOnStart = true;
    EXPECT_EQ(optionFileLines(state), (std::array<std::string, 8>{"sond10=False", "closesoud=False", "ballnumsound=True",
                                          "keynum=True", "commnum=False", "closemusic=False", "numback=False", "videclose=True"}));
}

class OptionsPanelTest : public PanelsTest {
protected:
    // Opens the panel as the command bar does.
    void openPanel()
    {
        // showBoard runs only on the first opening; later openings reuse the board.
        if (!board)
            showBoard();
        board->operation()->commandBar().click(CommandBar::Options);
        // fill loads the boxes and checks from the current state, so each opening shows the values
        // as they stand now.
        panels->options().fill();
        session->settle();
    }

    // Boxes 0 and 1 hold the period's minutes and seconds, and boxes 2 and 3 hold the overtime's,
    // as the opening test shows.
    forms::TextBox& box(int index) { return control<forms::TextBox>("settxt", index); }
    qel::qelCheck& check(int index) { return control<qel::qelCheck>("sqel1", index); }
    std::string ticks()
    {
        std::string bits;
        for (int i = 0; i < 8; ++i)
            bits += check(i).Value() == 1 ? '1' : '0';
        return bits;
    }
    // Clicks only the checks that differ from bits, because each click toggles its check.
    void tick(std::string_view bits)
    {
        for (int i = 0; i < 8; ++i)
            if ((check(i).Value() == 1) != (bits[size_t(i)] == '1'))
                clickOn(check(i));
    }
    void typeInto(int index, const std::string& text)
    {
        // A click into a box without the focus selects its whole text; in the box that has the
        // focus a double click selects the number.
        const bool focused = plat::win::GetFocus() == box(index).hwnd();
        if (focused)
            session->advance(600); // no double click with an earlier click
        clickOn(box(index));
        if (focused)
            clickOn(box(index));
        // The typed text replaces the selection; settle lets the typed keys be handled before the
        // caller reads the box.
        session->type(text);
        session->settle();
    }
    bool shown(std::string_view name) { return board->find(name)->visible(); }
};

TEST_F(OptionsPanelTest, OpeningFillsThePanelFromTheCurrentValues)
{
    showBoard();
    // 45 seconds and 300 seconds must appear as 00:45 and 5:00 in the boxes.
    user().periodLength = 45;
    user().overtimeLength = 300;
    setSwitches("10110010");
    openPanel();
    EXPECT_TRUE(shown("sysset"));
    EXPECT_EQ(box(0).text(), "00");
    EXPECT_EQ(box(1).text(), "45");
    EXPECT_EQ(box(2).text(), "5");
    EXPECT_EQ(box(3).text(), "00");
    EXPECT_EQ(ticks(), "10110010");
    const char* captions[] = {"十秒倒计时响铃", "计时结束后响铃", "加减分按钮响铃", "启用快捷键加减", "启用按钮加减分",
        "计时自动关闭音乐", "开启分数框灯光背景", "启用比赛时关闭视频"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(check(i).Caption(), captions[i]) << i;
}

TEST_F(OptionsPanelTest, SavingAppliesTheSwitchesAndWritesTheFileByteForByte)
{
    // A config file with other content, to show that the save rewrites it and keeps the old bytes
    // in a .bak copy.
    writeBytes(path("date/config.db"), "keep");
    openPanel();
    // A clock value that the save must leave alone even though the lengths change.
    user().clockSeconds = 123;
    tick("10011010");
    typeInto(0, "10");
    typeInto(1, "30");
    typeInto(2, "3");
    typeInto(3, "15");
    clickButton("qelsave");

    // One key=value line per switch in position order, each ended by CR LF, with the ticks
    // 10011010 written as True and False.
    EXPECT_EQ(readBytes(path("date/system.db")),
        "sond10=True\r\nclosesoud=False\r\nballnumsound=False\r\nkeynum=True\r\ncommnum=True\r\n"
        "closemusic=False\r\nnumback=True\r\nvideclose=False\r\n");
    EXPECT_EQ(switches(), "10011010");
    // 10 minutes 30 seconds is 630, and 3 minutes 15 seconds is 195.
    EXPECT_EQ(user().periodLength, 630);
    EXPECT_EQ(user().overtimeLength, 195);
    EXPECT_EQ(user().clockSeconds, 123) << "the running clock keeps its time";
    EXPECT_EQ(readBytes(path("date/config.db")),
        "allname=\r\ndelalltime=630\r\njstime=195\r\nballname1=\r\nballname2=\r\nzainame1=\r\nzainame2=\r\nzainame3=\r\nzainum=0\r\n")
        << "the new lengths are written at once";
    EXPECT_FALSE(shown("sysset"));
    EXPECT_EQ(notices, (std::vector<std::string>{"保存成功!"}));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(board->find("v1", i)->visible()) << i;
    EXPECT_TRUE(board->find("backw", 1)->visible());

    // Cleared, the score buttons and lights go at once.
    openPanel();
    tick("00000000");
    clickButton("qelsave");
    EXPECT_EQ(readBytes(path("date/system.db")),
        "sond10=False\r\nclosesoud=False\r\nballnumsound=False\r\nkeynum=False\r\ncommnum=False\r\n"
        "closemusic=False\r\nnumback=False\r\nvideclose=False\r\n");
    EXPECT_EQ(switches(), "00000000");
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(board->find("v1", i)->visible()) << i;
    EXPECT_FALSE(board->find("backw", 1)->visible());
    EXPECT_FALSE(board->find("backw", 2)->visible());
    // Only the data folder's entries are compared, so other files in the program folder do not
    // matter.
    std::vector<std::string> data;
    for (const std::string& entry : tree())
        if (entry.starts_with("date/"))
            data.push_back(entry);
    EXPECT_EQ(data, (std::vector<std::string>{"date/", "date/config.db", "date/config.db.bak", "date/system.db"}))
        << "no temporary file left";
    EXPECT_EQ(readBytes(path("date/config.db.bak")), "keep") << "what the settings rewrite dropped is kept";
}

TEST_F(OptionsPanelTest, WhatWasSavedIsReadBackAtTheNextStart)
{
    for (std::string_view bits : {"00000000", "11111111", "01100101"}) {
        openPanel();
        tick(bits);
        clickButton("qelsave");
        // Sets the opposite of what was saved, so only reading the file back can make the switches
        // match.
        setSwitches(bits == "11111111" ? "00000000" : "11111111");
        readOptionFile();
        EXPECT_EQ(switches(), bits);
    }
}

TEST_F(OptionsPanelTest, TheDefaultButtonsFillTheBoxesOnly)
{
    openPanel();
    tick("00000000");
    typeInto(0, "3");
    typeInto(3, "07");
    // sysconset refills the four boxes with 12:00 and 5:00 but leaves the ticks alone.
    clickButton("sysconset");
    EXPECT_EQ(box(0).text(), "12");
    EXPECT_EQ(box(1).text(), "00");
    EXPECT_EQ(box(2).text(), "5");
    EXPECT_EQ(box(3).text(), "00");
    clickButton("moset");
    EXPECT_EQ(ticks(), "11111011") << "all but stopping the music";
    // Neither default button saves: no file is written and the panel stays open.
    EXPECT_FALSE(std::filesystem::exists(path("date/system.db")));
    EXPECT_TRUE(shown("sysset"));
}

TEST_F(OptionsPanelTest, CancelKeepsEverything)
{
    setSwitches("00111011");
    openPanel();
    tick("11000100");
    typeInto(0, "30");
    // Cancel closes the panel without touching the switches, the period length or the file.
    clickButton("qelcancl");
    EXPECT_FALSE(shown("sysset"));
    EXPECT_EQ(switches(), "00111011");
    EXPECT_EQ(user().periodLength, 720);
    EXPECT_FALSE(std::filesystem::exists(path("date/system.db")));
    EXPECT_TRUE(notices.empty());
    openPanel();
    EXPECT_EQ(ticks(), "00111011") << "refilled from the current values";
    EXPECT_EQ(box(0).text(), "12");
}

TEST_F(OptionsPanelTest, ABoxAbove59BecomesZeroAndKeepsTheFocus)
{
    openPanel();
    // A seconds value of 75 is cleared to 00 and the box keeps the focus, so a correction can be
    // typed at once.
    typeInto(1, "75");
    EXPECT_EQ(box(1).text(), "00");
    EXPECT_TRUE(box(1).hwnd() == plat::win::GetFocus());
    typeInto(1, "59");
    EXPECT_EQ(box(1).text(), "59");
    // The same rule holds for the overtime minutes box, and moving there leaves box 1's valid 59
    // as it was.
    typeInto(2, "99");
    EXPECT_EQ(box(2).text(), "00");
    EXPECT_EQ(box(1).text(), "59");
}

TEST_F(OptionsPanelTest, OnlyCharactersBelowNinePlusOneReachTheBoxes)
{
    openPanel();
    // The letters and the Chinese character never reach the box. The backspace below must still
    // get through and delete the 2 before the caret.
    typeInto(0, "1a中b2");
    EXPECT_EQ(box(0).text(), "12");
    box(0).setSelStart(2);
    session->key(plat::win::VK_BACK);
    session->settle();
    EXPECT_EQ(box(0).text(), "1");
}

TEST_F(OptionsPanelTest, ABoxHoldsTheFocusKeeperWhileItHasTheFocus)
{
    openPanel();
    clickOn(box(0));
    // Timer6 stays off while either box has the focus and starts once the focus moves to the ok
    // button.
    EXPECT_FALSE(timerOn("Timer6"));
    clickOn(box(1));
    EXPECT_FALSE(timerOn("Timer6"));
    control<qel::qelCommand>("ok").setFocus();
    session->settle();
    EXPECT_TRUE(timerOn("Timer6"));
}

TEST_F(OptionsPanelTest, ALengthOfNoTimeIsRefusedAndNothingSaved)
{
    struct Case {
        const char* minutes;
        const char* seconds;
        int box;
        int focused;
    };
    // Each row gives the typed minutes and seconds, the first box of the pair they go into, and
    // the box that must get the focus back after the refusal. -5 must reach the box as typed for
    // its row to be refused.
    const Case cases[] = {{"0", "00", 0, 0}, {"-5", "00", 0, 0}, {"0", "0", 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.minutes) + ":" + c.seconds);
        openPanel();
        tick("11111111");
        typeInto(c.box, c.minutes);
        typeInto(c.box + 1, c.seconds);
        // Clears earlier messages so that only the refusal is counted.
        messages.clear();
        clickButton("qelsave");
        EXPECT_EQ(messages, (std::vector<std::string>{"提示: " + std::string(kLengthRefusedMessage)}));
        EXPECT_TRUE(shown("sysset"));
        EXPECT_EQ(box(c.focused).hwnd(), plat::win::GetFocus());
        EXPECT_EQ(user().periodLength, 720);
        EXPECT_EQ(user().overtimeLength, 300);
        // The ticks were not applied, so the switches differ from the all-on pattern that was
        // ticked.
        EXPECT_NE(switches(), "11111111");
        EXPECT_FALSE(std::filesystem::exists(path("date/system.db")));
        EXPECT_TRUE(notices.empty());
        // Closes the refused panel so that the next row opens it afresh.
        clickButton("qelcancl");
    }
}

TEST_F(OptionsPanelTest, AFileThatCannotBeWrittenIsNotReportedAsSaved)
{
    // A folder with content stands at the file's path, so writing the file fails.
    std::filesystem::create_directories(path("date/system.db/in-the-way"));
    openPanel();
    tick("00000000");
    clickButton("qelsave");
    // The failed write replaces the success notice with kOptionFileFailedNotice, while the ticks
    // still reach the switches and the panel still closes.
    EXPECT_EQ(notices, (std::vector<std::string>{std::string(kOptionFileFailedNotice)}));
    EXPECT_EQ(switches(), "00000000") << "applied all the same";
    EXPECT_FALSE(shown("sysset"));
}

} // namespace
} // namespace scoreboard::test

namespace scoreboard::test {
namespace {

using MainPanelsWiringTest = BoardTest;

TEST_F(MainPanelsWiringTest, TheCommandBarFillsTheBoardsOwnPanelAndTheRecordProceduresReachTheList)
{
    // Reaches the panel through MainForm's own panels, so this checks that the board itself builds
    // and wires it.
    MainForm& main = loadBoard();
    main.show();
    session->settle();
    ASSERT_NE(main.panels(), nullptr);
    user().periodLength = 45;
    // Switch 7 off must show as an unticked eighth check.
    optionSwitch(user(), 7) = false;
    main.operation()->commandBar().click(CommandBar::Options);
    session->settle();
    EXPECT_EQ(control<plat::forms::TextBox>("settxt", 0).text(), "00");
    EXPECT_EQ(control<plat::forms::TextBox>("settxt", 1).text(), "45");
    EXPECT_EQ(control<qel::qelCheck>("sqel1", 7).Value(), 0);

    // The archive is read as ANSI text, so the fields are encoded before they are written.
    writeBytes(path("date/balldate.db"), plat::sys::encodeAnsi("比赛时间=t1\r\n比赛主题=Cup\r\n"));
    main.balldateinput();
    auto& records = control<plat::forms::ListView>("balllist1");
    ASSERT_EQ(records.listItems().count(), 1);
    // List items count from 1, and sub-item 1 holds the record's second field.
    EXPECT_EQ(records.listItems().item(1)->subItem(1), "Cup");
    main.balldateoutput();
    // Writing the list back must give the bytes of an archived match with the same two fields.
    EXPECT_EQ(readBytes(path("date/balldate.db")), (ArchivedMatch{"t1", "Cup"}.bytes()));
}

} // namespace
} // namespace scoreboard::test
