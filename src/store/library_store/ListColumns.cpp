#include "store/library_store/ListColumns.h"

#include "model/MovieDatabase.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace movarn::store {

void move_columns_forward(std::vector<model::ListBoxHeading>& headings, const ColumnMove& move)
{
    const auto take_to_front = [&](std::int32_t position) {
        model::ListBoxHeading column = headings[static_cast<std::size_t>(position)];
        headings.erase(std::next(headings.begin(), position));
        headings.insert(std::next(headings.begin(), std::min<std::int32_t>(move.to, static_cast<std::int32_t>(headings.size()))),
            std::move(column));
    };
    for (auto position = static_cast<std::int32_t>(headings.size()) - 1; position >= 0; --position) {
        const std::int32_t code = headings[static_cast<std::size_t>(position)].type;
        if (code == move.moved) {
            if (move.show_moved)
                headings[static_cast<std::size_t>(position)].visible = true;
            take_to_front(position);
            // The column that slid into this place is looked at next.
            if (position > 2)
                ++position;
        } else if (code == move.last) {
            take_to_front(position);
            return;
        }
    }
}

void add_missing_columns(model::MovieDatabase& row)
{
    struct Column {
        std::int32_t code;
        bool model::MovieDatabase::*show;
    };
    static constexpr std::array<Column, 4> kColumns { {
        { 5, &model::MovieDatabase::show_play_counts },
        { 15, &model::MovieDatabase::show_last_played },
        { 10, &model::MovieDatabase::show_keywords },
        { 13, &model::MovieDatabase::show_file_paths },
    } };
    std::array<bool, kColumns.size()> present {};
    for (const auto& heading : row.list_headings) {
        for (std::size_t n = 0; n < kColumns.size(); ++n)
            present[n] = present[n] || heading.type == kColumns[n].code;
    }
    for (std::size_t n = 0; n < kColumns.size(); ++n) {
        if (present[n])
            continue;
        row.list_headings.emplace_back(kColumns[n].code, -1, true);
        row.*kColumns[n].show = true;
    }
}

}
