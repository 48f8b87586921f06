#include "store/internal/PlaylistIdMapping.h"

#include "framework/base/Saturate.h"

namespace movarn::store {

std::int32_t position_of_row_id(const std::vector<std::int32_t>& playlist_id_mapping, double id)
{
    // Written so that NaN, like a negative id, finds no row.
    if (!(id >= 0) || id > static_cast<double>(playlist_id_mapping.size()) - 1)
        return -1;
    return playlist_id_mapping[fw::saturating_cast<std::size_t>(id)];
}

}
