#pragma once

#include "support/gui/FakeDesktop.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

// A popup menu while it is open, for a test to act on (GuiDriver::on_next_popup).
// Positions count the items the menu shows, from 1: hidden items are left
// out, separators count.
class OpenMenu final {
public:
    struct State;
    explicit OpenMenu(std::shared_ptr<State> state);

    [[nodiscard]] bool is_open() const;
    // The menu's place on the screen.
    [[nodiscard]] int left() const;
    [[nodiscard]] int top() const;
    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    // The top of the item shown at that position, on the screen.
    [[nodiscard]] int item_top(int shown_position) const;
    // The texts of the shown items ("-" for a separator), in order, as the
    // menu writes them: a shortcut column follows a tab.
    [[nodiscard]] std::vector<std::string> shown_texts() const;

    void press_key(NamedKey key, Modifiers keys = {});
    // Clicks the item shown at that position. A disabled item ignores it.
    void choose(int shown_position);
    // Opens the submenu of the item shown at that position.
    [[nodiscard]] OpenMenu open_submenu(int shown_position);
    // Closes the menu and every menu above it, as Escape would.
    void dismiss();
    [[nodiscard]] fw::Picture capture() const;

private:
    std::shared_ptr<State> m_state;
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
    ~GuiDriver();
    GuiDriver(const GuiDriver&) = delete;
    GuiDriver& operator=(const GuiDriver&) = delete;

    // The keys of a press are held, for the desktop's answers too, until
    // the release.
    void mouse_down(fw::Window& window, int x, int y, MouseButton button = MouseButton::Left, Modifiers keys = {});
    void mouse_move(fw::Window& window, int x, int y);
    void mouse_up(fw::Window& window, int x, int y);
    void click(fw::Window& window, int x, int y, MouseButton button = MouseButton::Left, Modifiers keys = {});
    void double_click(fw::Window& window, int x, int y);
    // Whole notches of the wheel; positive scrolls down (or right), with
    // the keys held.
    void wheel(fw::Window& window, int x, int y, int notches_x, int notches_y, Modifiers keys = {});

    // Drops what another program drags, its data as (MIME type, bytes) in
    // order, at the point: the drag enters the control there that takes
    // drops (or the nearest container that does), then drops. Answers
    // whether the drop was taken; a drag the control refuses never drops.
    bool drop(fw::Window& window, int x, int y, const std::vector<std::pair<std::string, std::string>>& data);

    // To the window's focused control, or the window when none has focus.
    void press_key(fw::Window& window, NamedKey key, Modifiers keys = {});
    void type_text(fw::Window& window, const std::string& text, Modifiers keys = {});

    // Runs the action on the next popup menu that opens, while it is open
    // (inside the modal loop of a popup, so the code that opened it waits).
    // A menu the action leaves open is then closed as by Escape.
    void on_next_popup(std::function<void(OpenMenu& menu)> action);
    // Opens a menu of the window's menu bar by its title, as a click on it.
    void open_menu_bar_menu(fw::Window& window, const std::string& title);
    // What the desktop's window manager does for the user: moves or sizes
    // the window (its content area), or asks it to close (its close button,
    // Alt+F4).
    void move_window(fw::Window& window, int left, int top);
    void size_window(fw::Window& window, int width, int height);
    void ask_to_close(fw::Window& window);

    // Handles what is pending: toolkit events and one pass of the loop.
    static void run_pending();
    // The desktop resizes the window's content area (a step of the user's
    // drag of an edge, or the window manager's tiling).
    static void desktop_resizes(fw::Window& window, int width, int height);
    // The window manager puts the window in that state by itself (a
    // shortcut, tiling), as it reports it to the program.
    static void window_manager_sets_state(fw::Window& window, fw::WindowState state, int screen = 0);

private:
    class PopupWatcher;
    FakeDesktop& m_desktop;
    MouseButton m_held { MouseButton::Left };
    std::unique_ptr<PopupWatcher> m_popup_watcher;
};

// The menu that is open now (the last one opened), drawn; nil when none.
[[nodiscard]] fw::Picture capture_open_menu();
// The window, its menu bar included, with the menu that is open now drawn
// where it shows on the screen.
[[nodiscard]] fw::Picture capture_window_with_open_menu(fw::Window& window);

// Saves a picture (a window's or a control's capture) as PNG under the
// build folder's "screenshots" folder and answers its path.
std::string save_screenshot(const fw::Picture& picture, const std::string& name);

}
