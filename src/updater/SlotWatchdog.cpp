#include "updater/SlotWatchdog.h"

namespace movarn::updater {

SlotWatchdog::SlotWatchdog(std::chrono::milliseconds limit, std::function<void()> on_expiry)
    : m_limit(limit)
    , m_on_expiry(std::move(on_expiry))
    , m_thread([this] { watch(); })
{
}

SlotWatchdog::~SlotWatchdog()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void SlotWatchdog::arm()
{
    {
        std::lock_guard lock(m_mutex);
        m_deadline = std::chrono::steady_clock::now() + m_limit;
    }
    m_changed.notify_all();
}

void SlotWatchdog::disarm()
{
    {
        std::lock_guard lock(m_mutex);
        m_deadline.reset();
    }
    m_changed.notify_all();
}

void SlotWatchdog::watch()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (!m_deadline) {
            m_changed.wait(lock);
            continue;
        }
        const auto deadline = *m_deadline;
        if (m_changed.wait_until(lock, deadline) == std::cv_status::timeout && m_deadline == deadline) {
            m_deadline.reset();
            lock.unlock();
            m_on_expiry();
            lock.lock();
        }
    }
}

}
