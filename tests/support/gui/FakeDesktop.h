#pragma once

#include "framework/gui/Desktop.h"

#include <string>
#include <utility>
#include <vector>

namespace movarn::test {

// A desktop whose every answer a test sets: one 1440 by 900 screen with a
// 25-pixel panel at the top, the mouse at 0, 0, no keys held, the program
// in front, a compositor running, a 500 ms double click, no window manager
// taking moves, and DejaVu Sans as the interface font, so that text
// measures the same everywhere. It counts what the program asked of it.
class FakeDesktop final : public fw::Desktop {
public:
    std::vector<fw::ScreenInfo> screen_list { { 0, 0, 1440, 900, 0, 25, 1440, 875 } };
    int mouse_left { 0 };
    int mouse_top { 0 };
    bool button_down { false };
    fw::ModifierKeys keys;
    fw::Color highlight { 181, 213, 255 };
    fw::Color text { 0, 0, 0 };
    std::string font_family { "DejaVu Sans" };
    bool frontmost { true };
    bool composites { true };
    int double_click_milliseconds { 500 };
    // Whether a window manager takes the moves the program leaves to it.
    bool takes_system_moves { false };
    // What the program asked for.
    mutable int beeps { 0 };
    mutable int attention_requests { 0 };
    mutable bool cursor_visible { true };
    // Each resize left to the window manager: the window and its edges.
    mutable std::vector<std::pair<const fw::Window*, int>> system_resizes;
    // Each move left to the window manager, taken or not.
    mutable std::vector<const fw::Window*> system_moves;
    // Each state asked for: the window, the state and the screen.
    struct StateRequest {
        const fw::Window* window;
        fw::WindowState state;
        int screen;
    };
    mutable std::vector<StateRequest> state_requests;

    [[nodiscard]] std::vector<fw::ScreenInfo> screens() const override { return screen_list; }
    [[nodiscard]] int mouse_x() const override { return mouse_left; }
    [[nodiscard]] int mouse_y() const override { return mouse_top; }
    [[nodiscard]] bool mouse_button_down() const override { return button_down; }
    [[nodiscard]] fw::ModifierKeys modifier_keys() const override { return keys; }
    [[nodiscard]] fw::Color highlight_color() const override { return highlight; }
    [[nodiscard]] fw::Color text_color() const override { return text; }
    [[nodiscard]] std::string system_font_family() const override { return font_family; }
    [[nodiscard]] bool program_is_frontmost() const override { return frontmost; }
    [[nodiscard]] bool compositing() const override { return composites; }
    [[nodiscard]] int double_click_interval() const override { return double_click_milliseconds; }
    void beep() const override { ++beeps; }
    void request_attention() const override { ++attention_requests; }
    void set_cursor_visible(bool visible) const override { cursor_visible = visible; }
    void start_system_resize(const fw::Window& window, int edges) const override
    {
        system_resizes.emplace_back(&window, edges);
    }
    bool start_system_move(const fw::Window& window) const override
    {
        system_moves.push_back(&window);
        return takes_system_moves;
    }
    void set_window_state(const fw::Window& window, fw::WindowState state, int screen) const override
    {
        state_requests.push_back({ &window, state, screen });
    }
};

// The desktop that every GUI test runs with (installed by the GUI test
// main); tests that change it install a FakeDesktop of their own with
// fw::ScopedOverride(fw::desktop_in_use, ...) instead.
[[nodiscard]] FakeDesktop& gui_test_desktop();

}
