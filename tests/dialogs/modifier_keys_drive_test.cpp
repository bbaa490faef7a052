// Keys pressed with a modifier held, as a script drives them into the title box: Ctrl and Alt make
// commands and type nothing, Shift types the capital, as a keyboard does.
#include "dialog_drive_fixture.h"

#include <gtest/gtest.h>

namespace dialogs::test {
namespace {

class ModifierKeysDriveTest : public DialogDriveTest {
protected:
    // `key` pressed while `modifier` is held.
    static std::string with(const std::string& modifier, const std::string& key)
    {
        return "keydown " + modifier + "\nkey " + key + "\nkeyup " + modifier + "\n";
    }

    // The title box's text after `keys`, typed with the caret at the end of the title "Cup".
    std::string titleAfter(const std::string& keys)
    {
        const std::vector<std::string> shown = run(std::string("click ") + kTitleItem + "\nform m1\nclick v1\nkey End\n" + keys
            + "show v1 Text\nclick qelCommand2\nform main\n");
        return shown.size() == 1 ? shown[0] : "(" + std::to_string(shown.size()) + " lines)";
    }
};

TEST_F(ModifierKeysDriveTest, CtrlAndAltTypeNothingAndShiftTypesTheCapital)
{
    startBoard();
    const struct {
        const char* what;
        std::string keys;
        const char* text;
    } cases[] = {
        {"Ctrl+A selects all, typing replaces it", with("Ctrl", "A") + "type Final\n", "Final"},
        {"Ctrl+C copies, Ctrl+V pastes", with("Ctrl", "A") + with("Ctrl", "C") + "key End\n" + with("Ctrl", "V"), "CupCup"},
        {"Ctrl+X cuts", with("Ctrl", "A") + with("Ctrl", "X") + "type Final\n" + with("Ctrl", "V"), "FinalCup"},
        {"Ctrl+Z undoes", "type s\n" + with("Ctrl", "Z"), "Cup"},
        {"Alt with a letter types nothing", with("Alt", "B"), "Cup"},
        {"Shift with a letter types the capital", with("Shift", "A"), "CupA"},
        {"Shift with a digit types its sign", with("Shift", "1"), "Cup!"},
        {"a letter alone types the small one", "key A\nkey 1\n", "Cupa1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(titleAfter(c.keys), std::string("v1.Text=") + c.text) << c.what;
    }
}

} // namespace
} // namespace dialogs::test
