#include "HeapPeak.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::int64_t> s_live { 0 };
std::atomic<std::int64_t> s_peak { 0 };

void* counted_allocation(std::size_t size)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    const auto size_used = static_cast<std::int64_t>(malloc_usable_size(block));
    const auto live = s_live.fetch_add(size_used) + size_used;
    std::int64_t peak = s_peak.load(std::memory_order_relaxed);
    while (live > peak && !s_peak.compare_exchange_weak(peak, live)) { }
    return block;
}

void counted_release(void* block) noexcept
{
    if (!block)
        return;
    s_live.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(block)));
    std::free(block);
}

}

void* operator new(std::size_t size) { return counted_allocation(size); }
void* operator new[](std::size_t size) { return counted_allocation(size); }
void operator delete(void* block) noexcept { counted_release(block); }
void operator delete[](void* block) noexcept { counted_release(block); }
void operator delete(void* block, std::size_t) noexcept { counted_release(block); }
void operator delete[](void* block, std::size_t) noexcept { counted_release(block); }

namespace movarn::bench {

std::int64_t heap_live_bytes() { return s_live.load(); }
std::int64_t heap_peak_bytes() { return s_peak.load(); }
void reset_heap_peak() { s_peak.store(s_live.load()); }

}
