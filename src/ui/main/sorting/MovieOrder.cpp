#include "ui/main/sorting/MovieOrder.h"

#include "framework/files/FileType.h"
#include "framework/text/Text.h"
#include "library/FileTypes.h"
#include "model/MovieObject.h"

#include <string>
#include <string_view>

namespace movarn::ui {

namespace {

constexpr std::uint32_t kTextOrder = fw::text::CompareCaseInsensitive | fw::text::CompareNonliteral
    | fw::text::CompareNumerically;

bool text_before(std::string_view right, std::string_view left)
{
    return fw::text::compare_with_options(left, right, kTextOrder) > 0;
}

bool text_before_empty_last(std::string_view right, std::string_view left)
{
    if (right.empty())
        return false;
    if (left.empty())
        return true;
    return text_before(right, left);
}

// The long name of a format code, empty for codes without one.
std::string format_name(std::int32_t format)
{
    for (const FileTypes::VideoFileType& entry : FileTypes::video_file_types()) {
        if (entry.format == format)
            return entry.type.Name;
    }
    return {};
}

std::string_view first_path_or_name(const model::MovieObject& movie)
{
    return movie.locations.empty() ? std::string_view(movie.display_name) : std::string_view(movie.locations.front().path);
}

bool location_before(const model::MovieObject& right, const model::MovieObject& left)
{
    const bool left_online = !left.url.empty();
    const bool right_online = !right.url.empty();
    if (left_online || right_online) {
        return text_before(right_online ? std::string_view(right.url) : first_path_or_name(right),
            left_online ? std::string_view(left.url) : first_path_or_name(left));
    }
    if (left.locations.empty() || right.locations.empty())
        return text_before(right.display_name, left.display_name);
    return text_before(right.locations.front().path, left.locations.front().path);
}

std::int32_t pixel_count(const model::MovieObject& movie)
{
    // The product wraps as a 32-bit value would.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(movie.width) * static_cast<std::uint32_t>(movie.height));
}

}

std::optional<double> numeric_sort_value(const model::MovieObject& movie, std::int32_t key)
{
    switch (key) {
    case 0: return movie.time;
    case 1: return movie.size;
    case 2: return movie.date;
    case 3: return movie.rating;
    case 4: return pixel_count(movie);
    case 5: return movie.date_added;
    case 20:
    case 52: return movie.last_played_time;
    case 50: return movie.batchImportNum;
    case 51: return movie.play_count;
    case 100: return movie.put_back_order;
    default: return std::nullopt;
    }
}

bool goes_before(const model::MovieObject& right, const model::MovieObject& left, std::int32_t key)
{
    if (const std::optional<double> right_value = numeric_sort_value(right, key))
        return *right_value < *numeric_sort_value(left, key);
    switch (key) {
    case 6: return fw::text::compare_ci(format_name(left.type), format_name(right.type)) > 0;
    case 13: return text_before(right.display_name, left.display_name);
    case 14: return text_before_empty_last(right.album(), left.album());
    case 15: return text_before_empty_last(right.author(), left.author());
    case 16: return location_before(right, left);
    case 17: return text_before_empty_last(right.genre(), left.genre());
    case 18: return text_before(right.keyword(0), left.keyword(0));
    case 25: return text_before_empty_last(right.notes, left.notes);
    default: return false;
    }
}

}
