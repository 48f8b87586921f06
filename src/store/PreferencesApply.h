#pragma once

#include "store/PreferencesValues.h"

#include <cstdint>
#include <string>
#include <vector>

namespace movarn::store {

// A screen's bounds in global coordinates, in pixels.
struct ScreenBounds {
    std::int32_t left { 0 };
    std::int32_t top { 0 };
    std::int32_t width { 0 };
    std::int32_t height { 0 };
};

// The main window's state that the preferences touch, as plain values.
struct MainWindowState {
    std::int32_t Left { 0 };
    std::int32_t Top { 0 };
    std::int32_t Width { 0 };
    std::int32_t Height { 0 };
    std::int32_t MinWidth { 0 };
    std::int32_t MinHeight { 0 };
    std::int32_t open_saved_top { 0 };
    std::int32_t restored_left { 0 };
    std::int32_t restored_top { 0 };
    std::int32_t restored_width { 0 };
    std::int32_t restored_height { 0 };
    bool opening { false };   // the opening timer still runs (mode 2)
    bool FullScreenMode { false };
    std::int32_t InfoControlOffset { -40 };
    std::int32_t ControlOffsetX { 8 };
    std::int32_t InfoView { 2 };
    bool InfoPaneEnlarged { true };
    bool MovPositionRemaining { true };
    bool InfoPaneTagging { false };
    std::int32_t search_scope_count { 8 };   // buttons in the scope bar's full set
    std::int32_t norm_selected_index { 0 };   // chosen button of the full set
    std::string CurrentSearch;
    std::string SearchField_text;
    double SidebarOffset { 1.0 };   // 0 shown, 1 hidden
    std::int32_t BackRect_Left { 0 };   // more than 10 while the sidebar shows
    std::int32_t ThumbnailSortType { 6 };
    std::int32_t ListSortType { 2 };
    std::int32_t GallerySortType { 6 };
};

// The playback check marks of the menus.
struct PlaybackMenuState {
    bool loop { false };
    bool shuffle { false };
    std::uint8_t speed_code { 1 };   // the one checked speed item (PlaybackMarks)
    std::int32_t size { 3 };   // the one checked size item: 0 half to 3 maximum
};

// What the preferences need of the main window, its menus, the screens and
// the sharing messenger. The window code implements it; until then tests
// use a fake.
class PreferencesHost {
public:
    virtual ~PreferencesHost() = default;

    // The screens in the system's order, and the menu bar's height.
    [[nodiscard]] virtual std::vector<ScreenBounds> screens() const = 0;
    [[nodiscard]] virtual std::int32_t GetMenuBarHeight() const = 0;

    [[nodiscard]] virtual MainWindowState main_window() const = 0;
    // Takes every value; a changed scope choice selects that button.
    virtual void set_main_window(const MainWindowState& state) = 0;
    // Sets the thumbnail size slider at once, stopping a size animation.
    virtual void SetThumbnailSize(std::int32_t size) = 0;

    [[nodiscard]] virtual PlaybackMenuState playback_menus() const = 0;
    // Checks exactly the given items: loop, shuffle, one speed, one size.
    virtual void set_playback_menus(const PlaybackMenuState& state) = 0;
    // Sets the main window player's rate to normal speed.
    virtual void reset_player_rate() = 0;

    [[nodiscard]] virtual RemotePeers remote_peers() const = 0;
    virtual void set_remote_peers(const RemotePeers& peers) = 0;
};

// The program's preferences as the writer stores them.
[[nodiscard]] PreferencesValues collect_preferences(const PreferencesHost& host);
// The program's preferences as the reader starts from: the current values,
// without the parts that only a chunk of the file may bring.
[[nodiscard]] PreferencesValues preferences_before_reading(const PreferencesHost& host);
// Puts values read from the file into effect: the data model, the settings,
// the main window (fitted to the screens) and the menus. loaded tells that
// the whole file was read; only then are the window's size limits applied.
void apply_preferences(const PreferencesValues& values, PreferencesHost& host, bool loaded);

}
