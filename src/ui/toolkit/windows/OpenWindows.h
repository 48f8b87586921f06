#pragma once

#include "framework/gui/DesktopApplication.h"
#include "framework/gui/Window.h"

#include <memory>

namespace movarn::ui {

// The open window of class T, the program's single instance of it, or
// nullptr when none is open; never makes one.
template <class T>
[[nodiscard]] std::shared_ptr<T> open_window_of()
{
    const auto* application = fw::DesktopApplication::current();
    if (!application)
        return nullptr;
    for (const auto& window : application->windows()) {
        if (auto found = std::dynamic_pointer_cast<T>(window); found && !found->is_closed())
            return found;
    }
    return nullptr;
}

// The single instance of window class T: the open one, or a new one made
// (and opened) now.
template <class T>
[[nodiscard]] std::shared_ptr<T> window_instance()
{
    if (auto open = open_window_of<T>())
        return open;
    return fw::make_window<T>();
}

}
