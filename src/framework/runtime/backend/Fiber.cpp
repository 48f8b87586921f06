#include "framework/runtime/backend/Fiber.h"

#include <boost/context/fiber.hpp>
#include <boost/context/protected_fixedsize_stack.hpp>

#include <cstdlib>
#include <optional>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define MOVARN_ASAN_FIBERS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MOVARN_ASAN_FIBERS 1
#endif
#endif

#ifdef MOVARN_ASAN_FIBERS
#include <sanitizer/common_interface_defs.h>
#endif

namespace ctx = boost::context;

namespace fw::backend {

namespace {

// Room for program code with deep calls, and for the sanitizers' larger
// frames; pages are only touched as the stack grows.
constexpr std::size_t stack_size = 1024 * 1024;

// The fiber running now; the scheduler runs fibers on the main thread only.
Fiber* g_current = nullptr;

// The bounds of a stack, as AddressSanitizer wants them at a switch.
struct StackBounds {
    const void* bottom { nullptr };
    std::size_t size { 0 };
};

// Keeps the stack's bounds when Boost makes the stack.
class RecordingStackAllocator {
public:
    explicit RecordingStackAllocator(StackBounds& bounds) : m_bounds(&bounds) { }

    ctx::stack_context allocate()
    {
        ctx::stack_context stack = m_inner.allocate();
        m_bounds->bottom = static_cast<const char*>(stack.sp) - stack.size;
        m_bounds->size = stack.size;
        return stack;
    }

    void deallocate(ctx::stack_context& stack) noexcept { m_inner.deallocate(stack); }

private:
    ctx::protected_fixedsize_stack m_inner { stack_size };
    StackBounds* m_bounds;
};

}

struct Fiber::Impl {
    std::function<void()> body;
    std::optional<ctx::fiber> own;     // the fiber, while it is suspended
    ctx::fiber caller;                 // the resuming context, while the fiber runs
    bool started { false };
    bool finished { false };
    StackBounds stack;                 // the fiber's
    StackBounds caller_stack;          // the resuming context's, learnt at each switch in
    void* caller_fake_stack { nullptr };
    void* own_fake_stack { nullptr };

    // Switch annotations: start before leaving a stack, finish on arrival.
    void start_switch_into_fiber()
    {
#ifdef MOVARN_ASAN_FIBERS
        __sanitizer_start_switch_fiber(&caller_fake_stack, stack.bottom, stack.size);
#endif
    }

    void finish_switch_back_in_caller()
    {
#ifdef MOVARN_ASAN_FIBERS
        __sanitizer_finish_switch_fiber(caller_fake_stack, nullptr, nullptr);
#endif
    }

    void start_switch_out_of_fiber(bool last)
    {
#ifdef MOVARN_ASAN_FIBERS
        __sanitizer_start_switch_fiber(last ? nullptr : &own_fake_stack, caller_stack.bottom, caller_stack.size);
#else
        (void)last;
#endif
    }

    void finish_switch_in_fiber()
    {
#ifdef MOVARN_ASAN_FIBERS
        __sanitizer_finish_switch_fiber(own_fake_stack, &caller_stack.bottom, &caller_stack.size);
#endif
    }

    ctx::fiber make()
    {
        return ctx::fiber(std::allocator_arg, RecordingStackAllocator(stack), [this](ctx::fiber&& from) {
            caller = std::move(from);
            finish_switch_in_fiber();
            body();
            finished = true;
            start_switch_out_of_fiber(true);
            return std::move(caller);
        });
    }
};

Fiber::Fiber(std::function<void()> body)
    : m_impl(std::make_unique<Impl>())
{
    m_impl->body = std::move(body);
}

Fiber::~Fiber()
{
    // Destroying a suspended Boost fiber would unwind it with an exception
    // that the body's own handlers could swallow; the scheduler never does.
    if (m_impl->started && !m_impl->finished)
        std::abort();
}

void Fiber::resume()
{
    if (m_impl->finished)
        return;
    if (!m_impl->started) {
        m_impl->started = true;
        m_impl->own = m_impl->make();
    }
    Fiber* const previous = g_current;
    g_current = this;
    m_impl->start_switch_into_fiber();
    ctx::fiber back = std::move(*m_impl->own).resume();
    m_impl->finish_switch_back_in_caller();
    g_current = previous;
    if (m_impl->finished)
        m_impl->own.reset();
    else
        m_impl->own = std::move(back);
}

bool Fiber::started() const
{
    return m_impl->started;
}

bool Fiber::finished() const
{
    return m_impl->finished;
}

void Fiber::suspend()
{
    Fiber* const self = g_current;
    if (!self)
        std::abort();
    Impl& impl = *self->m_impl;
    impl.start_switch_out_of_fiber(false);
    impl.caller = std::move(impl.caller).resume();
    impl.finish_switch_in_fiber();
}

Fiber* Fiber::current()
{
    return g_current;
}

}
