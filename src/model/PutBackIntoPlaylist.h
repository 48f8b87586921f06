#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace movarn::model {

// Where a trashed video stood in one playlist, so that putting it back
// returns it there. position counts without the videos of that playlist
// trashed in the same command that stood before it.
class PutBackIntoPlaylist final {
public:
    PutBackIntoPlaylist(std::int32_t playlist_ID_, std::int32_t position_)
        : playlist_ID(playlist_ID_)
        , position(position_)
    {
    }

    std::int32_t playlist_ID { 0 };   // the row's id
    std::int32_t position { 0 };      // in the row's itemNums
};

// Working record of putting videos back, one per sidebar row: the video
// numbers to put back into that row and, at the same positions, the entry
// that names the row (null for a video returning only to the library).
struct PutBackPlaylistStructure {
    std::vector<std::int32_t> mov_index;
    std::vector<std::shared_ptr<PutBackIntoPlaylist>> put_back_ref;
};

}
