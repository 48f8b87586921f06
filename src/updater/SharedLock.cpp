#include "updater/SharedLock.h"

#include <chrono>
#include <thread>

namespace movarn::updater {

namespace {

// How long one wait lasts before the helper asks whether it still wants
// the semaphore and opens its name again.
constexpr auto kWaitBetweenChecks = std::chrono::milliseconds(100);

}

SharedLock::SharedLock(std::string name)
    : m_name(std::move(name))
{
    reopen();
}

void SharedLock::reopen()
{
    auto semaphore = fw::NamedSemaphore::open_existing(m_name);
    if (semaphore)
        m_semaphore = std::move(semaphore.value());
    else
        m_semaphore.reset();
}

bool SharedLock::take(const std::function<bool()>& still_wanted)
{
    for (;;) {
        if (m_semaphore) {
            if (m_semaphore->wait_for(kWaitBetweenChecks))
                return true;
        } else {
            std::this_thread::sleep_for(kWaitBetweenChecks);
        }
        if (!still_wanted())
            return false;
        reopen();
    }
}

bool SharedLock::try_take()
{
    if (!m_semaphore)
        reopen();
    return m_semaphore && m_semaphore->try_wait();
}

void SharedLock::release()
{
    if (m_semaphore)
        (void)m_semaphore->post();
}

}
