#pragma once

#include "drawing/PlaylistMenuIcon.h"
#include "framework/gui/Color.h"
#include "framework/gui/Picture.h"

#include <array>
#include <cstdint>

namespace movarn::Variables {

// What the main window's start-up (BeginProgram) makes once per run and
// keeps for the whole run, with the start values it gives the drag and
// trash markers. Every picture is nil until BeginProgram has made it.
struct StartAssets {
    // Disclosure triangles of the sidebar rows: collapsed, turning and
    // expanded, grey 40; the pressed ones black
    fw::Picture Disclosure1;
    fw::Picture Disclosure1Pressed;
    fw::Picture Disclosure2;
    fw::Picture Disclosure3;
    fw::Picture Disclosure3Pressed;

    // Rating rows by number of stars (0 to 5), 14 pixels high with a star or
    // dot every 14 pixels: orange stars only ((n x 14 + 2) wide, for the
    // thumbnails), grey and white stars followed by dots (72 wide, for the
    // info pane and for selected items)
    std::array<fw::Picture, 6> RatingOrangeOnly;
    std::array<fw::Picture, 6> RatingGray;
    std::array<fw::Picture, 6> RatingWhite;

    // The bevel buttons' disabled pieces, for the classic look only
    fw::Picture bevelbuttonleftdisabled;
    fw::Picture bevelbuttonmiddledisabled;
    fw::Picture bevelbuttonrightdisabled;

    // Menu item icons of the sidebar's kinds of rows (get_playlist_icon_mbs
    // picks one), and of the collapsed sidebar menu's update and show
    // sidebar items
    std::array<fw::Picture, menu_icon_count> menu_icons;
    fw::Picture icon_mbs_update;
    fw::Picture icon_mbs_sidebar;

    // Position in the browser before which dragged videos would go; -1 none
    std::int32_t DragInsertNum { 0 };
    // Sidebar row before which dragged items would go; -1 none
    std::int32_t DragInsertListIndex { 0 };
    // No sidebar row is dragged or hovered by a drag: -1
    std::int32_t DragListIndex { 0 };
    // The drag window carries a list column heading
    bool DragHeadingOpen { false };
    // While a list column heading is dragged: the dragged column's index in
    // the list's columns plus 1
    std::int32_t DragOffsetY { 0 };
    // The running trash action came from Empty Trash
    bool EmptyTrash { false };
    // Choosing an export format in the preferences also updates the
    // exporter and the main window's convert format
    bool PrefsCanUpdate { false };
    // Gap in pixels around the items of the thumbnail and gallery views
    std::int32_t MovieBorder { 0 };
    // The main window is starting up: set at the end of BeginProgram,
    // cleared when the window's loading ends
    bool Opening { false };

    // The reordering drag window is moving the sidebar's selection along
    // with the row it moved: the window is not switched to it again
    bool DraggedPlaylist { false };
    // The colour behind the browser's videos
    fw::Color BackgroundColor;
};

// The start assets in the program context.
[[nodiscard]] StartAssets& start_assets();

// The menu icon of a kind of sidebar row.
[[nodiscard]] const fw::Picture& menu_icon(MenuIcon icon);

}
