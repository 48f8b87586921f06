#pragma once

#include "core/HierarchyStream.h"
#include "core/SortedHashList.h"
#include "model/Forward.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace movarn::store {

// One video as the fingerprint reader takes it from a database file.
struct StoredVideoFile {
    std::string name;
    std::string url;   // online videos only
    std::uint64_t hash { 0 };   // 0: stored without a fingerprint
};

// The library database file "Movarn Library" and the video record chunk
// 'mobj', which is also the payload of the sharing message "mov:".
//
// The file holds one library: every sidebar row that is not another
// computer's shared playlist, the video records of the library row and of
// the Trash with their author, album, genre and tag lists, and the library's
// display and sharing settings. Rows are not stored with ids: whatever
// refers to a row (a Playlist rule, a trashed video's put-back playlist, a
// row's parent) stores the row's position among the written rows.
//
// Writing never yields, so a file is one consistent state of the library.
// A write failure (a full disk, an I/O error) is remembered by the stream:
// a written file is complete only when write_complete() holds after close().
//
// Reading treats the data as hostile, since records also arrive from other
// computers: counts are bounded by what is left of their chunk, chunks
// cannot reach past their parent, and doubles that become integers
// saturate. A damaged record raises core::StringBinaryStreamException.
class DatabaseStream final : public core::HierarchyStream {
public:
    using HierarchyStream::HierarchyStream;

    // The format version of this program; a file it writes never carries less.
    static constexpr double kFormatVersion = 7.02;

    // The highest format version met in a library database loaded during
    // the run (0 before any): one value for the whole program. The reader
    // raises it; the writer stores at least it, so a file once written by a
    // newer version keeps that version.
    [[nodiscard]] static double& CurrentVersionNumber();

    // Whether a row goes into the file: every row but another computer's
    // shared playlist. A null row raises fw::NilObjectException.
    [[nodiscard]] static bool can_save_playlist(const std::shared_ptr<model::MovieDatabase>& row);

    // Writes the whole library (Variables::state()) at the current position
    // of a freshly created stream and closes every chunk it opened. Failures
    // of the stream are raised or remembered (write_complete()); a null row
    // raises fw::NilObjectException. The caller closes the stream.
    void save_database();

    // Reads a library database file from its start into Variables::state(),
    // whose MovieData holds the library row and the Trash. Answers false,
    // never raising, when the file is not a library database or is damaged;
    // the rows read so far are then the caller's to discard. Ids are given
    // anew (rows from global_playlist_id, videos from global_movie_id); the
    // references stored as row positions become ids; rows of legacy form are
    // dropped. Sets the library-wide settings the file holds and the main
    // window's row to select. The video numbers are not checked here:
    // Variables::RepairDatabase does that after a good read.
    [[nodiscard]] bool load_database();
    // Replaces keywords with the strings of a legacy 'keyw' chunk.
    void load_keywords(std::vector<std::string>& keywords);

    // Writes one 'mobj' record as a child of the open chunk. The database
    // variant links to the holder row's value lists by position and keeps
    // the file locations, the playback position and the put-back entries
    // (through playlist_id_mapping); the sharing variant carries the video's
    // id and the value names instead, without file data.
    void save_movie_object(const model::MovieObject& movie, bool for_sharing);
    // Reads one 'mobj' record at the current position into a freshly made
    // video and leaves the stream at the record's end. It reads what the
    // record holds, legacy forms included; linking the video to value lists
    // is the caller's work. Raises core::StringBinaryStreamException on a
    // damaged record, after which the video holds what was read so far.
    void load_movie_object(model::MovieObject& movie, bool for_sharing);

    // Reads, of a library database file from its start, only the name,
    // address and fingerprint of each video of the library row and of the
    // Trash, passing over everything else: the videos of the first 'play'
    // chunk go to library_row, those of the last (when there are two or
    // more) to trash, each replacing what an earlier list gave. A damaged
    // file ends the reading quietly, with the videos read whole before.
    // Raises nothing.
    void load_hashes(std::vector<StoredVideoFile>& library_row, std::vector<StoredVideoFile>& trash);

    // The sorted fingerprints of every video of the library at that position
    // of Variables::state().LibraryData, its library row's first and its
    // Trash's after: the current library's from its rows in memory, another
    // library's from its database file (load_hashes). Videos without a
    // fingerprint give 0. For the current library missing fingerprints and
    // web-location files are filled in first (generate_hashes); another
    // library's web-location files are written again, its file not telling
    // which exist. With with_positions, library_lut
    // gives each sorted entry's position before sorting and the two bounds
    // are the last video numbers of the two rows (-1 for none). A position
    // naming no library, or a library whose file cannot be read, gives an
    // empty list. answered always receives true. Raises nothing but
    // library::LibraryNotFoundException.
    [[nodiscard]] static std::shared_ptr<core::SortedHashList> load_files_list(std::int32_t library_index,
        bool with_positions, bool& answered);
    [[nodiscard]] static std::shared_ptr<core::SortedHashList> load_files_list(std::int32_t library_index);
    // For the videos of one row whose files lie in folder (the library's
    // media folder, or its Trash folder for the Trash): writes the
    // web-location file of each online video not yet marked as written, and
    // fingerprints each local video without a fingerprint whose file is
    // found. Changes only hash and webloc_exists.
    static void generate_hashes(std::vector<std::shared_ptr<model::MovieObject>>& movies, bool in_trash,
        const fw::FolderItem& folder);

    // The id table of one write: element i is the position among the written
    // rows of the row whose id is i, -1 when no written row has that id.
    std::vector<std::int32_t> playlist_id_mapping;

private:
    struct RowPlacement;

    void build_playlist_id_mapping(std::vector<std::int32_t>& written_positions);
    void save_library_head();
    void save_library_settings();
    void save_playlist(const model::MovieDatabase& row, const RowPlacement& placement);
    void save_playlist_head(const model::MovieDatabase& row, const RowPlacement& placement);
    void save_smart_settings(const model::MovieDatabase& row);
    void save_view_settings(const model::MovieDatabase& row);
    void save_videos_and_lists(const model::MovieDatabase& row);
    void save_video_numbers(const model::MovieDatabase& row);

    void load_video_hashes(std::vector<StoredVideoFile>& row, std::int32_t count);
    void load_video_hash_head(StoredVideoFile& video);
};

}
