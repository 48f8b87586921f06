#include "framework/runtime/BlockingCall.h"

#include "framework/runtime/backend/Runtime.h"
#include "framework/runtime/backend/Scheduler.h"

#include <atomic>
#include <memory>

namespace fw::detail {

void run_blocking(std::function<void()> work)
{
    backend::Runtime& loop = backend::runtime();
    // Shared with the worker, which sets it last.
    auto done = std::make_shared<std::atomic<bool>>(false);
    loop.run_on_worker([work = std::move(work), done] {
        work();
        done->store(true, std::memory_order_release);
    });
    // Not interruptible: the work uses the caller's stack until it returns.
    loop.scheduler().wait_until([&] { return done->load(std::memory_order_acquire); }, backend::Interruptible::No);
}

}
