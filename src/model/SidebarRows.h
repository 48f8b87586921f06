#pragma once

#include <cstdint>
#include <string>

// Finding one's way in the sidebar rows of Variables::State::MovieData. A row
// is given by its position; a video by its number in the holder row.
namespace movarn::Variables {

// The holder row of a row: the row itself for the Trash (the last row) and
// for a playlist shared by another computer, else the library row 0 (also
// for positions outside the array).
[[nodiscard]] std::int32_t GetCorrectIndex(std::int32_t row);
// The holder row of the row selected in the sidebar.
[[nodiscard]] std::int32_t GetCorrectIndex();

// The file name of a video of a holder row; throws fw::OutOfBoundsException
// for a row or number outside the arrays.
[[nodiscard]] std::string GetName(std::int32_t movie, std::int32_t row);
[[nodiscard]] std::string GetName(std::int32_t movie);

[[nodiscard]] std::string GetUntitledPlaylistName();
// "untitled folder", or with the first number from 2 on that no row other
// than the library row and the Trash bears (letter case ignored).
[[nodiscard]] std::string GetUntitledFolderName();

// Mends the parent links of the rows after a row that is about to be taken
// out of MovieData. Only for rows that are nobody's parent (the playlists
// of other computers).
void RemovedPlaylist(std::int32_t row);

// A new row id, unique within the loaded library.
[[nodiscard]] std::int32_t GetNewPlaylistID();

[[nodiscard]] bool valid_sort_type(std::int32_t code);
[[nodiscard]] bool valid_view_type(std::int32_t code);

// The number of fixed rows including the library row: the position of the
// Other row plus one. Throws fw::NilObjectException when no library has set
// the Other row.
[[nodiscard]] std::int32_t getNumberOfDefaultPlaylists();

// Whether a smart playlist's Playlist rule may name the row: a user row,
// neither the Trash nor a playlist shared by another computer. Throws
// fw::OutOfBoundsException for a position outside the array.
[[nodiscard]] bool can_use_playlist_for_smart_playlist(std::int32_t row);

}
