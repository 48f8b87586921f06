#include "framework/runtime/Thread.h"

#include "framework/base/Exceptions.h"
#include "framework/runtime/backend/Runtime.h"
#include "framework/runtime/backend/Scheduler.h"
#include "framework/time/Clock.h"

namespace fw {

Thread::Thread() = default;

Thread::~Thread()
{
    if (m_task && m_task->state != backend::TaskState::NotRunning) {
        if (backend::Runtime* loop = backend::runtime_if_any())
            loop->scheduler().kill_and_wait(m_task);
    }
}

void Thread::Run()
{
    if (State() != ThreadState::NotRunning)
        throw RuntimeException(0, "the thread is already running");
    m_task = backend::scheduler().start([this] { RunEvent(); });
}

void Thread::Suspend()
{
    if (m_task)
        backend::scheduler().suspend(*m_task);
}

void Thread::Resume()
{
    if (m_task)
        backend::scheduler().resume(*m_task);
}

void Thread::Sleep(std::int64_t milliseconds, bool wake_early)
{
    if (!m_task || m_task->state == backend::TaskState::NotRunning)
        return;
    const std::int64_t wake_at = clock().monotonic_microseconds() + std::max<std::int64_t>(milliseconds, 0) * 1000;
    backend::scheduler().sleep(*m_task, wake_at, wake_early);
}

void Thread::Kill()
{
    if (m_task)
        backend::scheduler().kill(*m_task);
}

ThreadState Thread::State() const
{
    return m_task ? static_cast<ThreadState>(m_task->state) : ThreadState::NotRunning;
}

void yield()
{
    if (backend::Runtime* loop = backend::runtime_if_any())
        loop->scheduler().yield();
}

bool in_thread()
{
    return backend::Scheduler::in_thread();
}

}
