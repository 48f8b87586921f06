#include "model/SidebarRows.h"

#include "framework/base/Exceptions.h"
#include "framework/text/Text.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/RowAccess.h"
#include "model/SidebarServices.h"

#include <algorithm>

namespace movarn::Variables {

using model::row_at;

std::int32_t GetCorrectIndex(std::int32_t row)
{
    const auto& rows = state().MovieData;
    if (rows.empty())
        return 0;
    const std::int32_t last = static_cast<std::int32_t>(rows.size()) - 1;
    if (row == last)
        return row;
    if (row >= 0 && row < last && rows[static_cast<std::size_t>(row)]->rendezvous)
        return row;
    return 0;
}

std::int32_t GetCorrectIndex()
{
    return GetCorrectIndex(model::sidebar().listIndex());
}

std::string GetName(std::int32_t movie, std::int32_t row)
{
    return model::movie_at(row_at(row), movie)->name;
}

std::string GetName(std::int32_t movie)
{
    return GetName(movie, GetCorrectIndex());
}

std::string GetUntitledPlaylistName()
{
    return "untitled playlist";
}

std::string GetUntitledFolderName()
{
    const auto& rows = state().MovieData;
    const auto taken = [&](const std::string& candidate) {
        for (std::size_t n = 1; n + 1 < rows.size(); ++n) {
            if (fw::text::equals_ci(rows[n]->name, candidate))
                return true;
        }
        return false;
    };

    const std::string base = "untitled folder";
    if (!taken(base))
        return base;
    for (std::int64_t number = 2;; ++number) {
        std::string candidate = base + " " + std::to_string(number);
        if (!taken(candidate))
            return candidate;
    }
}

void RemovedPlaylist(std::int32_t row)
{
    auto& rows = state().MovieData;
    const std::int64_t first = std::max<std::int64_t>(std::int64_t { row } + 1, 0);
    for (auto n = static_cast<std::size_t>(first); n < rows.size(); ++n) {
        if (rows[n]->parent != 0)
            --rows[n]->parent;
    }
}

std::int32_t GetNewPlaylistID()
{
    return ++state().global_playlist_id;
}

bool valid_sort_type(std::int32_t code)
{
    return (code >= 1 && code <= 14) || code == 16 || code == 18 || code == 20;
}

bool valid_view_type(std::int32_t code)
{
    return code >= 0 && code <= 2;
}

std::int32_t getNumberOfDefaultPlaylists()
{
    const auto& other_row = state().UnsupportedFolder;
    if (!other_row)
        throw fw::NilObjectException("no Other row: no library is loaded");
    return other_row->index() + 1;
}

bool can_use_playlist_for_smart_playlist(std::int32_t row)
{
    const model::MovieDatabase& candidate = row_at(row);
    const std::int32_t last = static_cast<std::int32_t>(state().MovieData.size()) - 1;
    return row != last && row > getNumberOfDefaultPlaylists() && !candidate.rendezvous;
}

}
