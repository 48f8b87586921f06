#pragma once

#include "framework/gui/Color.h"
#include "model/Forward.h"
#include "ui/main/browser/BrowserPaint.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace movarn::ui {

// What the paint pass's set-up works out once and hands to the view step
// and the finishing layers. Only rebuilt and the painted positions are
// written after the set-up: a view step sets rebuilt when it builds an item
// or cell picture, and notes the positions it painted.
struct BrowserPaintValues {
    std::int32_t vertical_scroll { 0 };
    // The list's horizontal scroll; 0 in the other views.
    std::int32_t horizontal_scroll { 0 };
    double thumbnail_height { 0 };
    std::int32_t thumbnail_height_rounded { 0 };
    // The caption height under a thumbnail.
    std::int32_t rating_offset { 0 };
    HoldingRow holder;
    // The holding row's videos; the window's SearchNames index into them.
    const std::vector<std::shared_ptr<model::MovieObject>>* shown_videos { nullptr };
    fw::Color selection_colour;
    // In window coordinates.
    MousePoint mouse;
    // The list view only.
    ColumnRange columns;
    // The drag window's picture of one list column.
    bool single_column { false };
    bool rebuilt { false };
    // The first and the last position the view step painted (-1: none),
    // around which the finishing layers keep cached pictures.
    std::int32_t first_painted { 0 };
    std::int32_t last_painted { -1 };
};

}
