#include "updater/SharedLock.h"

#include <chrono>
#include <thread>

namespace movarn::updater {

namespace {

constexpr auto kPause = std::chrono::milliseconds(1);
constexpr int kTriesBetweenChecks = 100;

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
    for (int tries = 1;; ++tries) {
        if (m_semaphore && m_semaphore->try_wait())
            return true;
        if (tries % kTriesBetweenChecks == 0) {
            if (!still_wanted())
                return false;
            reopen();
        }
        std::this_thread::sleep_for(kPause);
    }
}

void SharedLock::release()
{
    if (m_semaphore)
        (void)m_semaphore->post();
}

}
