/*
 * Tests a user-drawn control hosted on a form. Painted counts its onPaint and onResize calls and
 * fills its image blue, and Host adds one in onLoad at 300, 300, 1500, 750, which the tests read
 * as pixels 20, 20 and 100 x 50. The tests cover repainting after invalidation, a window procedure
 * chained in front of the base one, the control's own enabled state versus its window's, ambient
 * values under a design-mode host, and click indices for a Label array.
 */
#include "forms_fixture.h"
#include "platform/forms/standard_controls.h"

#include <algorithm>

namespace plat::forms::testing {

using namespace plat::win;

// Draws its face in onPaint and counts what it is told.
class Painted : public UserControl {
public:
    std::string className() const override { return "Painted"; }
    int paints = 0;
    int resizes = 0;

protected:
    void onPaint() override
    {
        ++paints;
        // Fills the image's whole rect, so once the width grows the repaint also covers the
        // widened area.
        dc().fillRect(image().rect(), gfx::rgb(0, 0, 255));
        refreshImage();
    }
    void onResize() override { ++resizes; }
};

class Host : public Form {
public:
    Host() : Form("Host", std::filesystem::path()) {}
    Painted* painted = nullptr;

protected:
    void onLoad() override
    {
        painted = &add<Painted>("painted");
        painted->move(300, 300, 1500, 750); // pixels (20, 20), 100 x 50
    }
};

using UserControlTest = FormsTest;

TEST_F(UserControlTest, PaintsThroughItsBaseProcedureIntoItsPersistentImage)
{
    Host form;
    form.show();
    session.settle();
    EXPECT_EQ(form.painted->paints, 1); // shown for the first time
    EXPECT_EQ(sys().screen().colorAt(30, 30), gfx::rgb(0, 0, 255));
    EXPECT_EQ(form.painted->scaleWidth(), 1500);
    EXPECT_EQ(form.painted->scaleHeight(), 750);
    // Taken after show, so only the single resize raised by setWidth is compared.
    int resizes = form.painted->resizes;
    form.painted->setWidth(3000);
    EXPECT_EQ(form.painted->resizes, resizes + 1);
    EXPECT_EQ(form.painted->scaleWidth(), 3000);
    InvalidateRect(form.painted->hwnd());
    session.settle();
    EXPECT_EQ(form.painted->paints, 2);
    EXPECT_EQ(sys().screen().colorAt(115, 30), gfx::rgb(0, 0, 255));
}

TEST_F(UserControlTest, AProcedureInstalledInFrontSeesEveryMessageFirstAndPassesItOn)
{
    Host form;
    form.show();
    session.settle();
    ASSERT_EQ(form.painted->paints, 1);
    std::vector<UINT> order;
    // Captured by reference, so the lambda reads the procedure that SetWindowProc returns, which
    // is stored before settle delivers the paint.
    WndProc previous;
    previous = SetWindowProc(form.painted->hwnd(), makeWndProc([&](HWND h, UINT m, WPARAM w, LPARAM l) {
        order.push_back(m);
        return CallWindowProc(previous, h, m, w, l);
    }));
    InvalidateRect(form.painted->hwnd());
    session.settle();
    EXPECT_EQ(form.painted->paints, 2);
    // The paint count reaching 2 shows the wrapper passed WM_PAINT on through CallWindowProc.
    EXPECT_NE(std::find(order.begin(), order.end(), UINT(WM_PAINT)), order.end());
    // Restored on teardown, the base procedure runs alone again.
    SetWindowProc(form.painted->hwnd(), previous);
    order.clear();
    InvalidateRect(form.painted->hwnd());
    session.settle();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(form.painted->paints, 3);
}

TEST_F(UserControlTest, ItsEnabledIsItsOwnAndAClickGivesItTheFocus)
{
    Host form;
    form.show();
    form.painted->setEnabled(false);
    EXPECT_FALSE(form.painted->enabled());
    EXPECT_TRUE(IsWindowEnabled(form.painted->hwnd())); // mouse messages keep arriving
    SetFocus(form.hwnd());
    // Pixel 30, 30 lies inside the control's area of 20 to 120 by 20 to 70.
    session.click(30, 30);
    EXPECT_EQ(GetFocus(), form.painted->hwnd());
}

TEST_F(UserControlTest, AmbientUserModeIsFalseInADesignerHost)
{
    Host form;
    form.setDesignMode(true);
    FontDesc font;
    font.name = "Arial";
    font.size = 14.25;
    form.setFont(font);
    form.load();
    Ambient a = form.painted->ambient();
    EXPECT_FALSE(a.userMode);
    EXPECT_EQ(a.font, font);
    EXPECT_EQ(a.displayName, "painted");
    EXPECT_EQ(&form.painted->extender(), static_cast<Control*>(form.painted));
}

TEST_F(UserControlTest, EventsOfArrayItemsGetTheirIndexThroughThePerItemConnection)
{
    registerStandardControls();
    Form form("Arrays", std::filesystem::path());
    form.load();
    for (int i = 0; i < 3; ++i) {
        auto& label = form.add<Label>("lab", nullptr, i);
        label.move(150 + i * 1500, 150, 1200, 300); // pixels (10 + 100 i, 10), 80 x 20
    }
    std::vector<int> clicked;
    for (auto item : form.array<Label>("lab"))
        item.control.onClick = [&clicked, index = item.index] { clicked.push_back(index); };
    form.show();
    // Pixel 215 falls in item 2 (210 to 290). The 1000 ms pause keeps the two clicks from pairing
    // up.
    session.click(215, 15);
    session.advance(1000);
    session.click(15, 15);
    EXPECT_EQ(clicked, (std::vector<int>{2, 0}));
}

} // namespace plat::forms::testing
