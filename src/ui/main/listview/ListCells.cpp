#include "ui/main/listview/ListCells.h"

#include "framework/text/Text.h"
#include "framework/text/TextFunctions.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace movarn::ui {

ListCellMetrics list_cell_metrics(bool larger_text)
{
    return larger_text ? ListCellMetrics { 13, 2 } : ListCellMetrics { 11, 0 };
}

std::string album_without_author(std::string_view author, std::string_view album)
{
    const std::size_t author_length = fw::text::character_boundaries(author).size() - 1;
    const std::vector<std::size_t> album_bounds = fw::text::character_boundaries(album);
    const std::size_t album_length = album_bounds.size() - 1;
    if (author_length + 1 >= album_length)
        return std::string(album);
    const std::size_t comma = album_bounds[author_length];
    if (!fw::text::equals_ci(album.substr(0, comma), author) || album[comma] != ',')
        return std::string(album);
    std::string_view rest = album.substr(comma + 1);
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    return std::string(rest);
}

std::string list_location_text(std::string_view url, const std::string* shared_playlist_name,
    std::string_view video_name, const std::string* first_path)
{
    if (!url.empty())
        return std::string(url);
    if (shared_playlist_name)
        return *shared_playlist_name + " \u25B8 " + std::string(video_name);
    if (!first_path)
        return {};
    return fw::text::ReplaceAll(*first_path, ":", " \u25B8 ");
}

std::int32_t list_text_x(bool name_column, std::int32_t alignment, std::int32_t picture_width, double text_width)
{
    if (name_column)
        return 28;
    if (alignment == 2)
        return static_cast<std::int32_t>((picture_width - 6) - text_width + 1);
    if (alignment == 1)
        return static_cast<std::int32_t>((picture_width - text_width) * 0.5);
    return 6;
}

IconPlace list_icon_place(std::int32_t picture_width, std::int32_t picture_height, std::int32_t row_height)
{
    if (picture_width <= 0 || picture_height <= 0)
        return {};
    if (picture_height < picture_width) {
        const auto k = std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround(16.0 * picture_height / picture_width)));
        return { 6, (row_height - k) / 2, 16, k };
    }
    const auto k = std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround(16.0 * picture_width / picture_height)));
    return { (16 - k) / 2 + 6, (row_height - 16) / 2, k, 16 };
}

}
