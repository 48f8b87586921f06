#pragma once

#include "framework/runtime/Event.h"

#include <cstdint>
#include <memory>

namespace fw {

namespace backend {
struct TimerEntry;
}

// The run-loop timer of the main window's animations and tracking. Unlike
// fw::Timer it goes on firing while a modal tracking loop runs (a popup
// menu, a drag), so that animations and drag tracking keep moving. Action
// runs on the main context, first one period after the timer is switched on,
// then every period (mode 2) or once (mode 1, which still reads 1 after it
// has fired). Time is fw::clock()'s.
class bzTimer {
public:
    bzTimer();
    virtual ~bzTimer();
    bzTimer(const bzTimer&) = delete;
    bzTimer& operator=(const bzTimer&) = delete;

    // 0 off, 1 fire once, 2 repeat. Switching between 1 and 2 (or assigning
    // the same mode) while the timer runs keeps its schedule; a non-zero mode
    // on a timer that does not run arms it anew.
    [[nodiscard]] std::int32_t mode() const { return m_mode; }
    void set_mode(std::int32_t value);
    // Milliseconds, 1000 until set. A new value restarts a running timer
    // from now; while the mode is 0 it is only stored. Periods of 0 or less
    // fire at every pass of the loop.
    [[nodiscard]] std::int32_t period() const { return m_period; }
    void set_period(std::int32_t value);

    // Takes the timer out of service for good: no later firing reaches it.
    // An Action running now runs to its end.
    void close();
    // Raises Action.
    void run();

    Event<void()> Action;

private:
    void create();
    void destroy();
    void fired();

    std::shared_ptr<backend::TimerEntry> m_entry;
    std::int32_t m_mode { 0 };
    std::int32_t m_period { 1000 };
    bool m_closed { false };
};

}
