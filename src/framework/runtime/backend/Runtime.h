#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace fw::backend {

class Scheduler;
class TimerQueue;

// The runtime behind fw::Application: it drives passes of the framework's own
// work (due timers, then turns for the ready cooperative threads) from the
// toolkit's event loop, and lets the loop sleep while nothing is due. It owns
// the scheduler, the timers and the worker pool. Owned by the application
// object; main thread unless a method says otherwise.
class Runtime final {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    [[nodiscard]] Scheduler& scheduler();
    [[nodiscard]] TimerQueue& timers();

    // One pass: fires due timers and gives ready threads their turns. Run by
    // the loop, and by DoEvents for nested processing.
    void run_pass();

    // Recomputes when the next pass is due. Called after anything that can
    // make work due: a timer armed, a thread made ready, a lock left.
    void reschedule();

    // Passes counted from 1; a period-0 timer armed in pass n fires in pass n+1.
    [[nodiscard]] std::uint64_t pass_number() const;

    // Modal tracking loops running now (see TrackingLoop.h).
    [[nodiscard]] int tracking_depth() const;
    void set_tracking_depth(int depth);

    // Runs the job on the worker pool, then wakes the main thread. The job
    // must not throw.
    void run_on_worker(std::function<void()> job);
    [[nodiscard]] int workers_in_flight() const;
    // Any thread: wakes the main thread (a reschedule, and a main context
    // blocked in wait_for_wake).
    void wake_from_any_thread();
    // Blocks the main thread until woken or until the time has passed.
    void wait_for_wake(std::chrono::microseconds longest);

    // Ends every cooperative thread and waits for the worker pool, before the
    // toolkit's application object goes.
    void shut_down();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// The runtime of the live application; throws fw::RuntimeException when
// there is none.
[[nodiscard]] Runtime& runtime();

// The runtime of the live application, or nullptr.
[[nodiscard]] Runtime* runtime_if_any();

}
