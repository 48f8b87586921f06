#pragma once

#include "model/ListBoxHeading.h"

#include <cstdint>
#include <vector>

namespace movarn::model {
class MovieDatabase;
}

// Arranging the list columns of rows that the loading makes or completes.
namespace movarn::store {

struct ColumnMove {
    std::int32_t moved;   // code of the columns brought forward, the last first
    std::int32_t last;   // code of the column brought forward last; then it stops
    std::int32_t to;   // the position they go to
    bool show_moved;   // the moved columns are made visible
};

// Walks the columns from the end: each column of code `moved` goes to
// position `to`, and the first column of code `last` met goes there too and
// ends the walk, so it stands in front of the moved ones.
void move_columns_forward(std::vector<model::ListBoxHeading>& headings, const ColumnMove& move);

// Appends, shown and at their default widths, the Play Count, Last Played,
// Tags and Location columns that the row lacks, and sets the row's matching
// show flags.
void add_missing_columns(model::MovieDatabase& row);

}
