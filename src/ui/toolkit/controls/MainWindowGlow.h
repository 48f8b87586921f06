#pragma once

namespace fw {
class Canvas;
class Window;
}

namespace movarn::ui {

// What the toolbar buttons ask of the main window: whether a window is it,
// and its glow canvas "ButtonTapCanvas", shown behind a pressed button.
// The main window installs itself while it exists; until then no window
// is the main window and there is no glow.
class MainWindowGlow {
public:
    virtual ~MainWindowGlow() = default;

    [[nodiscard]] virtual bool is_main_window(const fw::Window& /*window*/) const { return false; }
    [[nodiscard]] virtual fw::Canvas* ButtonTapCanvas() { return nullptr; }
};

// The implementation in the program context.
[[nodiscard]] MainWindowGlow& main_window_glow();

}
