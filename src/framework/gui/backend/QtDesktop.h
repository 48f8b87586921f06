#pragma once

#include "framework/gui/Desktop.h"

namespace fw::backend {

// The desktop as Qt sees it. Needs a QApplication.
class QtDesktop final : public Desktop {
public:
    [[nodiscard]] std::vector<ScreenInfo> screens() const override;
    [[nodiscard]] int mouse_x() const override;
    [[nodiscard]] int mouse_y() const override;
    [[nodiscard]] bool mouse_button_down() const override;
    [[nodiscard]] ModifierKeys modifier_keys() const override;
    [[nodiscard]] Color highlight_color() const override;
    [[nodiscard]] Color text_color() const override;
    [[nodiscard]] std::string system_font_family() const override;
    [[nodiscard]] bool program_is_frontmost() const override;
    [[nodiscard]] bool compositing() const override;
    void beep() const override;
    void request_attention() const override;
    void set_cursor_visible(bool visible) const override;
    [[nodiscard]] int double_click_interval() const override;
    void start_system_resize(const Window& window, int edges) const override;
    bool start_system_move(const Window& window) const override;
    void set_window_state(const Window& window, WindowState state, int screen) const override;
};

}
