#pragma once

#include "framework/runtime/Event.h"

#include <cstdint>
#include <memory>

namespace fw {

namespace backend {
struct Task;
}

// The states a thread reports, in the framework's numbering.
enum class ThreadState { Running = 0, Waiting = 1, Suspended = 2, Sleeping = 3, NotRunning = 4 };

// A cooperative thread: a fiber on the main thread, run by the scheduler
// between the loop's events. It gives way only where it yields (fw::yield, the
// background-task call made on every item of a long loop), in Sleep, while it
// waits for a CriticalSection or a BlockingCall, when it is suspended, or
// when it ends. Program code relies on that: state shared without locks,
// threads that touch windows. Truly parallel or blocking work goes through
// BlockingCall or a helper process, never into a thread's body.
//
// The body is RunEvent, bound by the owner or by a subclass's constructor.
// An exception that escapes it ends the thread and reaches the application's
// UnhandledException on the main context. Destroying a running thread kills
// it and waits for its end.
class Thread {
public:
    Thread();
    virtual ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Starts the body; it gets its first turn at the next pass of the loop
    // (or the next yield of the main context). Throws fw::RuntimeException
    // while the thread still runs.
    void Run();
    // Stops giving the thread turns until Resume; from inside the thread it
    // gives way at once. May yield.
    void Suspend();
    // Wakes a suspended or sleeping thread.
    void Resume();
    // From inside the thread: gives way for at least the time, measured on
    // fw::clock(); with wake_early, the thread may wake as soon as no other
    // thread is ready. On another thread: it gets no turn until then. May yield.
    void Sleep(std::int64_t milliseconds, bool wake_early = false);
    // Ends the thread: its stack unwinds from the yield point where it waits,
    // before Kill returns when called from the main context, at its next turn
    // when called from another thread, and at once when it kills itself. A
    // thread waiting for a BlockingCall ends when that work has returned.
    // A subclass whose body uses its own members kills the thread in its
    // destructor, before those members go.
    void Kill();
    [[nodiscard]] ThreadState State() const;

    // The thread's body.
    Event<void()> RunEvent;

private:
    std::shared_ptr<backend::Task> m_task;
};

// The background-task call: in a thread, gives way to the other threads and
// the main context; on the main context, gives every ready thread one turn.
// Never handles events. May yield.
void yield();

// True inside a cooperative thread, false on the main context.
[[nodiscard]] bool in_thread();

}
