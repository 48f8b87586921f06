#pragma once

#include <cstdint>

namespace movarn::import {

// What a batch start asks of the windows: the main window installs it.
class ImportWindowState {
public:
    virtual ~ImportWindowState() = default;
    // Whether Alt is held down now (a batch start then lets the library
    // take files it removed before).
    [[nodiscard]] virtual bool alt_key_down() const { return false; }
    // The main window's selected sidebar row, which receives the imported videos.
    [[nodiscard]] virtual std::int32_t sidebar_list_index() const { return 0; }
};

// The implementation in the program context.
[[nodiscard]] ImportWindowState& import_window_state();

}
