#pragma once

#include "framework/base/Result.h"

#include <chrono>
#include <string>
#include <string_view>

namespace fw {

// A POSIX named semaphore, shared with other processes by its name. The
// program's main thread never blocks on one: it takes it with try_wait and
// tries again later; a helper process may wait a bounded time. Names are "/" and one component; name_for_user makes one that is
// unique to the user, and the semaphore is made readable and writable by
// that user only.
class NamedSemaphore final {
public:
    // "/" + base + "." + the user's id. base must hold no "/".
    [[nodiscard]] static std::string name_for_user(std::string_view base);

    // Opens the semaphore, making it with the initial value when it does not
    // exist yet.
    [[nodiscard]] static Result<NamedSemaphore> open(const std::string& name, unsigned initial_value);
    // Opens a semaphore that exists; fails (ENOENT) when none has the name.
    [[nodiscard]] static Result<NamedSemaphore> open_existing(const std::string& name);
    // Removes the name; the semaphore itself lives on while it is open. A
    // name that does not exist is no error.
    static Result<void> unlink(const std::string& name);

    NamedSemaphore(NamedSemaphore&& other) noexcept;
    NamedSemaphore& operator=(NamedSemaphore&& other) noexcept;
    ~NamedSemaphore();
    NamedSemaphore(const NamedSemaphore&) = delete;
    NamedSemaphore& operator=(const NamedSemaphore&) = delete;

    [[nodiscard]] bool is_open() const { return m_handle != nullptr; }
    // Takes the semaphore when its value is above zero; never waits.
    [[nodiscard]] bool try_wait();
    // Takes the semaphore, waiting at most that long for it to be posted.
    [[nodiscard]] bool wait_for(std::chrono::nanoseconds longest);
    Result<void> post();
    // A second call does nothing.
    void close();

private:
    explicit NamedSemaphore(void* handle) : m_handle(handle) { }

    void* m_handle { nullptr };   // the sem_t of sem_open
};

}
