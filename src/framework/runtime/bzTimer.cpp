#include "framework/runtime/bzTimer.h"

#include "framework/runtime/backend/Runtime.h"
#include "framework/runtime/backend/TimerQueue.h"

namespace fw {

bzTimer::bzTimer()
    : m_entry(backend::runtime().timers().add(backend::DuringTracking::Fire))
{
    m_entry->fire = [this] { fired(); };
}

bzTimer::~bzTimer()
{
    m_entry->armed = false;
    m_entry->fire = nullptr;
}

void bzTimer::set_mode(std::int32_t value)
{
    if (m_mode == 0 && value == 0)
        return;
    if (m_mode != 0 && value != 0 && m_entry->armed) {
        m_mode = value;
        return;
    }
    m_mode = value;
    destroy();
    if (m_mode != 0)
        create();
}

void bzTimer::set_period(std::int32_t value)
{
    if (value == m_period)
        return;
    m_period = value;
    destroy();
    if (m_mode != 0)
        create();
}

void bzTimer::close()
{
    m_closed = true;
    destroy();
}

void bzTimer::run()
{
    Action();
}

// The schedule always repeats; a mode-1 timer is taken off it when it fires.
void bzTimer::create()
{
    if (m_closed || m_entry->armed)
        return;
    backend::runtime().timers().arm(*m_entry, m_period, true);
}

void bzTimer::destroy()
{
    backend::runtime().timers().disarm(*m_entry);
}

void bzTimer::fired()
{
    if (m_closed)
        return;
    if (m_mode == 1)
        destroy();
    run();
}

}
