#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace fw {

namespace detail {
// Runs work on the worker pool and waits for it: a thread yields meanwhile,
// the main context gives the threads their turns (it handles no events).
void run_blocking(std::function<void()> work);
}

// Runs a blocking function (a large copy, a probe, a name lookup) on the
// worker pool while the calling cooperative thread yields until it returns,
// so that the main thread never waits on slow work. Answers the function's
// result or rethrows its exception in the caller. The work runs on another
// OS thread in parallel with everything else: it must take and return
// values and touch no program state. A thread killed meanwhile ends when the
// work has returned. May yield.
template <class Work>
std::invoke_result_t<Work&> BlockingCall(Work&& work)
{
    using Value = std::invoke_result_t<Work&>;
    std::exception_ptr error;
    if constexpr (std::is_void_v<Value>) {
        detail::run_blocking([&] {
            try {
                work();
            } catch (...) {
                error = std::current_exception();
            }
        });
        if (error)
            std::rethrow_exception(error);
    } else {
        std::optional<Value> value;
        detail::run_blocking([&] {
            try {
                value.emplace(work());
            } catch (...) {
                error = std::current_exception();
            }
        });
        if (error)
            std::rethrow_exception(error);
        return std::move(*value);
    }
}

}
