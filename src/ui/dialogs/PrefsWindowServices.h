#pragma once

#include <cstdint>

namespace movarn::dialogs {

// What the message window's buttons ask of the preferences window, which
// installs itself in the program context; until then nothing opens.
class PrefsWindowServices {
public:
    virtual ~PrefsWindowServices() = default;

    // Brings the preferences window up on its Libraries pane, opening it
    // when it is closed.
    virtual void show_libraries_pane() { }
    // Variables.FindMoviesAfterClosingPrefs: closing the preferences window
    // then starts the library scan.
    virtual void set_FindMoviesAfterClosingPrefs(bool /*find*/) { }
    // Selects the library in the pane's list and opens the editor of its
    // rules.
    virtual void edit_rules_of_library(std::int32_t /*library_index*/) { }
};

// The implementation in the program context.
[[nodiscard]] PrefsWindowServices& prefs_window();

}
