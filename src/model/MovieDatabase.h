#pragma once

#include "model/Forward.h"
#include "model/ListBoxHeading.h"
#include "model/SmartDataClass.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace movarn::core {
class SortedList;
}

namespace movarn::model {

class RendezvousItem;

// One row of the sidebar: the library, the Trash, a playlist, folder, smart
// playlist, category or date row, or a shared playlist. Rows live in
// Variables::State::MovieData in tree order; a row's videos are video
// numbers into its holder row (the library row, the Trash or a playlist
// shared by another computer), which alone keep video records in itemMovs.
//
// Every row carries a full set of view settings, so the browser comes back to
// each row as the user left it; a new row takes them from the row the user
// is looking at.
class MovieDatabase final {
public:
    // A row with the initial view settings; with_value_lists gives it four
    // empty value lists (the library row and the Trash).
    explicit MovieDatabase(bool with_value_lists);

    // Sets the visibility of the columns governed by the program-wide view
    // flags from those flags (the row's own flags are not read).
    void sync_list_headings();
    // Sets the visibility of the last column with that code, appending a
    // column of default width when the row has none.
    void sync_list_heading(std::int32_t code, bool visible);
    // Position in MovieData by identity, -1 when the row is not there.
    [[nodiscard]] std::int32_t index() const;
    // Takes the other row's view settings and column visibilities; keeps its
    // own column widths and order.
    void sync_settings(const MovieDatabase& other);

    // Bracket a reordering of MovieData: the first holds every row's parent
    // as an object, the second turns it back into a position. A parent that
    // was removed in between leaves its children at the top level.
    static void setTempParents();
    static void setParents();

    std::vector<std::int32_t> itemNums;
    std::int32_t scrollPosition { 0 };
    std::shared_ptr<RendezvousItem> rendezvous;   // set on other computers' shared playlists
    bool sharing { false };
    bool IsTrash { false };
    std::vector<std::shared_ptr<MovieObject>> itemMovs;   // holder rows only, in name order
    std::int32_t type { 0 };   // 1 plain, 2 smart, 3 group, 10 obsolete
    std::int32_t parent { 0 };   // parent's position + 1, 0 at the top level
    bool expanded { false };
    std::string note;
    std::vector<SmartDataClass> smartClass;
    std::int32_t smartAny { 0 };   // 1 any rule, 2 all rules
    bool smart_should_limit { false };
    double smart_limit { 0 };   // on date-tree rows: year, month or day
    std::int32_t smart_limit_type { 0 };   // 1 min, 2 MB, 3 videos, 4 hours, 5 GB
    bool smart_enable_rules { false };
    bool smart_limit_sort_opposite { false };
    std::int32_t smart_selected_by { 0 };
    std::int32_t id { 0 };
    std::int32_t view_type { 0 };   // 0 thumbnails, 1 list, 2 gallery
    std::int32_t gallery_sort_type { 16 };
    std::int32_t thumbnail_sort_type { 16 };
    std::int32_t list_sort_type { 2 };
    std::int32_t scrollPositionX { 0 };
    std::int32_t thumbnail_size { 0 };
    bool show_names { true };
    bool show_extensions { false };
    bool show_times { true };
    bool show_albums { true };
    bool show_authors { true };
    bool show_genres { true };
    bool show_play_counts { true };
    bool show_file_sizes { true };
    bool show_ratings { true };
    bool show_notes { true };
    std::vector<ListBoxHeading> list_headings;
    bool show_keywords { true };
    bool show_dates { true };
    bool show_dimensions { true };
    bool share_manually { false };   // library row only
    double minVersion { 0 };
    std::int32_t sharedSize { 0 };
    bool show_extended_info { true };
    std::int32_t extra_width { 0 };
    std::shared_ptr<core::SortedList> sorted_authors;
    std::shared_ptr<core::SortedList> sorted_genres;
    std::shared_ptr<core::SortedList> sorted_albums;
    bool smart_live_update { false };
    bool show_file_paths { true };
    bool show_import_dates { false };
    bool gallery_sort_reversed { false };
    bool thumbnail_sort_reversed { false };
    bool list_sort_reversed { false };
    std::shared_ptr<core::SortedList> sorted_keywords;
    bool show_last_played { true };
    std::int32_t found_results { 0 };
    std::string name;
    std::shared_ptr<fw::Picture> pic;
    bool visible { true };
    std::int32_t indentation { -1 };   // cached by the sidebar, -1 not computed
    std::int32_t child_count { -1 };   // cached by the sidebar, -1 not computed
    double date { 0 };   // day rows: start of the day

    // Scratch of reorderings and of the sidebar rebuild.
    std::shared_ptr<MovieDatabase> temp_parent;
    std::int32_t temp_index { 0 };
    std::vector<bool> needed;
    std::vector<bool> contains;
    std::int32_t num_start { -1 };
    std::int32_t num_end { -1 };
    std::vector<std::int32_t> num_movs;

    bool show_formats { false };

private:
    void copy_view_of_selected_row();
};

}
