#include "framework/runtime/CriticalSection.h"

#include "framework/base/Exceptions.h"
#include "framework/runtime/backend/Runtime.h"
#include "framework/runtime/backend/Scheduler.h"

namespace fw {

namespace {

std::uint64_t current_context()
{
    backend::Runtime* loop = backend::runtime_if_any();
    return loop ? loop->scheduler().current_context_id() : 0;
}

// Counts a waiter for as long as it waits, also when a kill unwinds it.
class WaiterCount final {
public:
    explicit WaiterCount(int& count) : m_count(count) { ++m_count; }
    ~WaiterCount() { --m_count; }
    WaiterCount(const WaiterCount&) = delete;
    WaiterCount& operator=(const WaiterCount&) = delete;

private:
    int& m_count;
};

}

bool CriticalSection::available_to(std::uint64_t context) const
{
    return !m_owner || *m_owner == context;
}

void CriticalSection::Enter()
{
    const std::uint64_t context = current_context();
    if (!available_to(context)) {
        const WaiterCount waiting(m_waiters);
        backend::scheduler().wait_until([&] { return available_to(context); }, backend::Interruptible::Yes);
    }
    m_owner = context;
    ++m_depth;
}

bool CriticalSection::TryEnter()
{
    const std::uint64_t context = current_context();
    if (!available_to(context))
        return false;
    m_owner = context;
    ++m_depth;
    return true;
}

void CriticalSection::Leave()
{
    if (!m_owner || *m_owner != current_context())
        throw RuntimeException(0, "a critical section was left by a thread that does not hold it");
    if (--m_depth > 0)
        return;
    m_owner.reset();
    if (m_waiters > 0)
        backend::runtime().reschedule();
}

}
