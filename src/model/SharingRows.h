#pragma once

#include <cstdint>

// Where the shared playlists stand among the sidebar rows.
namespace movarn::SharingStuff {

// The position of the program's own shared-playlist row: the first row after
// the fixed rows. Throws fw::NilObjectException while no library has set
// its fixed rows.
[[nodiscard]] std::int32_t shared_playlist_index();

// Whether the row at that position may be shared: a row of this library
// (not another computer's shared playlist) that is neither a folder, the
// library row nor the Trash. False for a position outside the rows.
[[nodiscard]] bool CanSharePlaylist(std::int32_t row);

}
