#include "ui/main/infopane/PlaylistTotals.h"

#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"

namespace movarn::ui {

PlaylistTotals playlist_totals(const model::MovieDatabase& row, const model::MovieDatabase* holder)
{
    const bool loading = row.rendezvous && !row.rendezvous->loaded_movies;
    const std::size_t count = row.itemNums.size();
    if (count == 0 || loading)
        return { "No videos", 0 };
    PlaylistTotals totals { count == 1 ? "1 video" : std::to_string(count) + " videos", 0 };
    if (!holder)
        return totals;
    for (const std::int32_t number : row.itemNums) {
        // A number that names no video of the holder adds nothing.
        if (number >= 0 && static_cast<std::size_t>(number) < holder->itemMovs.size()
            && holder->itemMovs[static_cast<std::size_t>(number)])
            totals.length += holder->itemMovs[static_cast<std::size_t>(number)]->time;
    }
    return totals;
}

}
