#include "framework/runtime/backend/TimerQueue.h"

#include "framework/runtime/ExceptionGuard.h"
#include "framework/runtime/backend/Runtime.h"
#include "framework/time/Clock.h"

#include <algorithm>

namespace fw::backend {

std::shared_ptr<TimerEntry> TimerQueue::add(DuringTracking during_tracking)
{
    auto entry = std::make_shared<TimerEntry>();
    entry->during_tracking = during_tracking;
    std::erase_if(m_entries, [](const std::weak_ptr<TimerEntry>& e) { return e.expired(); });
    m_entries.push_back(entry);
    return entry;
}

void TimerQueue::arm(TimerEntry& entry, std::int64_t period_milliseconds, bool repeating)
{
    Runtime& loop = runtime();
    entry.armed = true;
    entry.repeating = repeating;
    entry.period_microseconds = std::max<std::int64_t>(period_milliseconds, 0) * 1000;
    entry.due_microseconds = clock().monotonic_microseconds() + entry.period_microseconds;
    entry.earliest_pass = loop.pass_number() + 1;
    entry.sequence = ++m_sequence;
    loop.reschedule();
}

void TimerQueue::disarm(TimerEntry& entry)
{
    entry.armed = false;
}

bool TimerQueue::is_due(const TimerEntry& entry, std::int64_t now, std::uint64_t pass, bool tracking) const
{
    return entry.armed && !entry.in_action && entry.due_microseconds <= now && entry.earliest_pass <= pass
        && (!tracking || entry.during_tracking == DuringTracking::Fire);
}

void TimerQueue::fire_due(std::int64_t now, std::uint64_t pass, bool tracking)
{
    std::vector<std::shared_ptr<TimerEntry>> due;
    for (const auto& weak : m_entries) {
        if (auto entry = weak.lock(); entry && is_due(*entry, now, pass, tracking))
            due.push_back(std::move(entry));
    }
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a->due_microseconds != b->due_microseconds ? a->due_microseconds < b->due_microseconds
                                                          : a->sequence < b->sequence;
    });
    for (const auto& entry : due) {
        // An earlier action may have switched this one off or re-armed it.
        if (!is_due(*entry, now, pass, tracking))
            continue;
        if (entry->repeating) {
            entry->due_microseconds = now + entry->period_microseconds;
            entry->earliest_pass = pass + 1;
        } else {
            entry->armed = false;
        }
        entry->in_action = true;
        // A copy: the owner may drop its handler while the action runs.
        const std::function<void()> fire = entry->fire;
        guarded(fire);
        entry->in_action = false;
    }
}

std::optional<std::int64_t> TimerQueue::next_due(bool tracking) const
{
    std::optional<std::int64_t> next;
    for (const auto& weak : m_entries) {
        const auto entry = weak.lock();
        if (!entry || !entry->armed || (tracking && entry->during_tracking == DuringTracking::Wait))
            continue;
        if (!next || entry->due_microseconds < *next)
            next = entry->due_microseconds;
    }
    return next;
}

}
