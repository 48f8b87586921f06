#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace fw {
class ManualClock;
}

namespace movarn::test {

// Handles events and passes of the loop until done answers true. The
// watchdog is real time and only ends a test that would otherwise hang
// (work on real threads or processes); it never measures anything. Answers
// done() at the end.
bool run_loop_until(const std::function<bool()>& done,
    std::chrono::milliseconds watchdog = std::chrono::seconds(20));

// Handles what is pending now: one DoEvents.
void run_pending();

// One pass of the framework's work (due timers, turns for ready threads),
// without handling the toolkit's events.
void run_pass();

// Moves the manual clock a millisecond at a time, with a pass after each
// step, as a busy program would.
void let_time_pass(fw::ManualClock& clock, int milliseconds);

// Collects what reaches the application's UnhandledException while it
// lives, answering the given value; takes the handler away at the end.
class CollectUnhandledExceptions final {
public:
    explicit CollectUnhandledExceptions(bool handled = true);
    ~CollectUnhandledExceptions();
    CollectUnhandledExceptions(const CollectUnhandledExceptions&) = delete;
    CollectUnhandledExceptions& operator=(const CollectUnhandledExceptions&) = delete;

    // Each exception as fw::describe_exception tells it.
    std::vector<std::string> messages;
};

}
