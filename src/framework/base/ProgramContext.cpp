#include "framework/base/ProgramContext.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

namespace fw {

namespace {

ProgramContext* g_context = nullptr;
std::thread::id g_context_thread;

[[noreturn]] void fail(const char* why)
{
    std::fprintf(stderr, "movarn: %s\n", why);
    std::abort();
}

}

std::size_t detail::next_context_slot()
{
    static std::atomic<std::size_t> next { 0 };
    return next++;
}

ProgramContext::ProgramContext() = default;

ProgramContext::~ProgramContext()
{
    // Later layers' states and services may still use earlier ones while
    // they go.
    std::vector<Slot*> order;
    for (Slot& slot : m_slots) {
        if (slot.object)
            order.push_back(&slot);
    }
    std::sort(order.begin(), order.end(), [](const Slot* a, const Slot* b) { return a->made > b->made; });
    for (Slot* slot : order)
        slot->object.reset();
}

void* ProgramContext::find(std::size_t index) const
{
    return index < m_slots.size() ? m_slots[index].object.get() : nullptr;
}

void ProgramContext::keep(std::size_t index, std::shared_ptr<void> object)
{
    if (index >= m_slots.size())
        m_slots.resize(index + 1);
    Slot& slot = m_slots[index];
    // The old object goes only once the slot holds the new one.
    std::shared_ptr<void> old = std::exchange(slot.object, std::move(object));
    slot.made = ++m_made;
}

ProgramContext& program_context()
{
    if (!g_context)
        fail("program state asked for outside a program context");
#ifndef NDEBUG
    if (std::this_thread::get_id() != g_context_thread)
        fail("program state asked for off the main thread");
#endif
    return *g_context;
}

ScopedProgramContext::ScopedProgramContext()
    : m_context(std::make_unique<ProgramContext>())
    , m_previous(g_context)
{
    g_context = m_context.get();
    g_context_thread = std::this_thread::get_id();
}

ScopedProgramContext::~ScopedProgramContext()
{
    // Its objects go while it is still the one installed: their destructors
    // may ask it for other objects.
    m_context.reset();
    g_context = m_previous;
}

}
