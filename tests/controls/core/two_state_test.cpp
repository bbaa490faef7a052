/*
 * Runs the same mouse and arrow-key cases against the check box and the toggle button as one typed
 * test suite. TwoState<Control> supplies each control's size and the events that a change of Value
 * raises, so one case table serves both controls. For example, T::raised(1) + click is {"Change
 * 1", "Click", "MouseDown 1", "MouseUp 1"} for the check box and {"Click", "MouseDown 1", "MouseUp
 * 1"} for the toggle button.
 */
#include "two_state_fixture.h"

namespace qel::testing {
namespace {

using namespace plat::win;

// Adds only the placing of the control, named "two", once the base SetUp has run.
template<class Control>
class TwoStateControlTest : public TwoStateTest<Control> {
protected:
    void SetUp() override
    {
        TwoStateTest<Control>::SetUp();
        this->placeControl("two");
    }
};

// Gives each typed instance a readable suffix, CheckBox or ToggleButton, instead of its index.
struct ControlNames {
    template<class Control>
    static std::string GetName(int)
    {
        return std::is_same_v<Control, qelCheck> ? "CheckBox" : "ToggleButton";
    }
};

using TwoStateControls = ::testing::Types<qelCheck, qelToggleButton>;
TYPED_TEST_SUITE(TwoStateControlTest, TwoStateControls, ControlNames);

// Joins two logs in order. The case table builds expected sequences with it, and a takes a copy so
// the operands stay unchanged.
Log operator+(Log a, const Log& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// While disabled, a control keeps its Value but still raises MouseDown and MouseUp. In a double
// click the second press comes as MouseDblClick and still negates, so 0 ends at 0.
TYPED_TEST(TwoStateControlTest, ClicksNegateValueWhileEnabledAndRaiseTheMouseEventsAlways)
{
    using T = TwoState<TypeParam>;
    const Log click = {"MouseDown 1", "MouseUp 1"};
    struct Case {
        const char* what;
        int value;
        bool enabled;
        int clicks;
        int expected;
        Log events;
    } cases[] = {
        {"click on a clear control", 0, true, 1, 1, T::raised(1) + click},
        {"click on a set control", 1, true, 1, 0, T::raised(0) + click},
        {"click on a disabled clear control", 0, false, 1, 0, click},
        {"click on a disabled set control", 1, false, 1, 1, click},
        {"double click: negated twice", 0, true, 2, 0,
            T::raised(1) + click + T::raised(0) + Log{"MouseDblClick 1", "MouseUp 1"}},
    };
    TypeParam& control = *this->control;
    for (const Case& c : cases) {
        control.setEnabled(c.enabled);
        control.setValue(c.value);
        // Clears the events raised by setEnabled and setValue, so only the clicks' events are
        // compared.
        this->log.take();
        for (int n = 0; n < c.clicks; ++n)
            this->clickControl();
        this->session.settle();
        EXPECT_EQ(int(control.Value()), c.expected) << c.what;
        EXPECT_EQ(this->log.take(), c.events) << c.what;
        this->session.advance(600); // no double click with the next case
    }
}

// Up and Left move the focus to the push button before the control, and Down and Right to the one
// after it. The control still logs KeyDown for the key it received.
TYPED_TEST(TwoStateControlTest, ArrowsMoveTheFocusAndStillRaiseKeyDown)
{
    struct Case {
        int key;
        qelCommand* target;
    } cases[] = {{VK_UP, this->before}, {VK_LEFT, this->before}, {VK_DOWN, this->after}, {VK_RIGHT, this->after}};
    for (const Case& c : cases) {
        this->control->setFocus();
        this->session.settle();
        this->log.take();
        this->session.keyDown(c.key);
        this->session.settle();
        EXPECT_EQ(GetFocus(), c.target->hwnd()) << c.key;
        EXPECT_EQ(this->log.take(), (Log{"KeyDown " + std::to_string(c.key)}));
        this->session.keyUp(c.key);
    }
}

} // namespace
} // namespace qel::testing
