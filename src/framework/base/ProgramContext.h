#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace fw {

namespace detail {
[[nodiscard]] std::size_t next_context_slot();

// A small number of its own for every type kept in a context.
template <class T>
[[nodiscard]] std::size_t context_slot()
{
    static const std::size_t slot = next_context_slot();
    return slot;
}
}

// Everything the program keeps for its whole run, in one place: the state
// of each layer (one struct per layer, made on first use) and the
// implementations of the interfaces through which a layer calls a later
// one. The application owns one context for the run and each test its own
// (ScopedProgramContext); code reaches it through program_context(), on the
// main thread only.
class ProgramContext final {
public:
    ProgramContext();
    // Lets go of states and services in the reverse order of their making.
    ~ProgramContext();
    ProgramContext(const ProgramContext&) = delete;
    ProgramContext& operator=(const ProgramContext&) = delete;

    // The layer's state struct, default-made on first use.
    template <class State>
    [[nodiscard]] State& state()
    {
        return obtain<State>();
    }

    // The installed implementation of an interface. Until a later layer
    // installs one, the interface itself answers: every interface gives
    // each method a body that does nothing and answers "nothing there".
    template <class Interface>
    [[nodiscard]] Interface& service()
    {
        return obtain<Interface>();
    }

    // Installs an implementation, replacing the one in use; nullptr puts
    // back the interface's own do-nothing answers.
    template <class Interface>
    void install(std::shared_ptr<Interface> implementation)
    {
        keep(detail::context_slot<Interface>(), std::move(implementation));
    }

    // Takes the implementation out again if it is still the one installed,
    // so an object leaving never removes its successor. The caller keeps
    // the object alive until it returns.
    template <class Interface>
    void uninstall(const Interface* implementation)
    {
        const std::size_t index = detail::context_slot<Interface>();
        if (implementation && find(index) == implementation)
            keep(index, nullptr);
    }

private:
    // The object kept for T, default-made on first use.
    template <class T>
    [[nodiscard]] T& obtain()
    {
        const std::size_t index = detail::context_slot<T>();
        if (void* object = find(index))
            return *static_cast<T*>(object);
        // Made before it is kept: its constructor may ask for other objects.
        auto made = std::make_shared<T>();
        T& result = *made;
        keep(index, std::move(made));
        return result;
    }

    struct Slot {
        std::shared_ptr<void> object;
        std::uint64_t made { 0 };   // when it was made or installed
    };

    [[nodiscard]] void* find(std::size_t index) const;
    void keep(std::size_t index, std::shared_ptr<void> object);

    std::vector<Slot> m_slots;
    std::uint64_t m_made { 0 };
};

// The context of the program or test running now. With none installed the
// program stops with a message: code that runs outside a context is a bug.
// Debug builds also stop when it is asked for off the main thread.
[[nodiscard]] ProgramContext& program_context();

// Installs a fresh context for its lifetime and then puts the previous one
// back: the application makes one for the run, and each test its own.
class ScopedProgramContext final {
public:
    ScopedProgramContext();
    ~ScopedProgramContext();
    ScopedProgramContext(const ScopedProgramContext&) = delete;
    ScopedProgramContext& operator=(const ScopedProgramContext&) = delete;

    [[nodiscard]] ProgramContext& get() { return *m_context; }

private:
    std::unique_ptr<ProgramContext> m_context;
    ProgramContext* m_previous;
};

}
