#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace movarn::ui {

class CarbonMenuBar;
class CarbonMenuItem;

// What a chosen item of the main window's menus asks for. The items are
// compared in a fixed order and the first match decides.
enum class MainMenuCommand {
    none,
    about,
    send_feedback,
    arrange,
    arrange_manually,
    arrange_randomly,
    back,
    next,
    quick_look,
    play_pause,
    volume_down,
    volume_up,
    scrub_back,
    scrub_forward,
    copy,
    paste,
    preferences,
    redo,
    select_all,
    special_characters,
    undo,
    add_movie,
    add_web_movie,
    edit_rules,
    edit_smart_library,
    new_smart_library,
    edit_url,
    empty_trash,
    new_folder,
    new_playlist,
    new_playlist_from_selection,
    new_smart_playlist,
    remove,
    scan_disk,
    trash_or_put_back,
    update_contents,
    update_smart_library,
    search,
    jump_to_selection,
    batch_rename,
    edit_info,
    loop,
    full_screen,
    play_movie,
    reveal_in_finder,
    set_preview,
    shuffle,
    size_double,
    size_half,
    size_maximum,
    size_normal,
    decrease_rating,
    increase_rating,
    playing_speed,
    rating,
    view_thumbnails,
    view_list,
    view_gallery,
    show,
    toggle_information,
    show_sidebar,
    manage_libraries,
    bring_all_to_front,
    restore_main_window,
    minimize,
    zoom,
    float_on_top,
    library,
    play_with,
};

struct ResolvedMenuCommand {
    MainMenuCommand command { MainMenuCommand::none };
    // The item's tag for the Arrange and rating rows; the position in the
    // library items or the Play With entries for those rows.
    std::int32_t value { 0 };
};

// Finds the row of the chosen item: the bar's items by identity, then the
// library items, then the Play With entries.
[[nodiscard]] ResolvedMenuCommand resolve_main_menu_command(const CarbonMenuBar& bar,
    const std::vector<std::shared_ptr<CarbonMenuItem>>& library_items, const CarbonMenuItem& item);

}
