#pragma once

#include "framework/runtime/NamedSemaphore.h"

#include <functional>
#include <optional>
#include <string>

namespace movarn::updater {

// One of the program's named semaphores, waited on a tenth of a second at a
// time. Between the waits it opens the name again, so that a semaphore the
// program has made anew (after killing a helper that held the old one) is
// the one taken.
class SharedLock final {
public:
    explicit SharedLock(std::string name);

    // Waits until the semaphore is taken, or until still_wanted (asked ten
    // times a second) answers false.
    [[nodiscard]] bool take(const std::function<bool()>& still_wanted);
    // Takes the semaphore when it is free; never waits.
    [[nodiscard]] bool try_take();
    // Gives back the semaphore that take took.
    void release();

private:
    void reopen();

    std::string m_name;
    std::optional<fw::NamedSemaphore> m_semaphore;
};

}
