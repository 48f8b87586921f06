#pragma once

#include "model/CellRecords.h"

namespace movarn::ui {

// Whether a cached list cell must be drawn again after its column went
// from old_width to new_width: a cut text may show more or less, a text
// that no longer fits must be cut, and the date columns show the time only
// while wider than 120 pixels.
[[nodiscard]] bool list_cell_needs_refit(
    const model::ListViewImage& cell, int column_type, int old_width, int new_width);

// Drops those cells of the column for every video of the library, the
// Trash and the playlists shared by other computers.
void drop_refitted_list_cells(int column_type, int old_width, int new_width);

}
