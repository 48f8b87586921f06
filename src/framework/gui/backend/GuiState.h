#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace fw {

class Window;

namespace backend {

// What the windows layer keeps for the whole program, owned by the
// DesktopApplication.
struct GuiState {
    // Open windows, oldest first; a window leaves at the end of its Close.
    std::vector<std::shared_ptr<Window>> windows;
    // The press being delivered is a contextual click (IsContextualClick).
    bool contextual_click { false };
    // Ctrl (the Mac's Command) was held with the key being delivered.
    bool key_command_held { false };
    // Events being delivered into program code now; widgets are not
    // deleted while it is above 0, since one of them may be the one whose
    // event is running.
    int dispatch_depth { 0 };
};

struct GuiAccess {
    // The live application's state; throws fw::RuntimeException when there
    // is no DesktopApplication.
    [[nodiscard]] static GuiState& state();
    [[nodiscard]] static GuiState* state_if_any();
};

// Runs one delivery of a toolkit event into program code: counts the
// dispatch depth and passes an escaped exception to the application's
// UnhandledException. Answers false when an exception escaped.
bool dispatch(const std::function<void()>& callback);

}

}
