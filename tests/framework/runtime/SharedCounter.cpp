#include "runtime/SharedCounter.h"

#include <sched.h>

namespace movarn::test {

int add_under_lock(fw::MappedFile& file, fw::NamedSemaphore& semaphore, int rounds)
{
    auto* shared = reinterpret_cast<volatile SharedCounter*>(file.bytes().data());
    int collisions = 0;
    for (int i = 0; i < rounds; ++i) {
        while (!semaphore.try_wait())
            sched_yield();
        if (shared->inside != 0)
            ++collisions;
        shared->inside = 1;
        const long long seen = shared->counter;
        sched_yield();
        shared->counter = seen + 1;
        shared->inside = 0;
        (void)file.sync(0, sizeof(SharedCounter));
        (void)semaphore.post();
    }
    return collisions;
}

}
