#pragma once

#include <cstdint>

namespace movarn::store {

// The check boxes of the preferences window that show the sidebar settings.
enum class PrefsBox { AuthorsBox, AlbumsBox, GenresBox, KeywordsBox, ImportsBox, DuplicatesBox, MissingBox,
    UnsupportedBox, SharedBox, SharingBox };

// The preferences window, while it is open (Variables::helpers().PrefsWinOpen):
// it installs itself in the program context.
class PrefsWindowServices {
public:
    virtual ~PrefsWindowServices() = default;

    // The window's copy of Variables::State::DisplayShared.
    virtual void SetDisplayShared2(bool /*display*/) { }

    // Rebuilds the libraries pane's list of libraries.
    virtual void UpdateLibraryListWidgets() { }
    // Selects the pane's selected library again, so the pane shows it anew.
    virtual void refresh_library_box() { }
    // While false, the boxes' actions leave the settings alone.
    virtual void SetCanUpdatePrefs(bool /*can*/) { }
    // Sets a box: 0, 1 or 2 (mixed) for the three-state boxes, 0 or 1 for
    // the check boxes.
    virtual void set_box(PrefsBox /*box*/, std::int32_t /*value*/) { }
};

// The implementation in the program context.
[[nodiscard]] PrefsWindowServices& prefs_window();

}
