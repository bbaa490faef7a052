#pragma once
#include "platform/window/types.h"

#include <cstdint>
#include <functional>

namespace plat::win {

// A timer that ticks on a window: Enabled and Interval as a timer control has them. It runs while
// it is enabled, has an interval above 0 and its owner window exists (asked for at every start);
// an interval of 0 (or less) never ticks. Switching it on while it runs keeps its period; a new
// interval, or restart(), starts the period afresh. Its id on the window is its own address, so
// no two timers share one.
class WindowTimer {
public:
    WindowTimer(std::function<HWND()> owner, std::function<void()> tick, bool enabled = false);
    ~WindowTimer();
    WindowTimer(const WindowTimer&) = delete;
    WindowTimer& operator=(const WindowTimer&) = delete;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);
    int32_t interval() const { return m_interval; }
    void setInterval(int32_t ms);
    bool running() const { return m_running; }

    // Starts the period afresh (when the owner window has come or gone), or stops the timer.
    void restart();
    void stop();

private:
    std::function<HWND()> m_ownerWindow;
    std::function<void()> m_tick;
    HWND m_owner = 0; // the window the running timer is set on
    bool m_enabled;
    int32_t m_interval = 0;
    bool m_running = false;
};

} // namespace plat::win
