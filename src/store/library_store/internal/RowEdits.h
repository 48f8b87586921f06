#pragma once

#include "model/Forward.h"
#include "model/SmartDataClass.h"

#include <cstdint>
#include <memory>
#include <string>

// Making, inserting and removing sidebar rows of Variables::State::MovieData while a
// library is loaded, keeping every other row's parent link on its parent and
// the main window's row to select (indexNum) on its row.
namespace movarn::store {

// The number of rows below the row in its tree (all descendants, through
// each row's chain of parents). 0 for a position outside the array.
[[nodiscard]] std::int32_t subtree_size(std::int32_t row);

// The position right after the row's subtree.
[[nodiscard]] std::int32_t position_after_subtree(const model::MovieDatabase& row);

// Inserts the row at the position (rows from there move down by one) and
// raises the parent link of every other row whose parent stood there or
// later. The row's own parent must point above the position. A link or a
// row to select outside the rows, as a damaged file may hold, is left.
void insert_row(std::int32_t position, std::shared_ptr<model::MovieDatabase> row);

// Removes count rows from the position on. Rows below whose parent was
// removed become top-level rows; every other link follows its parent.
void remove_rows(std::int32_t position, std::int32_t count);

// Moves the row at from to the position to (counted after it left). Every
// parent link stays on its parent, and the row to select stays on its row.
void move_row(std::int32_t from, std::int32_t to);

// The same sort type, and direction, in the three views.
void set_sort_types(model::MovieDatabase& row, std::int32_t sort_type, bool reversed);

[[nodiscard]] model::SmartDataClass make_rule(std::int32_t act, std::int32_t crit, double num);

// A live smart row of the one rule, not yet placed, with a new id; its size
// limit is off and would keep 25 videos chosen at random.
[[nodiscard]] std::shared_ptr<model::MovieDatabase> make_smart_row(std::string name, std::shared_ptr<fw::Picture> pic,
    model::SmartDataClass rule);

}
