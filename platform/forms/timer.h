#pragma once
#include "platform/forms/control.h"
#include "platform/window/window_timer.h"

#include <algorithm>
#include <functional>

namespace plat::forms {

// Raises onTimer every Interval milliseconds while Enabled. Enabling it (from False) or giving
// it an interval starts the period afresh; an interval of 0 never fires. It has no window.
class Timer : public Control {
public:
    Timer();
    std::string className() const override { return "Timer"; }

    int interval() const { return m_timer.interval(); }
    void setInterval(int ms) { m_timer.setInterval(std::max(0, ms)); }
    bool enabled() const override { return m_timer.enabled(); }
    void setEnabled(bool enabled) override { m_timer.setEnabled(enabled); }
    bool isRunning() const { return m_timer.running(); }

    std::function<void()> onTimer;

    void readProperties(PropertyBag& bag) override;
    void writeProperties(PropertyBag& bag) const override;

protected:
    bool hasWindow() const override { return false; }
    void onPlaced() override { m_timer.restart(); }
    void onRemoved() override { m_timer.stop(); }

private:
    static const auto& storedProperties();
    // The form's window, which carries the timer; none in design mode.
    win::HWND ownerWindow() const;

    win::WindowTimer m_timer;
};

} // namespace plat::forms
