#include "forms_fixture.h"
#include "platform/forms/message_box.h"
#include "platform/forms/standard_controls.h"
#include "platform/forms/timer.h"
#include "platform/window/virtual_keys.h"
#include "tests/support/temp_folder.h"

#include <memory>

namespace plat::forms::testing {

using namespace plat::win;

// A timer that says when its object is gone.
class WatchedTimer : public Timer {
public:
    ~WatchedTimer() override { *gone = true; }
    std::string className() const override { return "WatchedTimer"; }
    std::shared_ptr<bool> gone = std::make_shared<bool>(false);
};

// A part of a form's code that holds the form's timer from the load on and stops it when it goes,
// as the board's clock does; it notes whether the timer was still there to stop.
class TimerHolder {
public:
    TimerHolder(WatchedTimer& timer, std::vector<std::string>& log)
        : m_timer(timer)
        , m_gone(timer.gone)
        , m_log(log)
    {
    }
    ~TimerHolder()
    {
        if (*m_gone) {
            m_log.push_back("its timer was gone");
            return;
        }
        m_timer.setEnabled(false);
        m_log.push_back("stopped its timer");
    }

private:
    WatchedTimer& m_timer;
    std::shared_ptr<bool> m_gone;
    std::vector<std::string>& m_log;
};

// A programmer's form whose load keeps the holder, then looks for a control its layout may lack.
class HoldingForm : public Form {
public:
    HoldingForm(const std::filesystem::path& layout, std::vector<std::string>& log)
        : Form("Holding", layout)
        , m_log(log)
    {
    }

protected:
    void onLoad() override
    {
        m_holder = std::make_unique<TimerHolder>(get<WatchedTimer>("tick"), m_log);
        get<Label>("needed");
    }

private:
    std::vector<std::string>& m_log;
    std::unique_ptr<TimerHolder> m_holder;
};

constexpr const char* kLayoutLackingNeeded = R"({ "form": "Holding", "controls": [
    { "class": "WatchedTimer", "name": "tick", "extender": { "Enabled": true }, "properties": { "Interval": 100 } } ] })";
constexpr const char* kLayoutWithNeeded = R"({ "form": "Holding", "controls": [
    { "class": "WatchedTimer", "name": "tick", "extender": { "Enabled": true }, "properties": { "Interval": 100 } },
    { "class": "Label", "name": "needed" } ] })";

enum class Caller { ShowsNoBox, ShowsABox };
enum class Then { KeepsTheForm, DropsTheForm, LoadsItAgain };

class FailedLoadTest : public FormsTest {
protected:
    FailedLoadTest()
    {
        registerStandardControls();
        ControlRegistry::global().add<WatchedTimer>("WatchedTimer");
    }
    ~FailedLoadTest() override { session.backend().setIdleHandler(nullptr); }

    // A box as the caller shows it beside the failed form, answered with Enter once it is up.
    void showABoxAnsweredWithEnter()
    {
        session.backend().setIdleHandler([this] {
            if (!MessageBoxForm::current())
                return false;
            for (InputEvent::Kind kind : {InputEvent::Kind::KeyDown, InputEvent::Kind::KeyUp}) {
                InputEvent key{kind};
                key.value = VK_RETURN;
                sys().queueInput(key);
            }
            session.backend().setIdleHandler(nullptr);
            return true;
        });
        msgBox("窗体布局文件无法读取", vbOKOnly | vbCritical, "系统提示");
    }

    TempFolder folder{"failed-load-XXXXXX"};
};

// A form whose load fails after its code kept one of its controls: whatever its caller does then
// (a box or none; the form kept while the program runs on, dropped, or loaded again once its
// layout has the control), the code that kept the control finds it there until the form is gone.
TEST_F(FailedLoadTest, WhatTheLoadKeptStillReachesItsControlUntilTheFormGoes)
{
    struct Case {
        Caller caller;
        Then then;
        std::vector<std::string> log; // what the holders found when they went
    };
    const std::vector<std::string> oneHolder{"stopped its timer"};
    const std::vector<std::string> twoHolders{"stopped its timer", "stopped its timer"};
    const Case cases[] = {
        {Caller::ShowsNoBox, Then::KeepsTheForm, oneHolder},
        {Caller::ShowsNoBox, Then::DropsTheForm, oneHolder},
        {Caller::ShowsNoBox, Then::LoadsItAgain, twoHolders},
        {Caller::ShowsABox, Then::KeepsTheForm, oneHolder},
        {Caller::ShowsABox, Then::DropsTheForm, oneHolder},
        {Caller::ShowsABox, Then::LoadsItAgain, twoHolders},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caller == Caller::ShowsABox ? "a box" : "no box") + ", then "
            + (c.then == Then::KeepsTheForm ? "kept" : c.then == Then::DropsTheForm ? "dropped" : "loaded again"));
        const std::filesystem::path layout = folder / "holding.json";
        writeBytes(layout, kLayoutLackingNeeded);
        std::vector<std::string> log;
        auto form = std::make_unique<HoldingForm>(layout, log);
        EXPECT_THROW(form->load(), ControlLookupError);
        EXPECT_FALSE(form->isLoaded());
        EXPECT_TRUE(form->controls().empty());
        if (c.caller == Caller::ShowsABox)
            showABoxAnsweredWithEnter();
        switch (c.then) {
        case Then::KeepsTheForm:
            session.advance(1000); // the program runs on, its timers and posted work too
            EXPECT_TRUE(log.empty());
            break;
        case Then::DropsTheForm:
            break;
        case Then::LoadsItAgain:
            writeBytes(layout, kLayoutWithNeeded);
            EXPECT_NO_THROW(form->load());
            EXPECT_TRUE(form->isLoaded());
            session.advance(1000);
            EXPECT_EQ(log, oneHolder) << "the new load let go of what the failed one kept";
            break;
        }
        form.reset();
        session.advance(100);
        EXPECT_EQ(log, c.log);
    }
}

} // namespace plat::forms::testing
