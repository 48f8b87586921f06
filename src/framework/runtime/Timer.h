#pragma once

#include "framework/runtime/Event.h"

#include <cstdint>
#include <memory>

namespace fw {

namespace backend {
struct TimerEntry;
}

enum class TimerMode { Off = 0, Single = 1, Multiple = 2 };

// Raises Action on the main context Period milliseconds after it is switched
// on, once (Single, after which Mode reads Off) or repeatedly (Multiple).
// A Period of 0 fires at the next pass of the loop. Actions never run inside
// another handler: they wait for a pass of the loop (or a DoEvents), and
// while a modal tracking loop runs (a popup menu, a drag) they wait for its
// end. Time is fw::clock()'s, so tests drive timers with a manual clock.
//
// A timer must not be destroyed inside its own Action; switch it off there.
class Timer {
public:
    Timer();
    virtual ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    [[nodiscard]] TimerMode Mode() const { return m_mode; }
    // Switching on starts a new period; changing between Single and Multiple
    // keeps the running one.
    void SetMode(TimerMode mode);
    [[nodiscard]] std::int64_t Period() const { return m_period; }
    // A new period starts a running timer again from now.
    void SetPeriod(std::int64_t milliseconds);
    [[nodiscard]] bool Enabled() const { return m_enabled; }
    // A disabled timer keeps its Mode but does not fire; enabling starts a
    // new period.
    void SetEnabled(bool enabled);
    // Starts the current period again from now.
    void Reset();

    Event<void()> Action;

private:
    void arm();
    void fired();

    std::shared_ptr<backend::TimerEntry> m_entry;
    TimerMode m_mode { TimerMode::Off };
    std::int64_t m_period { 1000 };
    bool m_enabled { true };
};

}
