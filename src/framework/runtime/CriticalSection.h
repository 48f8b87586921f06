#pragma once

#include <cstdint>
#include <optional>

namespace fw {

// A recursive lock between cooperative threads and the main context. It
// belongs to the thread (or the main context) that entered it until that one
// has left it as often as it entered. Waiting for it yields: the other
// threads run meanwhile. Only needed where a holder yields while the
// guarded state is inconsistent; between yields nothing else runs anyway.
class CriticalSection final {
public:
    CriticalSection() = default;
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;

    // Waits until the lock is free or already ours, then takes it once more.
    // May yield. On the main context, throws fw::RuntimeException when the
    // holder can never leave (it is suspended, or waits for the main context).
    void Enter();
    // Takes the lock when that is possible without waiting.
    [[nodiscard]] bool TryEnter();
    // Gives back one Enter. Throws fw::RuntimeException when the caller does
    // not hold the lock.
    void Leave();

private:
    [[nodiscard]] bool available_to(std::uint64_t context) const;

    std::optional<std::uint64_t> m_owner;   // the holder's context id
    int m_depth { 0 };
    int m_waiters { 0 };   // threads and main context waiting in Enter
};

}
