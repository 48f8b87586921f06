#pragma once

#include "framework/gui/Color.h"

#include <cstdint>
#include <string>

namespace movarn::Variables {

// The sidebar's program-wide values: the selection colour in use, and what
// a press on the sidebar or the browser hands to the drag code and the drag
// code to the sidebar's painting.
struct SidebarValues {
    // The colour of the last painted selection (active or inactive); the
    // list draws the selected row's badge text and name shadow in it
    fw::Color MainListBoxSelectedColor { 160, 176, 196 };
    // Drag timer ticks spent over the same row (the drop highlight blinks
    // from 25 on)
    std::int32_t SpringLoadedTime { 0 };
    // The row that would become the parent of the dropped items; -1 top level
    std::int32_t currentInsertParent { -1 };
    // What is dragged: "thumbnails" while videos are
    std::string DragType;
    // The browser's pressed video: its position (-1 none, -2 after a
    // contextual click), during a rating press its number
    std::int32_t DragMovie { 0 };
    // The press point in list (or browser canvas) coordinates
    std::int32_t StartMouseX { 0 };
    std::int32_t StartMouseY { 0 };
    // The mouse's offset inside the pressed row
    std::int32_t DragOffsetX { 0 };
    std::int32_t DragOffsetY { 0 };
    // Where the pressed row stands on the screen, where a refused drag
    // slides back to
    std::int32_t DragStartLeft { 0 };
    std::int32_t DragStartTop { 0 };
    // The row being dragged, and what is dragged (1: a sidebar row)
    std::int32_t DragPlaylistNum { 0 };
    std::int32_t DragObjectType { 0 };
};

// The sidebar's values in the program context.
[[nodiscard]] SidebarValues& sidebar_values();

}
