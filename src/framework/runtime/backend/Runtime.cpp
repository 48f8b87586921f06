#include "framework/runtime/backend/Runtime.h"

#include "framework/runtime/backend/Scheduler.h"
#include "framework/runtime/backend/TimerQueue.h"
#include "framework/time/Clock.h"

#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

namespace fw::backend {

struct Runtime::Impl {
    explicit Impl(Runtime& runtime)
        : scheduler(runtime)
    {
        wake_timer.setSingleShot(true);
        wake_timer.setTimerType(Qt::PreciseTimer);
        workers.setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
    }

    // The single toolkit timer that wakes the loop for the next pass.
    QTimer wake_timer;
    TimerQueue timers;
    Scheduler scheduler;
    std::uint64_t pass { 0 };
    int tracking_depth { 0 };

    std::atomic<int> in_flight { 0 };
    std::mutex wake_mutex;
    std::condition_variable woken;
    std::uint64_t wake_count { 0 };   // guarded by wake_mutex

    // Last, so that it is waited for before the rest goes.
    QThreadPool workers;
};

Runtime::Runtime()
    : m_impl(std::make_unique<Impl>(*this))
{
    QObject::connect(&m_impl->wake_timer, &QTimer::timeout, [this] { run_pass(); });
}

Runtime::~Runtime()
{
    shut_down();
}

Scheduler& Runtime::scheduler()
{
    return m_impl->scheduler;
}

TimerQueue& Runtime::timers()
{
    return m_impl->timers;
}

void Runtime::run_pass()
{
    ++m_impl->pass;
    const bool tracking = m_impl->tracking_depth > 0;
    m_impl->timers.fire_due(clock().monotonic_microseconds(), m_impl->pass, tracking);
    m_impl->scheduler.run_turns();
    reschedule();
}

void Runtime::reschedule()
{
    const std::int64_t now = clock().monotonic_microseconds();
    std::optional<std::int64_t> next;
    if (m_impl->scheduler.has_ready())
        next = now;
    for (const auto& due : { m_impl->timers.next_due(m_impl->tracking_depth > 0), m_impl->scheduler.next_wake() }) {
        if (due && (!next || *due < *next))
            next = due;
    }
    QTimer& timer = m_impl->wake_timer;
    if (!next) {
        timer.stop();
        return;
    }
    // Rounded up, so that the pass never comes before the clock reaches the time.
    const auto delay = static_cast<int>(std::clamp<std::int64_t>((*next - now + 999) / 1000, 0, 24 * 3600 * 1000));
    if (!timer.isActive() || timer.remainingTime() > delay)
        timer.start(delay);
}

std::uint64_t Runtime::pass_number() const
{
    return m_impl->pass;
}

int Runtime::tracking_depth() const
{
    return m_impl->tracking_depth;
}

void Runtime::set_tracking_depth(int depth)
{
    m_impl->tracking_depth = depth;
    reschedule();
}

void Runtime::run_on_worker(std::function<void()> job)
{
    ++m_impl->in_flight;
    m_impl->workers.start([this, job = std::move(job)] {
        job();
        --m_impl->in_flight;
        wake_from_any_thread();
    });
}

int Runtime::workers_in_flight() const
{
    return m_impl->in_flight.load();
}

void Runtime::wake_from_any_thread()
{
    {
        std::lock_guard lock(m_impl->wake_mutex);
        ++m_impl->wake_count;
    }
    m_impl->woken.notify_all();
    QMetaObject::invokeMethod(&m_impl->wake_timer, [this] { reschedule(); }, Qt::QueuedConnection);
}

void Runtime::wait_for_wake(std::chrono::microseconds longest)
{
    std::unique_lock lock(m_impl->wake_mutex);
    const std::uint64_t seen = m_impl->wake_count;
    m_impl->woken.wait_for(lock, longest, [&] { return m_impl->wake_count != seen; });
}

void Runtime::shut_down()
{
    m_impl->scheduler.kill_all();
    m_impl->workers.waitForDone();
    m_impl->wake_timer.stop();
}

}
