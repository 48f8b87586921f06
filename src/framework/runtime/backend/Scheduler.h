#pragma once

#include "framework/runtime/backend/Fiber.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace fw::backend {

class Runtime;

// The states a thread reports, numbered as program code expects them.
enum class TaskState { Running = 0, Waiting = 1, Suspended = 2, Sleeping = 3, NotRunning = 4 };

// Whether Kill may end a wait: not while work on the pool still uses the
// waiting thread's stack.
enum class Interruptible { Yes, No };

// One run of a cooperative thread, from Run to the end of its body.
struct Task {
    Task(std::uint64_t task_id, std::function<void()> task_body);

    std::uint64_t id;                   // from 1, never reused
    std::function<void()> body;
    Fiber fiber;
    TaskState state { TaskState::Running };
    std::int64_t wake_at_microseconds { 0 };
    bool wake_early { false };
    std::function<bool()> wait_ready;   // while Waiting
    Interruptible interruptible { Interruptible::Yes };
    bool kill_requested { false };
    bool kill_delivered { false };
    std::exception_ptr error;           // escaped from the body; reported on the main context
};

using TaskPtr = std::shared_ptr<Task>;

// Runs the cooperative threads, one at a time, on the main thread. A thread
// gives way only at a yield, in a sleep or a wait, when it is suspended, or
// when it ends. The main context gives threads their turns between events,
// or when it yields or waits itself; it never handles events from here.
class Scheduler final {
public:
    explicit Scheduler(Runtime& runtime);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // A new task, ready to get its first turn.
    TaskPtr start(std::function<void()> body);

    // True inside a cooperative thread.
    [[nodiscard]] static bool in_thread();
    // Who runs now: the running thread's id, or 0 for the main context.
    [[nodiscard]] std::uint64_t current_context_id() const { return m_current ? m_current->id : 0; }

    // Gives way. In a thread: the others and the main context run first. On
    // the main context: every ready thread gets one turn.
    void yield();
    // The calling thread sleeps until the clock reaches the time (or, with
    // wake_early, until no other thread is ready).
    void sleep_current(std::int64_t wake_at_microseconds, bool wake_early);
    // Waits until ready() answers true. A thread yields; the main context
    // gives the threads turns, and blocks only while every thread sleeps or
    // waits for the worker pool. Throws fw::RuntimeException when nothing
    // could ever make ready() true.
    void wait_until(const std::function<bool()>& ready, Interruptible interruptible);

    void sleep(Task& task, std::int64_t wake_at_microseconds, bool wake_early);
    void suspend(Task& task);
    void resume(Task& task);
    // Ends the task at its next yield point (at once when called from it).
    void kill(Task& task);
    // Kills the task and gives it turns until it has ended. Main context.
    void kill_and_wait(const TaskPtr& task);
    void kill_all();

    // A turn for every ready thread, repeated for up to the time slice while
    // threads stay ready.
    void run_turns();
    [[nodiscard]] bool has_ready() const;
    [[nodiscard]] std::optional<std::int64_t> next_wake() const;

private:
    bool run_round();
    bool can_run(const Task& task, std::int64_t now, bool others_ready) const;
    void run_task(const TaskPtr& task);
    void finish(const TaskPtr& task);
    void suspend_current(TaskState state);
    void wait_on_main_context(const std::function<bool()>& ready);

    Runtime& m_runtime;
    std::vector<TaskPtr> m_tasks;   // in the order of their turns
    Task* m_current { nullptr };
    std::uint64_t m_last_task_id { 0 };
    bool m_in_round { false };
};

Scheduler& scheduler();

}
