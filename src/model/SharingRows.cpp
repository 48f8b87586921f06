#include "model/SharingRows.h"

#include "model/MovieDatabase.h"
#include "model/ModelState.h"
#include "model/SidebarRows.h"

namespace movarn::SharingStuff {

std::int32_t shared_playlist_index()
{
    return Variables::getNumberOfDefaultPlaylists();
}

bool CanSharePlaylist(std::int32_t row)
{
    const auto& rows = Variables::state().MovieData;
    const auto last = static_cast<std::int32_t>(rows.size()) - 1;
    if (row <= 0 || row >= last)
        return false;
    const model::MovieDatabase& candidate = *rows[static_cast<std::size_t>(row)];
    return !candidate.rendezvous && candidate.type != 3;
}

}
