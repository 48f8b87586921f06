#pragma once

#include <cstdint>

namespace movarn::bench {

// Bytes allocated through operator new by this process: what is live now
// and the highest count since the last reset (this executable replaces the
// global operator new and delete to count them).
[[nodiscard]] std::int64_t heap_live_bytes();
[[nodiscard]] std::int64_t heap_peak_bytes();
// Starts a new peak from what is live now.
void reset_heap_peak();

}
