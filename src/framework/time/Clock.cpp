#include "framework/time/Clock.h"

#include <atomic>
#include <chrono>

namespace fw {

namespace {

class SystemClock final : public Clock {
public:
    [[nodiscard]] std::int64_t monotonic_microseconds() const override
    {
        using namespace std::chrono;
        return duration_cast<microseconds>(steady_clock::now() - m_start).count() + 1'000'000;
    }

    [[nodiscard]] double unix_time() const override
    {
        using namespace std::chrono;
        return duration<double>(system_clock::now().time_since_epoch()).count();
    }

private:
    std::chrono::steady_clock::time_point m_start { std::chrono::steady_clock::now() };
};

const SystemClock& system_clock()
{
    static const SystemClock instance;
    return instance;
}

// The one replaceable hook; atomic because worker threads read the clock too.
std::atomic<const Clock*> g_clock { nullptr };

}

const Clock& clock()
{
    const Clock* installed = g_clock.load(std::memory_order_acquire);
    return installed ? *installed : system_clock();
}

double Microseconds()
{
    return static_cast<double>(clock().monotonic_microseconds());
}

std::int64_t Ticks()
{
    return clock().monotonic_microseconds() * 60 / 1'000'000;
}

ScopedClock::ScopedClock(const Clock& clock)
    : m_previous(g_clock.exchange(&clock))
{
}

ScopedClock::~ScopedClock()
{
    g_clock.store(m_previous);
}

}
