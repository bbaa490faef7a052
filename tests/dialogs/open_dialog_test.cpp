/*
 * Tests that open the setup dialogs over a loaded board and check what shows. Each test sets an
 * idle handler on the session backend that looks among the loaded forms, records what it finds and
 * closes it, so the modal call returns and the record can be checked. The last test copies the
 * resources folder, points BALL_RESOURCES at the copy and breaks one layout, then mends it. Each
 * test clears the idle handler before it ends.
 */
#include "../scoreboard/board_fixture.h"

#include "dialogs/open_dialog.h"

#include "platform/forms/form_directory.h"
#include "platform/forms/message_box.h"
#include "platform/forms/resources_folder.h"
#include "tests/support/renamed_control.h"
#include "tests/support/scoped_env.h"

namespace dialogs::test {
namespace {

using scoreboard::SetupDialog;

// Adds nothing to the board fixture; the tests use its session, board, loadBoard, path and byte
// helpers.
class OpenDialogTest : public scoreboard::test::BoardTest {};

TEST_F(OpenDialogTest, EachDialogOpensModallyOverTheBoard)
{
    // One dialog, the name of the form it loads and the caption that form must show.
    struct Case {
        SetupDialog dialog;
        const char* form;
        const char* caption;
    };
    const Case cases[] = {
        {SetupDialog::TitleAndReferees, "m1", "比赛主题设置"},
        {SetupDialog::Clock, "m2", "比赛时间设置"},
        {SetupDialog::Teams, "m3", "球队名称设置"},
        {SetupDialog::Score, "m4", "比赛分数设置"},
        {SetupDialog::Period, "m5", "节次设置"},
        {SetupDialog::ShortcutKeys, "m6", "常用快捷键设置"},
    };
    loadBoard().show();
    for (const Case& c : cases) {
        std::string seen;
        session->backend().setIdleHandler([&] {
            // Scans all six names rather than only c.form, so a wrong dialog is still caught and
            // recorded under its own name and caption, and the check below fails readably.
            for (const char* name : {"m1", "m2", "m3", "m4", "m5", "m6"}) {
                plat::forms::Form* form = plat::forms::findLoadedForm(name);
                if (form && form->visible() && form->isModal()) {
                    seen = std::string(name) + " " + form->caption();
                    // Closing ends the dialog's modal run, so openDialog can return and the loop
                    // moves on.
                    form->close();
                    return true;
                }
            }
            return false;
        });
        // Blocks while the dialog runs modally; `seen` is filled from inside this call by the idle
        // handler.
        openDialog(c.dialog);
        EXPECT_EQ(seen, std::string(c.form) + " " + c.caption);
        EXPECT_EQ(plat::forms::findLoadedForm(c.form), nullptr) << "unloaded when closed";
    }
    // The last handler still refers to the loop's `seen`, which no longer exists once the loop
    // ends.
    session->backend().setIdleHandler(nullptr);
}

TEST_F(OpenDialogTest, TheMenuRowAndTheDisplaysOpenTheTitleAndTeamsDialogs)
{
    // Wires the board's own clicks to openDialog; it is reset to nullptr at the end so other tests
    // get no opener.
    scoreboard::setSetupDialogOpener(openDialog);
    loadBoard().show();
    session->settle();
    std::vector<std::string> seen;
    session->backend().setIdleHandler([&] {
        for (const char* name : {"m1", "m3"}) {
            plat::forms::Form* form = plat::forms::findLoadedForm(name);
            if (form && form->visible() && form->isModal()) {
                seen.push_back(name);
                form->close();
                return true;
            }
        }
        return false;
    });
    // Centre of a board control on screen, e.g. a rect with left 100 and width 40 gives x = 120.
    auto centre = [&](std::string_view name, int index) {
        const plat::gfx::Rect r = session->windows().screenRect(board->get<plat::forms::Control>(name, index).hwnd());
        return plat::gfx::Point{r.left + r.width() / 2, r.top + r.height() / 2};
    };
    const auto press = [&](std::string_view name, int index) {
        const plat::gfx::Point p = centre(name, index);
        session->click(p.x, p.y);
        session->settle();
        session->advance(1000); // no double click with the next press
    };
    const auto doubleClick = [&](std::string_view name, int index) {
        const plat::gfx::Point p = centre(name, index);
        session->click(p.x, p.y);
        // Two clicks with no time advanced between them, so they count as one double click.
        session->click(p.x, p.y);
        session->settle();
        session->advance(1000);
    };
    press("lab", 0);
    press("lab", 2);
    doubleClick("titxt", 1);
    doubleClick("ballname", 0);
    // Single clicks on lab 0 and lab 2 open m1 then m3; double clicks on titxt 1 and ballname 0
    // open the same two again.
    EXPECT_EQ(seen, (std::vector<std::string>{"m1", "m3", "m1", "m3"}));
    session->backend().setIdleHandler(nullptr);
    scoreboard::setSetupDialogOpener(nullptr);
}

// A layout changed while the board runs (the start-up checked it before) without a control the
// dialog binds: the dialog is refused with a box naming the file and the control, and the board
// runs on; once the layout is mended, the dialog opens.
TEST_F(OpenDialogTest, ADialogWhoseLayoutLacksAControlIsRefusedWithABoxAndTheBoardRunsOn)
{
    loadBoard().show();
    const std::filesystem::path resources = path("resources");
    // The layouts are edited in this copy only, so the shipped resources stay as they are.
    std::filesystem::copy(plat::forms::resourcesFolder(), resources, std::filesystem::copy_options::recursive);
    test_support::ScopedEnv edited("BALL_RESOURCES", resources.string());
    const std::string shipped = readBytes(resources / "forms/m3.json");
    // After this the m3 layout has no control named Combo1, which the teams dialog binds.
    test_support::renameControl(resources / "forms/m3.json", "Combo1");
    std::vector<std::string> seen;
    session->backend().setIdleHandler([&] {
        // Answers any message box with OK and records its title and text; a shown m3 is recorded
        // and closed instead.
        if (plat::forms::MessageBoxForm* box = plat::forms::MessageBoxForm::current()) {
            seen.push_back(box->title() + ": " + box->text());
            box->choose(plat::forms::vbOK);
            return true;
        }
        if (plat::forms::Form* m3 = plat::forms::findLoadedForm("m3"); m3 && m3->visible()) {
            seen.push_back("m3 shown");
            m3->close();
            return true;
        }
        return false;
    });
    openDialog(SetupDialog::Teams);
    // Exactly one event: the box, and no m3 shown after it.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "错误提示: layout file " + (resources / "forms/m3.json").string() + ": form m3 has no control \"Combo1\"");
    EXPECT_EQ(plat::forms::findLoadedForm("m3"), nullptr) << "nothing of the dialog stays loaded";
    EXPECT_TRUE(board->isLoaded() && board->visible()) << "the board runs on";

    // With the shipped bytes back, the same call shows m3 and no box.
    writeBytes(resources / "forms/m3.json", shipped);
    seen.clear();
    openDialog(SetupDialog::Teams);
    EXPECT_EQ(seen, (std::vector<std::string>{"m3 shown"}));
    session->backend().setIdleHandler(nullptr);
}

} // namespace
} // namespace dialogs::test
