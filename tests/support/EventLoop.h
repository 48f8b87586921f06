#pragma once

#include <chrono>
#include <functional>

namespace movarn::test {

// Handles events and passes of the loop until done answers true. The
// watchdog is real time and only ends a test that would otherwise hang
// (work on real threads or processes); it never measures anything. Answers
// done() at the end.
bool run_loop_until(const std::function<bool()>& done,
    std::chrono::milliseconds watchdog = std::chrono::seconds(20));

// Handles what is pending now: one DoEvents.
void run_pending();

}
