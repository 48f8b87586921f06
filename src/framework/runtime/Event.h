#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace fw {

template <class Signature>
class Event;

// One event of a framework object: at most one handler, bound by the object's
// owner (a window binds its control's events to its own methods) or by a
// subclass in its constructor. Raising an event without a handler does
// nothing and answers a default value (false for events that answer whether
// they handled something). A handler may rebind or clear its own event:
// the call runs on a snapshot that lives until the handler returns.
template <class R, class... Args>
class Event<R(Args...)> {
public:
    Event() = default;

    template <class Handler>
        requires(!std::same_as<std::remove_cvref_t<Handler>, Event> && std::is_invocable_r_v<R, Handler&, Args...>)
    Event& operator=(Handler&& handler)
    {
        m_handler = std::make_shared<const std::function<R(Args...)>>(std::forward<Handler>(handler));
        return *this;
    }

    void clear() { m_handler.reset(); }
    [[nodiscard]] explicit operator bool() const { return static_cast<bool>(m_handler); }

    R operator()(Args... args) const
    {
        const std::shared_ptr<const std::function<R(Args...)>> handler = m_handler;
        if (!handler) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R {};
        }
        return (*handler)(std::forward<Args>(args)...);
    }

private:
    std::shared_ptr<const std::function<R(Args...)>> m_handler;
};

}
