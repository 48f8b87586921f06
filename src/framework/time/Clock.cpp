#include "framework/time/Clock.h"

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

const Clock& system_clock()
{
    static const SystemClock instance;
    return instance;
}

}

constinit Replaceable<const Clock> clock_in_use { system_clock };

double Microseconds()
{
    return static_cast<double>(clock().monotonic_microseconds());
}

std::int64_t Ticks()
{
    return clock().monotonic_microseconds() * 60 / 1'000'000;
}


}
