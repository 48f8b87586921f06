#pragma once

#include "core/SortedItem.h"
#include "framework/files/FileReference.h"
#include "framework/files/FolderItem.h"
#include "model/CellRecords.h"
#include "model/FileLocation.h"
#include "model/Forward.h"
#include "model/MoviePropertyTracker.h"
#include "model/PutBackIntoPlaylist.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace movarn::model {

// One video of a library: a local file, an online video kept by its address,
// or a video another computer shares. Its author, album, genre and tags are
// links to entries of its holder row's value lists, so a library keeps each
// name once. While the video is shared, its edits are recorded as change
// records that the sharing service hands to other computers.
class MovieObject final {
public:
    // Number of cached list-view cells, one per column code 1 to 18.
    static constexpr std::size_t kListViewImageCount = 18;
    // Change kinds run from 1 to 14.
    static constexpr std::int32_t kChangeKinds = 14;

    MovieObject();

    // Records that the property of change kind 1 to 14 now has the value;
    // only while the video is shared. Numbers are recorded as text (a Double
    // with four decimals, ".2500"). Any other kind is ignored.
    void updated_value(std::int32_t kind, std::string_view value);
    void updated_value(std::int32_t kind, std::int32_t value);
    void updated_value(std::int32_t kind, double value);
    // Makes the 14 change records of both arrays, once.
    void updated_value_begin();
    // Marks that the video and the program have changes to send.
    void updated_value_end();
    // Forgets the recorded changes (the flags; the texts stay).
    void sharing_values_clear();
    // Hands the recorded changes over for sending: copies them into
    // sharing_values_2 and clears the originals.
    void sharing_values_backup();

    // The names of the links, empty for none; a received video answers the
    // names it came with.
    [[nodiscard]] const std::string& genre() const;
    [[nodiscard]] const std::string& author() const;
    [[nodiscard]] const std::string& album() const;
    // The tag at that position of keyword_items; empty outside.
    [[nodiscard]] std::string keyword(std::int32_t position) const;
    // The tags joined by ", ".
    [[nodiscard]] std::string keywordString() const;

    // The video's file. An online video answers its web-location file in the
    // library's media folder. A local one asks its locations without a path
    // search, then, when search is true, with one, and then puts an alias of
    // the found file into the media folder in place of a stale alias. Sets
    // location_updated when a location's stored data were refreshed.
    [[nodiscard]] std::optional<fw::FolderItem> folderItem(bool in_trash, bool search);

    std::string name;
    double time { 0 };   // length in seconds
    std::int32_t rating { 0 };   // 0 to 5
    double date { 0 };   // TotalSeconds
    double size { 0 };   // MiB (bytes / 1024 / 1024)
    std::shared_ptr<fw::Picture> pic;
    std::shared_ptr<fw::Picture> drawPicture;
    std::shared_ptr<fw::Picture> selectedPicture;
    std::shared_ptr<fw::Picture> disabledPicture;
    std::string notes;
    std::string url;   // online videos only
    std::int32_t width { 0 };
    std::int32_t height { 0 };
    std::int32_t type { 0 };   // format code
    double date_added { 0 };   // TotalSeconds
    std::int32_t batchImportNum { 0 };
    std::vector<std::shared_ptr<ListViewImage>> list_view_images;   // at code - 1; null: not made
    bool is_protected { false };
    bool audio_flag { false };
    std::int32_t id { 0 };
    bool online_bookmark { false };
    bool sharing { false };
    std::vector<MoviePropertyTracker> sharing_values;   // empty, or kind k at k - 1
    std::vector<MoviePropertyTracker> sharing_values_2;
    bool sharing_values_updated { false };
    bool sharing_values_updated_2 { false };
    std::int32_t status { 0 };   // 0 library, 1 Trash, 2 removed, 3 received
    bool new_thumb_data { false };
    bool new_thumb_data_2 { false };
    bool watched { false };
    bool last_gallery_blue { false };
    std::int32_t last_gallery_width { 0 };
    std::uint64_t hash { 0 };   // file fingerprint, 0 not computed
    core::SortedItemRef album_item;
    core::SortedItemRef author_item;
    double bookmark_time { 0 };
    core::SortedItemRef genre_item;
    double last_played_time { 0 };   // TotalSeconds
    std::vector<FileLocation> locations;   // tried in this order
    std::int32_t play_count { 0 };
    std::int32_t author_load_index { -2 };   // -2 none stored, -1 stored as none
    std::int32_t album_load_index { -2 };
    std::int32_t genre_load_index { -2 };
    std::string genre_load_value;
    std::string album_load_value;
    std::string author_load_value;
    bool is_rendezvous { false };
    std::int32_t put_back_order { 0 };
    std::vector<std::shared_ptr<PutBackIntoPlaylist>> put_back_into_playlists;
    std::string url_domain;   // worked out on first use
    bool quicklook_active { false };
    bool webloc_exists { false };
    std::int32_t save_to_index { 0 };
    bool undo_redo_active { false };
    std::string undo_redo_new_name;
    fw::FileReference previous_import_fs_ref;
    std::string previous_import_file_name;
    bool previous_import_moved { false };
    bool selected_during_importing { false };
    std::vector<core::SortedItemRef> keyword_items;
    std::vector<std::int32_t> keyword_load_index;
    std::vector<std::string> keyword_load_value;
    std::vector<bool> old_keyword_system;
    std::string display_name;   // shown and sorted by
    std::string undo_redo_new_display_name;
    bool missing { false };
    bool found { false };
    bool location_updated { false };
    bool matches_search { false };
    bool unsupported { false };
    std::int32_t rotate { 0 };   // quarter turns: 0, 1, 2 or -1
    std::int32_t sound_track_index { 0 };
    std::vector<InlineEditRect> inline_edits;

private:
    void record_change(std::int32_t kind, std::string text);
    [[nodiscard]] std::optional<fw::FolderItem> media_folder(bool in_trash) const;
};

// A Double as the mask "#.0000" writes it: the integer digits (none below 1),
// a point and four decimals: 1234.5 gives "1234.5000", 0.25 gives ".2500".
[[nodiscard]] std::string format_four_decimals(double value);

}
