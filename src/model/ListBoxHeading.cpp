#include "model/ListBoxHeading.h"

#include <array>
#include <string_view>

namespace movarn::model {

namespace {

struct ColumnSpec {
    std::int32_t code;
    std::string_view name;
    std::int32_t sort_type;
    std::int32_t min_width;
    std::int32_t max_width;
    std::int32_t default_width;
};

// Codes 9 and 16 have no column.
constexpr std::array<ColumnSpec, 15> kColumns { {
    { 1, "Name", 2, 70, 500, 350 },
    { 2, "Time", 4, 65, 100, 65 },
    { 3, "My Rating", 5, 79, 79, 79 },
    { 4, "File Size", 3, 80, 100, 80 },
    { 5, "Play Count", 12, 40, 100, 80 },
    { 6, "Author", 9, 40, 500, 175 },
    { 7, "Album", 10, 40, 500, 175 },
    { 8, "Genre", 11, 40, 500, 100 },
    { 10, "Tags", 18, 100, 800, 250 },
    { 11, "Dimensions", 1, 90, 120, 95 },
    { 12, "Date", 14, 65, 140, 130 },
    { 13, "Location", 16, 200, 800, 450 },
    { 14, "Date Added", 7, 65, 140, 130 },
    { 15, "Last Played", 20, 65, 140, 130 },
    { 17, "Format", 13, 65, 120, 80 },
} };

const ColumnSpec* find_column(std::int32_t code)
{
    for (const auto& column : kColumns) {
        if (column.code == code)
            return &column;
    }
    return nullptr;
}

}

ListBoxHeading::ListBoxHeading(std::int32_t code, std::int32_t width_, bool visible_)
    : type(code)
    , width(width_)
    , visible(visible_)
{
    if (code == 2 || code == 4 || code == 5)
        alignment = 2;
    else if (code == 11)
        alignment = 1;

    if (const ColumnSpec* column = find_column(code)) {
        name = column->name;
        sort_type = column->sort_type;
        min_width = column->min_width;
        max_width = column->max_width;
        if (width == -1)
            width = column->default_width;
    }
    if (width < min_width)
        width = min_width;
    if (max_width < width)
        width = max_width;
}

}
