#pragma once

#include "framework/base/Replaceable.h"

#include <cstdint>

namespace fw {

// The program's sources of time. Animations and timeouts compare the
// monotonic microsecond clock with a stored start; dates come from the wall
// clock. Tests install a ManualClock so timed behaviour runs without sleeping.
class Clock {
public:
    virtual ~Clock() = default;
    // Microseconds since an arbitrary start, never going back.
    [[nodiscard]] virtual std::int64_t monotonic_microseconds() const = 0;
    // Seconds since 1970-01-01 UTC.
    [[nodiscard]] virtual double unix_time() const = 0;
};

// The clock in use; the system clock unless a test installed another with
// ScopedOverride(clock_in_use, manual_clock).
extern Replaceable<const Clock> clock_in_use;
[[nodiscard]] inline const Clock& clock() { return clock_in_use.get(); }

// The framework's Microseconds and Ticks (sixtieths of a second) on clock().
[[nodiscard]] double Microseconds();
[[nodiscard]] std::int64_t Ticks();

// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    [[nodiscard]] std::int64_t monotonic_microseconds() const override { return m_microseconds; }
    [[nodiscard]] double unix_time() const override { return m_unix_time; }

    void advance_microseconds(std::int64_t delta) { m_microseconds += delta; m_unix_time += delta / 1e6; }
    void set_unix_time(double seconds) { m_unix_time = seconds; }

private:
    std::int64_t m_microseconds { 1'000'000 };
    double m_unix_time { 1'700'000'000.0 };
};

}
