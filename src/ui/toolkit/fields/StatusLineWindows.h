#pragma once

#include "framework/gui/Color.h"

namespace movarn::ui {

// What the overlay panel's status line asks of the windows and panels that
// write their messages into it: whether each is open, and the colour of
// its own status label. Each installs its part; until then none is open.
class StatusLineWindows {
public:
    virtual ~StatusLineWindows() = default;

    [[nodiscard]] virtual bool ImportWindow_open() { return false; }
    [[nodiscard]] virtual fw::Color ImportText_TextColor() { return {}; }
    [[nodiscard]] virtual bool AddWebMovieWindow_open() { return false; }
    [[nodiscard]] virtual fw::Color AddWebMovie_StatusText_TextColor() { return {}; }
    [[nodiscard]] virtual bool RequirePasswordWindow_open() { return false; }
    [[nodiscard]] virtual bool PasswordWindow_open() { return false; }
    [[nodiscard]] virtual fw::Color Password_StatusText_TextColor() { return {}; }
    [[nodiscard]] virtual bool RenameWindow_open() { return false; }
};

[[nodiscard]] StatusLineWindows& status_line_windows();

}
