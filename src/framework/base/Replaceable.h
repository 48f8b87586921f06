#pragma once

#include <atomic>
#include <type_traits>

namespace fw {

// A program-wide facility that tests replace: the clock, the desktop, the
// volume table, the keychain, the launch services, the text measure. It
// answers the installed object, else its default (made on first use by the
// function it was given). Safe to read from worker threads.
template <class T>
class Replaceable final {
public:
    constexpr explicit Replaceable(T& (*make_default)())
        : m_make_default(make_default)
    {
    }
    Replaceable(const Replaceable&) = delete;
    Replaceable& operator=(const Replaceable&) = delete;

    [[nodiscard]] T& get() const
    {
        T* installed = m_installed.load(std::memory_order_acquire);
        return installed ? *installed : m_make_default();
    }

    // Installs an object (not owned) and answers the one it replaces;
    // nullptr puts the default back.
    T* exchange(T* replacement) { return m_installed.exchange(replacement, std::memory_order_acq_rel); }

private:
    T& (*m_make_default)();
    std::atomic<T*> m_installed { nullptr };
};

// Installs a replacement for its lifetime, then puts back what was there.
// The replacement is not owned and must outlive the scope.
template <class T>
class ScopedOverride final {
public:
    ScopedOverride(Replaceable<T>& facility, std::type_identity_t<T>& replacement)
        : m_facility(facility)
        , m_previous(facility.exchange(&replacement))
    {
    }
    ~ScopedOverride() { m_facility.exchange(m_previous); }
    ScopedOverride(const ScopedOverride&) = delete;
    ScopedOverride& operator=(const ScopedOverride&) = delete;

private:
    Replaceable<T>& m_facility;
    T* m_previous;
};

}
