#pragma once

#include <cstdint>
#include <vector>

namespace movarn::store {

// The position among the written rows of the row with that id, through the
// id table of a database write (element i: the position of the row whose id
// is i, -1 when none is written); -1 for an id outside the table.
[[nodiscard]] std::int32_t position_of_row_id(const std::vector<std::int32_t>& playlist_id_mapping, double id);

}
