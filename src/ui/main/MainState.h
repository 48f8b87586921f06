#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace movarn::ui {

class MainWindow;
struct ControlEntry;

// The main window layer's program-wide state.
struct MainState {
    // The one main window while it is open; the application owns it.
    std::weak_ptr<MainWindow> registered;
    // Told of every event of a main window's control before its handler
    // runs, with the raising control and the handler's name: for tests and
    // tracing.
    std::function<void(const ControlEntry& source, std::string_view handler)> handler_observer;
};

// The layer's state in the program context.
[[nodiscard]] MainState& main_state();

}

namespace movarn {

// The main window: the open one, or a new one, made (with every control)
// and opened on the first call and after the last one closed.
[[nodiscard]] ui::MainWindow& MainWindow();

}
