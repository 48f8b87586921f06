#pragma once

#include <string>

namespace movarn::model {
class MovieDatabase;
}

namespace movarn::ui {

// What the status line says of a sidebar row: its count text ("No videos",
// "1 video", "3 videos") and the total length of its videos in seconds. A
// row with no videos, or a shared playlist still arriving, has "No videos"
// and 0. holder is the row whose videos the row's numbers count (nullptr:
// none, so no length).
struct PlaylistTotals {
    std::string size_text;
    double length { 0 };
};

[[nodiscard]] PlaylistTotals playlist_totals(const model::MovieDatabase& row, const model::MovieDatabase* holder);

}
