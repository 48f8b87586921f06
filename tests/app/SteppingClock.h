#pragma once

#include "framework/time/Clock.h"

#include <cstdint>

namespace movarn::test {

// A clock that moves a tenth of a second each time it is read, so that
// code waiting for time to pass in a loop gets there without sleeping.
class SteppingClock final : public fw::Clock {
public:
    [[nodiscard]] std::int64_t monotonic_microseconds() const override { return m_microseconds += 100'000; }
    [[nodiscard]] double unix_time() const override { return 1'700'000'000.0 + m_microseconds / 1e6; }

private:
    mutable std::int64_t m_microseconds { 0 };
};

}
