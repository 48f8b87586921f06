#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace movarn::ui {

class CarbonMenuBar;
class CarbonMenuItem;

// The sidebar group a selected row lies under, for the row titles of
// Remove and Edit Information.
enum class ValueGroup { none, authors, albums, genres, tags };

// What the main window's menus depend on, read from the window once per
// enabling pass (read_menu_window_state) so that the rules below work on
// plain values. A missing selected row, selected video or playing video
// reads as "nothing there".
struct MenuWindowState {
    bool covered { false };
    bool minimised { false };
    bool full_screen { false };
    bool sheet { false };

    bool sidebar_focused { false };
    bool browser_focused { false };
    bool player_focused { false };
    bool search_focused { false };
    bool search_enabled { false };
    bool editor_focused { false };
    bool info_focused { false };
    // 0: the sidebar took the focus last; 1: the browser or the player.
    std::int32_t focus_area { 0 };

    bool browser_shown { true };
    bool player_shown { false };
    std::int32_t selected_count { 0 };
    bool shown_list_empty { true };
    bool add_enabled { false };
    bool watch_usable { false };
    bool batch_enabled { false };
    bool resizing { false };
    bool connecting { false };
    bool sound { false };
    bool cover2_visible { false };

    // The selected sidebar row; -1 when none is selected or the position
    // lies outside the rows.
    std::int32_t selected_row { -1 };
    std::int32_t trash_row { -1 };
    std::int32_t default_playlists { 0 };
    std::int32_t own_shared_row { -1 };
    std::int32_t row_type { 0 };
    bool row_remote { false };
    bool row_remote_loaded { false };
    bool row_smart_updatable { false };
    ValueGroup value_group { ValueGroup::none };
    bool held_shared_video { false };
    bool trash_empty { true };
    std::string row_name;

    // The first selected video, and the selected videos' web addresses in
    // selection order (empty for a file).
    bool has_selected_video { false };
    std::string selected_video_name;
    std::vector<std::string> selected_urls;
    bool has_playing_video { false };
    std::string playing_video_name;

    bool undo_enabled { false };
    std::string undo_text;
    bool redo_enabled { false };
    std::string redo_text;
    std::int32_t clipboard_videos { 0 };
    bool quick_look_available { false };
    bool quick_look_open { false };

    [[nodiscard]] bool remote() const { return row_remote || held_shared_video; }
    [[nodiscard]] bool row_mode() const { return focus_area == 0 || selected_count == 0; }
    [[nodiscard]] bool selection_mode() const
    {
        return browser_shown && focus_area == 1 && selected_count >= 1 && !info_focused && !remote();
    }
    [[nodiscard]] bool user_row() const { return default_playlists < selected_row && selected_row < trash_row; }
    [[nodiscard]] bool on_trash_row() const { return selected_row >= 0 && selected_row == trash_row; }
};

// The enabling pass of the main window's menus: the menu bar has disabled
// every item; this enables what applies and sets the titles that follow
// the state. Play With entries are looked up through the bar's handles.
void enable_main_menu_items(const MenuWindowState& state, CarbonMenuBar& bar,
    const std::vector<std::shared_ptr<CarbonMenuItem>>& library_items, bool keyMatching);

}
