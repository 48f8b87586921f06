#pragma once

#include "framework/runtime/MappedFile.h"
#include "framework/runtime/NamedSemaphore.h"

namespace movarn::test {

// The shared file of the shared-memory test: a counter, a flag that says
// someone is inside the guarded section, and the peer's sign that it runs.
struct SharedCounter {
    long long counter;
    long long inside;
    long long peer_started;
};

// Adds 1 to the counter the given number of times, each time under the
// semaphore, with a gap between reading and writing so that a missing lock
// shows. Answers how often the flag showed the other side inside.
int add_under_lock(fw::MappedFile& file, fw::NamedSemaphore& semaphore, int rounds);

}
