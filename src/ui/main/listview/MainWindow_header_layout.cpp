#include "ui/main/MainWindow.h"

#include "framework/runtime/Thread.h"
#include "ui/artwork/Artwork.h"
#include "ui/main/layout/MainLayoutServices.h"
#include "ui/main/listview/ColumnLayout.h"
#include "ui/main/listview/ListCellRefit.h"
#include "ui/toolkit/canvases/UpdateCanvas.h"
#include "ui/toolkit/controls/NewScrollBar.h"

#include <algorithm>

namespace movarn::ui {

// The list header's resize handles: placed on the column edges at each
// header paint, within reach only while the pointer is over the header.

void MainWindow::place_resize_handles()
{
    const auto& header = control_as<fw::Control>("HeaderCanvas");
    const auto lefts = resize_handle_lefts(state.list_view.ListBoxHeadings,
        control_as<NewScrollBar>("ScrollBar4").Value(), header.Left(), header.Width(), header.Visible());
    for (int i = 0; i < kResizeHandleCount; ++i)
        control_as<fw::Control>("ResizeHeaderCanvas", i).SetLeft(lefts[static_cast<std::size_t>(i)]);
}

void MainWindow::set_resize_handles_top(int top)
{
    for (int i = 0; i < kResizeHandleCount; ++i) {
        control_as<fw::Control>("ResizeHeaderCanvas", i).SetTop(top);
        fw::yield();
    }
}

void MainWindow::show_resize_cursor(int index)
{
    const model::ListBoxHeading& column = state.list_view.ListBoxHeadings.at(static_cast<std::size_t>(index));
    auto& handle = control_as<fw::Control>("ResizeHeaderCanvas", index);
    switch (resize_ways(column)) {
    case ResizeWays::grow_only:
        handle.SetMouseCursor(artwork::ResizeRightCursor());
        break;
    case ResizeWays::shrink_only:
        handle.SetMouseCursor(artwork::ResizeLeftCursor());
        break;
    case ResizeWays::both:
        handle.SetMouseCursor(artwork::ResizeLeftRightCursor());
        break;
    case ResizeWays::none:
        break;
    }
}

void MainWindow::ResizeListViewHeading(std::int32_t index, std::int32_t width)
{
    auto& columns = state.list_view.ListBoxHeadings;
    if (index < 0 || static_cast<std::size_t>(index) >= columns.size())
        return;
    model::ListBoxHeading& column = columns[static_cast<std::size_t>(index)];
    const std::int32_t before = column.width;
    column.width = std::clamp(width, column.min_width, std::max(column.min_width, column.max_width));
    show_resize_cursor(index);

    // The scroll range follows the columns; while a column narrows it shrinks
    // no further than the scroll position, so the list does not jump.
    auto& scroller = control_as<NewScrollBar>("ScrollBar4");
    const bool shown = scroller.Visible();
    scroller.set_visible(false);
    const int room = layout_services().CalculateListBoxHeaderWidth() - scroller.Width();
    if (room > scroller.Maximum())
        scroller.set_maximum(std::max(0, room));
    else
        scroller.set_maximum(std::max(room, scroller.Value()));
    scroller.set_visible(shown);

    if (column.width != before) {
        control_as<UpdateCanvas>("HeaderCanvas").update();
        drop_refitted_list_cells(column.type, before, column.width);
        control_as<UpdateCanvas>("MainCanvas").poll();
    }
}

}
