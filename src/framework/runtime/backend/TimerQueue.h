#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace fw::backend {

// Whether a timer goes on firing while a modal tracking loop runs.
enum class DuringTracking { Wait, Fire };

// The schedule of one timer, shared between its owner (fw::Timer, bzTimer)
// and the queue. The owner sets fire, arms and disarms; the queue fires.
struct TimerEntry {
    std::function<void()> fire;     // the owner's bookkeeping and Action
    DuringTracking during_tracking { DuringTracking::Wait };
    bool armed { false };
    bool repeating { false };
    bool in_action { false };       // a nested pass does not fire it again
    std::int64_t period_microseconds { 0 };
    std::int64_t due_microseconds { 0 };
    std::uint64_t earliest_pass { 0 };
    std::uint64_t sequence { 0 };   // arming order, for timers due together
};

// The timers of the application, fired from the loop's passes on the main
// thread. Timers are measured on fw::clock(), so a test's manual clock drives
// them. The queue holds its entries weakly: a destroyed timer drops out.
class TimerQueue final {
public:
    std::shared_ptr<TimerEntry> add(DuringTracking during_tracking);

    // Arms the entry to fire one period from now, and never in the pass
    // running now: a period of 0 fires in the next pass.
    void arm(TimerEntry& entry, std::int64_t period_milliseconds, bool repeating);
    void disarm(TimerEntry& entry);

    // Fires every due entry, earliest first; repeating entries are armed
    // again (one period after now) before their action runs, others
    // disarmed. Each action runs inside the exception guard.
    void fire_due(std::int64_t now, std::uint64_t pass, bool tracking);

    // When the next entry is due, or nothing when none is armed.
    [[nodiscard]] std::optional<std::int64_t> next_due(bool tracking) const;

private:
    [[nodiscard]] bool is_due(const TimerEntry& entry, std::int64_t now, std::uint64_t pass, bool tracking) const;

    std::vector<std::weak_ptr<TimerEntry>> m_entries;
    std::uint64_t m_sequence { 0 };
};

}
