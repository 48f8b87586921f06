#include "ui/main/MainWindow.h"

#include "ui/main/listview/ColumnLayout.h"
#include "ui/toolkit/fields/FocusEditField.h"

namespace movarn::ui {

// The list columns' resize handles: a drag on a handle sets its column's
// width to the width at the press plus the pointer's travel since then.

namespace {

bool has_column(const std::vector<model::ListBoxHeading>& columns, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < columns.size();
}

}

void MainWindow::ResizeHeaderCanvas_MouseEnter()
{
    const int index = event_source()->index;
    auto& handle = control_as<fw::Control>("ResizeHeaderCanvas", index);
    const auto& columns = state.list_view.ListBoxHeadings;
    if (!has_column(columns, index)) {
        handle.SetTop(kParkedHandle);
        return;
    }
    show_resize_cursor(index);
}

void MainWindow::ResizeHeaderCanvas_MouseExit()
{
    control_as<fw::Control>("ResizeHeaderCanvas", event_source()->index).SetMouseCursor(fw::MouseCursor());
}

bool MainWindow::ResizeHeaderCanvas_MouseDown(int x, int /*y*/)
{
    const int index = event_source()->index;
    auto& handle = control_as<fw::Control>("ResizeHeaderCanvas", index);
    const auto& columns = state.list_view.ListBoxHeadings;
    if (!has_column(columns, index)) {
        handle.SetTop(kParkedHandle);
        return false;
    }
    auto& browser_canvas = control_as<fw::Control>("MainCanvas");
    // A press here ends an inline edit, which the editor commits as it
    // loses the focus.
    if (NameField2().hasFocus && state.editing.InlineEditMovie)
        browser_canvas.SetFocus();
    const model::ListBoxHeading& column = columns[static_cast<std::size_t>(index)];
    if (column.min_width == column.max_width)
        return false;

    browser_canvas.SetFocus();
    auto& list = state.list_view;
    list.DraggingHeader = true;
    list.DraggingHeader_width = column.width;
    list.DraggingHeader_index = index;
    list.ResizeHeaderOffsetX = handle.Left() + x;
    list.ResizeHeaderWidth = column.width;
    list.ResizeHeaderLastOffset = list.ResizeHeaderOffsetX;
    return true;
}

void MainWindow::ResizeHeaderCanvas_MouseDrag(int x, int /*y*/)
{
    const int index = event_source()->index;
    auto& handle = control_as<fw::Control>("ResizeHeaderCanvas", index);
    auto& list = state.list_view;
    if (!list.DraggingHeader) {
        // Escape put the width back: the rest of the gesture resizes nothing.
        handle.SetMouseCursor(fw::MouseCursor());
        return;
    }
    const int pointer = handle.Left() + x;
    if (pointer == list.ResizeHeaderLastOffset)
        return;
    list.ResizeHeaderLastOffset = pointer;
    ResizeListViewHeading(index, list.ResizeHeaderWidth - (list.ResizeHeaderOffsetX - pointer));
}

void MainWindow::cancel_column_resize()
{
    auto& list = state.list_view;
    list.DraggingHeader = false;
    ResizeListViewHeading(list.DraggingHeader_index, list.DraggingHeader_width);
    if (list.DraggingHeader_index >= 0 && list.DraggingHeader_index < kResizeHandleCount)
        control_as<fw::Control>("ResizeHeaderCanvas", list.DraggingHeader_index).SetMouseCursor(fw::MouseCursor());
}

void MainWindow::ResizeHeaderCanvas_MouseUp(int /*x*/, int /*y*/)
{
    state.list_view.DraggingHeader = false;
    state.list_view.DraggingHeader_index = -1;
}

}
