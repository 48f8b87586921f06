#pragma once

#include <cstdint>
#include <vector>

namespace movarn::ui {

// The arrow keys' moves of the browser's selection. Positions count from 1
// in display order; the selection keeps them in the order they were added,
// and its last element is the one the browser keeps in view.

enum class Arrow { left, right, up, down };

struct ArrowKeyView {
    // 0 the thumbnail grid, 1 the list, 2 the gallery.
    std::int32_t view_type { 0 };
    // The videos shown.
    std::int32_t count { 0 };
    // Thumbnail columns of the grid's layout; a grid narrower than one
    // thumbnail has none and is taken as one column.
    std::int32_t columns { 1 };
    bool shift { false };
};

struct ArrowKeyOutcome {
    // The selection changed: the info pane and the scroll position follow.
    bool selection_changed { false };
    // The key could not move any further sideways: the sideways scroll
    // handling gets this delta (0: none).
    std::int32_t sideways { 0 };
};

// Moves or extends the selection for one arrow key. Left and Right in the
// list view scroll the list instead and never reach here. Shift only ever
// adds positions: the grid extends from the position added last, the list
// and gallery from the outermost selected position in the key's direction.
ArrowKeyOutcome move_selection(Arrow key, const ArrowKeyView& view, std::vector<std::int32_t>& selection);

}
