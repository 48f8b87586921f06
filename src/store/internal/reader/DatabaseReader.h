#pragma once

#include "model/MovieDatabase.h"
#include "store/DatabaseStream.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace movarn::store {

// One read of a library database file into Variables::state(), used by
// DatabaseStream::load_database: the walk over the chunk tree and what its
// steps share (the date limit, the default columns, the row being read).
//
// The read is one forward pass. Chunks are dispatched by tag and left by
// skipping to their end, so unknown chunks and fields appended by later
// versions are passed over; older forms are told by their length. Damaged
// data raises (StringBinaryStreamException, or another fw::RuntimeException)
// and the caller turns that into a failed load.
class DatabaseReader final {
public:
    explicit DatabaseReader(DatabaseStream& stream);

    // Reads the file from its start; false when its first chunk is not
    // 'mvlb' (nothing is changed then).
    [[nodiscard]] bool read();

private:
    // The top level.
    void read_library_head();
    void read_library_settings();
    void read_playlists(std::int32_t count);
    // The passes after the last chunk.
    void resolve_put_back_playlists();
    void resolve_playlist_rules();
    void check_parent_links();
    void publish_sharing_settings();
    void drop_legacy_rows();

    // One sidebar row.
    void read_playlist(std::size_t number, std::size_t count);
    void read_playlist_head(std::size_t number, std::size_t count);
    [[nodiscard]] model::MovieDatabase& current_row();
    void read_smart_settings(std::int32_t count);
    void read_smart_head(model::MovieDatabase& row);
    void read_video_numbers();
    void complete_playlist(std::size_t number, std::size_t count);

    // View settings and list columns.
    void build_default_columns();
    void read_view_settings(std::int32_t count);
    void read_view_head(model::MovieDatabase& row);
    void read_columns(model::MovieDatabase& row, std::int32_t count);
    void add_missing_default_columns(model::MovieDatabase& row) const;
    static void check_view_types(model::MovieDatabase& row);

    // Videos and value lists.
    void read_videos_and_lists(std::int32_t count);
    void read_videos(model::MovieDatabase& row, std::int32_t count);
    void read_value_lists(model::MovieDatabase& row, std::int32_t count);
    void repair_dates(model::MovieObject& movie) const;
    static void link_videos(model::MovieDatabase& row);

    DatabaseStream& m_stream;
    fw::BinaryStream& m_data;
    // Video dates after the start of 2050 are taken for misread centuries.
    double m_date_limit { 0 };
    // A row as made new, whose list columns every stored row is completed
    // with; and for each sort type, the position of its default column
    // (-1 none).
    std::unique_ptr<model::MovieDatabase> m_default_row;
    std::vector<std::int32_t> m_default_column_of_sort;
    // The row the chunks of the current item act on; set by its 'head'.
    std::shared_ptr<model::MovieDatabase> m_current_row;
};

}
