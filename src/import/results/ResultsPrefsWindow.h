#pragma once

namespace movarn::import {

// The preferences window as an import run refreshes it. The window
// installs itself while it is open; while it is closed nothing happens.
class ResultsPrefsWindow {
public:
    virtual ~ResultsPrefsWindow() = default;

    // Shows the current library's number of videos again.
    virtual void UpdateSizeText() { }
};

[[nodiscard]] ResultsPrefsWindow& results_prefs_window();

}
