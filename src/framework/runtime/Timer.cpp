#include "framework/runtime/Timer.h"

#include "framework/runtime/backend/Runtime.h"
#include "framework/runtime/backend/TimerQueue.h"

namespace fw {

Timer::Timer()
    : m_entry(backend::runtime().timers().add(backend::DuringTracking::Wait))
{
    m_entry->fire = [this] { fired(); };
}

Timer::~Timer()
{
    m_entry->armed = false;
    m_entry->fire = nullptr;
}

void Timer::SetMode(TimerMode mode)
{
    const bool was_on = m_mode != TimerMode::Off;
    m_mode = mode;
    if (mode == TimerMode::Off)
        backend::runtime().timers().disarm(*m_entry);
    else if (!was_on || !m_entry->armed)
        arm();
    else
        m_entry->repeating = mode == TimerMode::Multiple;
}

void Timer::SetPeriod(std::int64_t milliseconds)
{
    if (milliseconds == m_period)
        return;
    m_period = milliseconds;
    if (m_entry->armed)
        arm();
}

void Timer::SetEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled && m_mode != TimerMode::Off)
        arm();
    else if (!enabled)
        backend::runtime().timers().disarm(*m_entry);
}

void Timer::Reset()
{
    if (m_mode != TimerMode::Off && m_enabled)
        arm();
}

void Timer::arm()
{
    if (!m_enabled)
        return;
    backend::runtime().timers().arm(*m_entry, m_period, m_mode == TimerMode::Multiple);
}

void Timer::fired()
{
    if (m_mode == TimerMode::Single)
        m_mode = TimerMode::Off;
    Action();
}

}
