// Stored properties of the text box: defaults, the order keys are read and written in, the
// element chosen after a load, and the title dialog's two boxes from its shipped layout.
#include "controls/core/register_core_controls.h"
#include "controls/text/register_text_controls.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/resources_folder.h"
#include "platform/forms/standard_controls.h"
#include "platform/gfx/system_colors.h"
#include "text_box_helpers.h"
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

namespace qel::testing {
namespace {

using namespace plat::win;

using TextBoxPersistenceTest = TextControlsTest;

TEST_F(TextBoxPersistenceTest, EmptyStoredDataGivesTheDefaults)
{
    // With no stored bag, place loads the box from empty data, so every getter below shows the
    // value a load falls back to; Font and LegendFont then take the form's own font.
    qelTextBox& b = place<qelTextBox>("box", 20, 20, 200, 60);
    EXPECT_EQ(b.Text(), "");
    EXPECT_EQ(b.ForeColor(), 0u);
    EXPECT_EQ(b.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(b.Font(), form.font()) << "the ambient font";
    EXPECT_EQ(b.LegendFont(), form.font());
    EXPECT_TRUE(b.Enabled());
    EXPECT_EQ(b.Alignment(), 0);
    EXPECT_FALSE(b.UnRefreshControl());
    EXPECT_EQ(b.BorderColor(), 0xFF8080u);
    EXPECT_FALSE(b.Locked());
    EXPECT_EQ(b.MaxLength(), 0);
    EXPECT_FALSE(b.MultiLine());
    EXPECT_EQ(b.PassWordChar(), "");
    EXPECT_TRUE(b.DisplayBorder());
    EXPECT_EQ(b.ScrollBars(), 3);
    EXPECT_EQ(b.LegendText(), "");
    EXPECT_EQ(b.LegendAlignmentY(), 0);
    EXPECT_EQ(b.LegendAlignmentX(), 2);
    EXPECT_FALSE(b.LegendAutosize());
    EXPECT_EQ(b.LegendBackColor1(), 0xEDD0BFu);
    EXPECT_EQ(b.LegendBackColor2(), 0xEDD0BFu);
    EXPECT_EQ(b.LegendGradient(), 0);
    // LegendForeColor is compared with the system highlight colour as resolved on this machine,
    // not with the stored system-colour reference.
    EXPECT_EQ(b.LegendForeColor(), plat::gfx::systemColor(plat::gfx::ColorHighlight)) << "&H8000000D, translated by the drawing";
    EXPECT_EQ(b.LegendType(), 0);
    EXPECT_EQ(b.LegendWidth(), 250);
    EXPECT_EQ(b.LegendOrientation(), 0);
    EXPECT_EQ(b.AuthorizedChars(), "");
    EXPECT_TRUE(b.Subclassed());

    // writeProperties writes only the keys whose value differs from the default. Only
    // LegendForeColor holds the resolved colour instead of its stored default, so it is the one
    // key written.
    PropertyBag written;
    b.writeProperties(written);
    EXPECT_EQ(written.keys(), std::vector<std::string>{"legendforecolor"}) << "only the translated colour differs from its default";
}

TEST_F(TextBoxPersistenceTest, ANewlyPlacedBoxTakesTheSameDefaults)
{
    // placeNew takes the new-instance path rather than a load: the defaults agree with the loaded
    // box, but ActiveElement is 0 and neither the box nor its VS is subclassed.
    qelTextBox& b = placeNew<qelTextBox>("box", 20, 20, 200, 60);
    EXPECT_EQ(b.ScrollBars(), 3);
    EXPECT_EQ(b.LegendWidth(), 250);
    EXPECT_EQ(b.LegendAlignmentX(), 2);
    EXPECT_FALSE(b.MultiLine());
    EXPECT_EQ(b.ActiveElement(), 0);
    EXPECT_FALSE(b.Subclassed()) << "a new instance is never subclassed";
    EXPECT_FALSE(b.VS().Subclassed());
}

TEST_F(TextBoxPersistenceTest, KeysAreWrittenInTheirOrderAndReadBack)
{
    // Every property is set away from its default so that writeProperties emits all 27 keys; the
    // font differs only in its size, 14.
    qelTextBox& b = place<qelTextBox>("box", 20, 20, 200, 60);
    plat::forms::FontDesc big;
    big.size = 14;
    b.setText("t");
    b.setForeColor(1);
    b.setBackColor(2);
    b.setLegendFont(big);
    b.setFont(big);
    b.setEnabled(false);
    b.setAlignment(1);
    b.setUnRefreshControl(true);
    b.setBorderColor(3);
    b.setLocked(true);
    b.setMaxLength(9);
    b.setMultiLine(true);
    b.setPassWordChar("*");
    b.setDisplayBorder(false);
    b.setScrollBars(1);
    b.setLegendText("L");
    b.setLegendAlignmentY(1);
    b.setLegendAlignmentX(1);
    b.setLegendAutosize(true);
    b.setLegendBackColor1(4);
    b.setLegendBackColor2(5);
    b.setLegendGradient(1);
    b.setLegendForeColor(6);
    b.setLegendType(1);
    b.setLegendWidth(300);
    b.setLegendOrientation(1);
    b.setAuthorizedChars("t");
    PropertyBag written;
    b.writeProperties(written);
    // Comparing the whole vector checks the order as well as the set of keys. The writer's order
    // is fixed: legendfont comes before font whatever order the setters ran in.
    EXPECT_EQ(written.keys(),
        (std::vector<std::string>{"text", "forecolor", "backcolor", "legendfont", "font", "enabled", "alignment", "unrefreshcontrol",
            "bordercolor", "locked", "maxlength", "multiline", "passwordchar", "displayborder", "scrollbars", "legendtext",
            "legendalignmenty", "legendalignmentx", "legendautosize", "legendbackcolor1", "legendbackcolor2", "legendgradient",
            "legendforecolor", "legendtype", "legendwidth", "legendorientation", "authorizedchars"}));

    // Passing the written bag to place loads a second box from it at y 200, below the first, so
    // the keys are read back in the same order they were written.
    qelTextBox& copy = place<qelTextBox>("copy", 20, 200, 200, 60, written);
    EXPECT_EQ(copy.Text(), "t");
    EXPECT_EQ(copy.Font(), big);
    EXPECT_FALSE(copy.Enabled());
    EXPECT_EQ(copy.MaxLength(), 9);
    EXPECT_TRUE(copy.MultiLine());
    // A load picks the active element from MultiLine and then from ScrollBars. The ScrollBars rule
    // runs second and overrides: here ScrollBars 1 gives element 2.
    EXPECT_EQ(copy.ActiveElement(), 2) << "MultiLine, then ScrollBars 1: the second rule decides";
    EXPECT_EQ(copy.PassWordChar(), "*");
    EXPECT_EQ(copy.LegendType(), 1);
    EXPECT_EQ(copy.AuthorizedChars(), "t");
}

TEST_F(TextBoxPersistenceTest, AfterALoadTheSecondRuleChoosesTheElement)
{
    // Each pair is a ScrollBars value and the element expected with MultiLine on. Only ScrollBars
    // 2, vertical only, gives element 1; 0, 1 and 3 give element 2.
    const std::pair<int32_t, int> cases[] = {{0, 2}, {1, 2}, {2, 1}, {3, 2}};
    int y = 20;
    for (auto [bars, element] : cases) {
        qelTextBox& b = place<qelTextBox>("b" + std::to_string(bars), 20, y, 200, 60,
            BoxProps().set("MultiLine", true).set("ScrollBars", bars).bag);
        // Each box is 60 pixels high, so stepping y by 70 keeps the four boxes apart.
        y += 70;
        EXPECT_EQ(b.ActiveElement(), element) << bars;
    }
}

// The title dialog as it ships (its stored layout in the program folder's resources): its two boxes
// come up with their stored properties, and the referee box takes four characters at most.
TEST_F(TextBoxPersistenceTest, TheTitleDialogsBoxesFromTheShippedLayout)
{
    // The form creates its controls by class name from the registry, so all three sets are
    // registered before the layout is loaded; the next line checks that qelTextBox can be made by
    // name.
    plat::forms::registerStandardControls();
    registerCoreControls();
    registerTextControls();
    EXPECT_EQ(plat::forms::ControlRegistry::global().create("qelTextBox")->className(), "qelTextBox");
    const std::filesystem::path layout = plat::forms::formLayoutPath("m1");
    plat::forms::Form f("m1", layout);
    f.load();
    f.show();
    // settle runs the messages that show() queued before any property or window is read.
    session.settle();
    auto& v1 = f.get<qelTextBox>("v1");
    EXPECT_EQ(v1.Text(), "");
    EXPECT_EQ(v1.Alignment(), 2);
    EXPECT_EQ(v1.ScrollBars(), 0);
    EXPECT_FALSE(v1.MultiLine());
    EXPECT_EQ(v1.LegendType(), 0);
    EXPECT_EQ(v1.Font().size, 12);
    EXPECT_EQ(v1.BorderColor(), 0xC56A31u);
    auto& zt1 = f.get<qelTextBox>("zt1");
    EXPECT_EQ(zt1.MaxLength(), 4);
    EXPECT_EQ(zt1.Font().size, 10.5);
    // The stored layout is read again as JSON, counting controls at every depth of the nested
    // "controls" arrays. If the form held the text box's inner parts as controls of its own, its
    // count would exceed this one.
    std::ifstream stored(layout);
    const auto json = nlohmann::json::parse(stored);
    size_t stored_controls = 0;
    std::function<void(const nlohmann::json&)> count = [&](const nlohmann::json& controls) {
        for (const auto& c : controls) {
            ++stored_controls;
            if (c.contains("controls"))
                count(c["controls"]);
        }
    };
    count(json["controls"]);
    EXPECT_EQ(f.controls().size(), stored_controls) << "the boxes' parts are none of the form's controls";

    // The dialog's use: Change of the referee box, a KeyPress that refuses keys in the title.
    auto clickInto = [&](qelTextBox& box) {
        // Clicking the centre of the box's screen rectangle focuses it, and End puts the caret
        // after any text.
        const plat::gfx::Rect r = session.windows().screenRect(box.hwnd());
        session.click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        session.key(VK_END);
    };
    int changes = 0;
    // Change fires once per accepted character. Five characters are typed; the fifth goes past
    // MaxLength 4 and is dropped without an event, so the count is 4.
    zt1.Change = [&] { ++changes; };
    clickInto(zt1);
    session.type("张三李四王");
    EXPECT_EQ(zt1.Text(), "张三李四") << "MaxLength 4";
    EXPECT_EQ(changes, 4);
    // Once the text holds 11 characters, every key except backspace (8) is refused by setting
    // KeyAscii to 0. Of the 12 characters typed, the twelfth is refused, and a backspace still
    // brings the text down to 10.
    v1.KeyPress = [&](int& KeyAscii) {
        if (KeyAscii != 8 && v1.Text().size() >= 11)
            KeyAscii = 0;
    };
    clickInto(v1);
    session.type("2026Mirelda!");
    EXPECT_EQ(v1.Text(), "2026Mirelda");
    session.key(VK_BACK);
    EXPECT_EQ(v1.Text(), "2026Mireld") << "backspace always passes";
}

// Legend values at the ends of their range lay the box's parts out far beyond any screen: each
// window is cut to what a window can be, and the box loads, draws and is written back as stored.
TEST_F(TextBoxPersistenceTest, LegendValuesAtTheEndsOfTheirRangeLoadDrawAndAreWrittenBack)
{
    struct Case {
        const char* name;
        int32_t type, width, gradient;
        bool autosize;
    };
    // The width and the type are pushed to INT32_MIN and INT32_MAX, alone and with each gradient
    // and autosize, so that the layout arithmetic meets its extremes.
    const Case cases[] = {
        {"type and width at the least value", INT32_MIN, INT32_MIN, 0, false},
        {"caption legend of the least width", 1, INT32_MIN, 0, false},
        {"caption legend of the greatest width", 1, INT32_MAX, 0, false},
        {"greatest width, gradient from left to right", 1, INT32_MAX, 1, false},
        {"greatest width, gradient from top to bottom", 1, INT32_MAX, 2, false},
        {"line numbers of the least width, widened to fit", 2, INT32_MIN, 1, true},
        {"line numbers of the greatest width", 2, INT32_MAX, 2, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        BoxProps p;
        p.set("LegendType", c.type).set("LegendWidth", c.width).set("LegendGradient", c.gradient).set("LegendAutosize", c.autosize);
        // Thirty numbered lines on a multi-line box give the legend and the bars content to lay
        // out.
        p.set("LegendText", std::string("Legend")).set("MultiLine", true).set("Text", numberedLines(30));
        qelTextBox* b = nullptr;
        // If place throws, b stays null, and ASSERT ends the test before b is used.
        ASSERT_NO_THROW(b = &place<qelTextBox>("box" + std::to_string(++n), 20, 20, 200, 100, p.bag)) << c.name;
        EXPECT_EQ(b->LegendType(), c.type) << c.name;
        // LegendAutosize widens the legend to fit its text, so the stored width is compared only
        // when autosize is off.
        if (!c.autosize) {
            EXPECT_EQ(b->LegendWidth(), c.width) << c.name;
        }
        // The box and each of its parts, the three edit elements and both bars, must come out no
        // larger than 8192 pixels either way.
        for (const HWND part : {b->hwnd(), b->Text1(0).hwnd(), b->Text1(1).hwnd(), b->Text1(2).hwnd(), b->VS().hwnd(), b->HS().hwnd()}) {
            const plat::gfx::Rect r = GetWindowRect(part);
            EXPECT_LE(r.width(), 8192) << c.name;
            EXPECT_LE(r.height(), 8192) << c.name;
        }
        // At least one pixel in the border colour shows that the box still drew itself despite the
        // extreme values.
        EXPECT_GT(countColour(b->hwnd(), b->BorderColor()), 0) << c.name << ": the border is drawn";
        PropertyBag written;
        b->writeProperties(written);
        EXPECT_EQ(written.readProperty("LegendType", 0), c.type) << c.name;
        std::string layout;
        // The whole form's layout must serialise and then parse again with these values stored in
        // it.
        ASSERT_NO_THROW(layout = plat::forms::layoutText(form.layout())) << c.name;
        EXPECT_NO_THROW(plat::forms::parseLayout(layout, "test.json")) << c.name;
        // Every case places its box at the same spot, (20, 20); the finished one is hidden so that
        // it does not lie over the next box.
        b->setVisible(false);
    }
}

} // namespace
} // namespace qel::testing
