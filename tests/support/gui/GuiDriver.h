#pragma once

#include "support/gui/FakeDesktop.h"

#include <string>

namespace fw {
class Window;
class Picture;
}

namespace movarn::test {

enum class MouseButton { Left, Right };

enum class NamedKey { Left, Right, Up, Down, Home, End, PageUp, PageDown, Escape, Return, Enter, Tab, Backspace, Delete, Menu };

// Modifier keys held during an input, by their names here.
struct Modifiers {
    bool shift { false };
    bool ctrl { false };
    bool alt { false };
    bool meta { false };
};

// Drives windows the way a user would: mouse and key events go through the
// desktop's event delivery, so that the toolkit's grabs, enter and leave,
// focus and double-click detection take part. Positions are in the
// window's coordinates (the band of a frameless window lies above 0). The
// fake desktop follows the mouse, so MouseX and System.MouseDown read what
// the driver did. The window must be shown.
class GuiDriver final {
public:
    explicit GuiDriver(FakeDesktop& desktop = gui_test_desktop());

    void mouse_down(fw::Window& window, int x, int y, MouseButton button = MouseButton::Left, Modifiers keys = {});
    void mouse_move(fw::Window& window, int x, int y);
    void mouse_up(fw::Window& window, int x, int y);
    void click(fw::Window& window, int x, int y, MouseButton button = MouseButton::Left, Modifiers keys = {});
    void double_click(fw::Window& window, int x, int y);
    // Whole notches of the wheel; positive scrolls down (or right).
    void wheel(fw::Window& window, int x, int y, int notches_x, int notches_y);

    // To the window's focused control, or the window when none has focus.
    void press_key(fw::Window& window, NamedKey key, Modifiers keys = {});
    void type_text(fw::Window& window, const std::string& text, Modifiers keys = {});

    // What the desktop's window manager does for the user: moves or sizes
    // the window (its content area), or asks it to close (its close button,
    // Alt+F4).
    void move_window(fw::Window& window, int left, int top);
    void size_window(fw::Window& window, int width, int height);
    void ask_to_close(fw::Window& window);

    // Handles what is pending: toolkit events and one pass of the loop.
    static void run_pending();

private:
    FakeDesktop& m_desktop;
    MouseButton m_held { MouseButton::Left };
};

// Saves a picture (a window's or a control's capture) as PNG under the
// build folder's "screenshots" folder and answers its path.
std::string save_screenshot(const fw::Picture& picture, const std::string& name);

}
