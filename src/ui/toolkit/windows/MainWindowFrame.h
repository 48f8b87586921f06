#pragma once

namespace movarn::ui {

// What the main window's frame (UnifiedWindow) asks of the main window,
// which is built on it. The main window installs itself in the program
// context while it exists; until then nothing moves and the window counts
// as inactive and not in full screen.
class MainWindowFrame {
public:
    virtual ~MainWindowFrame() = default;

    // Starts a drag of the window from this global position while the
    // button is held. True when the window's own drag follows the mouse,
    // false when the window manager took the move (the press ends there).
    virtual bool startDragging(int /*mouse_x*/, int /*mouse_y*/) { return false; }
    // Toggles the window between its zoomed (maximised) state and its
    // standard one; true asks for the full-screen zoom.
    virtual void WindowZoom(bool /*full_screen*/) { }
    // The window's own activation flag, which its Activate and Deactivate
    // keep.
    [[nodiscard]] virtual bool WindowActivated() const { return false; }
    [[nodiscard]] virtual bool FullScreenMode() const { return false; }
};

// The implementation in the program context.
[[nodiscard]] MainWindowFrame& main_window_frame();

}
