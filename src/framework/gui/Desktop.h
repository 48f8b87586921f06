#pragma once

#include "framework/base/Replaceable.h"
#include "framework/gui/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace fw {

class Window;

// One screen in global coordinates; the available area leaves out panels and
// docks.
struct ScreenInfo {
    int Left { 0 };
    int Top { 0 };
    int Width { 0 };
    int Height { 0 };
    int AvailableLeft { 0 };
    int AvailableTop { 0 };
    int AvailableWidth { 0 };
    int AvailableHeight { 0 };
};

// The edges of a window that a resize moves; a corner moves two.
namespace window_edge {
inline constexpr int Left = 1;
inline constexpr int Top = 2;
inline constexpr int Right = 4;
inline constexpr int Bottom = 8;
}

// A window's state on the desktop: its own frame, maximised to the
// available area of its screen, or covering a whole screen.
enum class WindowState { Normal, Maximized, FullScreen };

// The modifier keys held now. Mac names: command is Ctrl here, option is
// Alt and control is Meta.
struct ModifierKeys {
    bool shift { false };
    bool command { false };
    bool option { false };
    bool control { false };
};

// What the program asks of the desktop around it. The framework reaches it
// through desktop(); tests install their own with ScopedDesktop so that
// screens, the mouse, the keyboard, colours and the interface font are the
// same on every machine, and so that they can see beeps and requests.
class Desktop {
public:
    virtual ~Desktop() = default;
    // Screen 0 is the main screen.
    [[nodiscard]] virtual std::vector<ScreenInfo> screens() const = 0;
    [[nodiscard]] virtual int mouse_x() const = 0;
    [[nodiscard]] virtual int mouse_y() const = 0;
    [[nodiscard]] virtual bool mouse_button_down() const = 0;
    [[nodiscard]] virtual ModifierKeys modifier_keys() const = 0;
    [[nodiscard]] virtual Color highlight_color() const = 0;
    [[nodiscard]] virtual Color text_color() const = 0;
    [[nodiscard]] virtual std::string system_font_family() const = 0;
    // Whether one of the program's windows is the active one.
    [[nodiscard]] virtual bool program_is_frontmost() const = 0;
    // Whether a compositor blends windows with what lies below them, so
    // that a window can have transparent pixels.
    [[nodiscard]] virtual bool compositing() const = 0;
    // The longest time between the two presses of a double click, in
    // milliseconds.
    [[nodiscard]] virtual int double_click_interval() const = 0;

    // What the program asks the desktop to do.
    virtual void beep() const = 0;
    // Marks the program's windows as wanting attention while another program
    // is in front.
    virtual void request_attention() const = 0;
    virtual void set_cursor_visible(bool visible) const = 0;
    // Lets the desktop's window manager resize the window from the edges
    // (window_edge bits) while the pressed button is held, so that its
    // snapping and tiling take part.
    virtual void start_system_resize(const Window& window, int edges) const = 0;
    // Lets the window manager move the window while the pressed button is
    // held, so that its snapping and tiling take part. False when it
    // refuses (no window manager, the offscreen platform): the program
    // then moves the window itself.
    virtual bool start_system_move(const Window& window) const = 0;
    // Asks the window manager to put the window in that state; full screen
    // covers the screen of that index (see screens()).
    virtual void set_window_state(const Window& window, WindowState state, int screen) const = 0;
};

// The desktop in use: the real one unless a test installed another with
// ScopedOverride(desktop_in_use, fake).
extern Replaceable<const Desktop> desktop_in_use;
[[nodiscard]] inline const Desktop& desktop() { return desktop_in_use.get(); }

// The framework's screen list; Screen throws OutOfBoundsException outside
// 0 to ScreenCount() - 1.
[[nodiscard]] int ScreenCount();
[[nodiscard]] ScreenInfo Screen(int index);

[[nodiscard]] Color HighlightColor();
[[nodiscard]] Color TextColor();

void Beep();
void ShowMouseCursor();
void HideMouseCursor();

namespace System {
// The mouse in global coordinates, and whether a button is held.
[[nodiscard]] int MouseX();
[[nodiscard]] int MouseY();
[[nodiscard]] bool MouseDown();
}

namespace Keyboard {
[[nodiscard]] bool AsyncShiftKey();
[[nodiscard]] bool AsyncCommandKey();
[[nodiscard]] bool AsyncOptionKey();
[[nodiscard]] bool AsyncControlKey();
}

}
