#pragma once

#include "framework/gui/Color.h"

namespace movarn::ui {

// What the overlay panel's status line asks of the windows and panels that
// write their messages into it: the colour of each one's own status label.
// Whether each is open is the window manager's flag.
class StatusLineWindows {
public:
    virtual ~StatusLineWindows() = default;

    [[nodiscard]] virtual fw::Color ImportText_TextColor() { return {}; }
    [[nodiscard]] virtual fw::Color AddWebMovie_StatusText_TextColor() { return {}; }
    [[nodiscard]] virtual fw::Color Password_StatusText_TextColor() { return {}; }
};

[[nodiscard]] StatusLineWindows& status_line_windows();

}
