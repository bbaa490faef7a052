/*
 * Keeps one timer set on an owner window that is looked up afresh at every start. setEnabled and
 * setInterval both go through restart, which always stops any running timer first, then sets one
 * again only when the timer is enabled, the interval is above 0 and the owner window exists; stop
 * kills the timer on the window it was set on.
 */
#include "platform/window/window_timer.h"
#include "platform/window/api.h"

namespace plat::win {

WindowTimer::WindowTimer(std::function<HWND()> owner, std::function<void()> tick, bool enabled)
    : m_ownerWindow(std::move(owner))
    , m_tick(std::move(tick))
    , m_enabled(enabled)
{
}

WindowTimer::~WindowTimer() { stop(); }

void WindowTimer::setEnabled(bool on)
{
    // Only a change restarts: switching a running timer on again leaves its period alone.
    if (on == m_enabled && (m_running || !on))
        return;
    m_enabled = on;
    restart();
}

void WindowTimer::setInterval(int32_t ms)
{
    m_interval = ms;
    restart();
}

void WindowTimer::restart()
{
    stop();
    const HWND owner = m_enabled && m_interval > 0 ? m_ownerWindow() : 0;
    if (!owner || !WindowSystem::current() || !IsWindow(owner))
        return;
    m_owner = owner;
    SetTimer(m_owner, TimerId(reinterpret_cast<uintptr_t>(this)), uint32_t(m_interval), [this](HWND, TimerId) {
        if (m_tick)
            m_tick();
    });
    m_running = true;
}

void WindowTimer::stop()
{
    if (m_running && WindowSystem::current() && IsWindow(m_owner))
        KillTimer(m_owner, TimerId(reinterpret_cast<uintptr_t>(this)));
    m_running = false;
    m_owner = 0;
}

} // namespace plat::win
