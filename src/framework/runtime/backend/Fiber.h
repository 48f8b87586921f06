#pragma once

#include <functional>
#include <memory>

namespace fw::backend {

// A stackful coroutine on the main thread. resume() runs it until it calls
// suspend() or its body returns; suspend() goes back to the context that
// resumed it. The stack is made at the first resume, with a guard page below
// it. Switches are annotated for AddressSanitizer, which otherwise takes the
// fiber's stack for a corrupted one.
//
// The body must not let an exception escape, and a fiber must have finished
// (or never started) when it is destroyed.
class Fiber final {
public:
    explicit Fiber(std::function<void()> body);
    ~Fiber();
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;

    void resume();
    [[nodiscard]] bool started() const;
    [[nodiscard]] bool finished() const;

    // From inside the fiber: back to the context that resumed it.
    static void suspend();
    // The fiber running now, or nullptr on the main context.
    [[nodiscard]] static Fiber* current();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}
