#pragma once

#include "store/DatabaseStream.h"

namespace movarn::store {

// How one written row stands in the file.
struct DatabaseStream::RowPlacement {
    // The library row and the Trash: they keep the video records.
    bool holds_videos { false };
    // The Updates row and the own shared playlist are named on loading.
    bool stored_without_name { false };
    // Only the library row stores its manual-sharing flag.
    bool library_row { false };
    // The parent's position among the written rows + 1, 0 for none.
    std::int32_t parent { 0 };
};

}
