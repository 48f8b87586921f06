#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace movarn::ui {

// The parts of a list cell's picture that do not need the window: the text
// of the values that are worked out from others, and where the stars, the
// text and the small thumbnail stand in the picture.

// The text size, the offset added to every y, and the row height, for
// normal or larger text.
struct ListCellMetrics {
    std::int32_t text_size { 11 };
    std::int32_t offset { 0 };
};
[[nodiscard]] ListCellMetrics list_cell_metrics(bool larger_text);

// The album as the Album column shows it: without the author's name and
// the comma after it when the album begins so ("Alice, Holidays" of Alice
// shows "Holidays"), letter case aside; otherwise the album.
[[nodiscard]] std::string album_without_author(std::string_view author, std::string_view album);

// The Location column's text: the address of an online video; in another
// computer's shared playlist the playlist's name and the video's; else the
// stored path with " ▸ " between its parts. Empty when there is none.
[[nodiscard]] std::string list_location_text(std::string_view url, const std::string* shared_playlist_name,
    std::string_view video_name, const std::string* first_path);

// The left edge of the rating's i-th mark (from 0), 14 pixels apart.
[[nodiscard]] constexpr std::int32_t list_star_x(std::int32_t i) { return 2 + 14 * i; }

// The x at which a cell's text starts in a picture that wide: after the
// thumbnail in the name column, else by the column's alignment (2 right,
// 1 centred, else left).
[[nodiscard]] std::int32_t list_text_x(bool name_column, std::int32_t alignment, std::int32_t picture_width,
    double text_width);

// The small thumbnail of the name column: a picture pw by ph scaled into a
// 16-pixel square 6 pixels from the cell's left edge, centred in the row.
struct IconPlace {
    std::int32_t x { 0 };
    std::int32_t y { 0 };
    std::int32_t width { 0 };
    std::int32_t height { 0 };
};
[[nodiscard]] IconPlace list_icon_place(std::int32_t picture_width, std::int32_t picture_height,
    std::int32_t row_height);

}
