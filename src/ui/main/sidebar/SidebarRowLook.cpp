#include "ui/main/sidebar/SidebarRowLook.h"

#include "framework/base/Saturate.h"
#include "framework/gui/Graphics.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/main/sidebar/SidebarValues.h"
#include "model/SidebarRows.h"
#include "util/HelperState.h"

namespace movarn::ui {

namespace {

    [[nodiscard]] fw::Color whole(double red, double green, double blue)
    {
        return fw::RGB(fw::saturating_round<int>(red), fw::saturating_round<int>(green), fw::saturating_round<int>(blue));
    }

    void draw_drop_highlight(fw::Graphics& g, int width, int top, int row_height)
    {
        g.SetUseOldRenderer(false);
        g.SetForeColor(fw::RGB(19, 68, 231));
        g.FillRoundRect(1, top, width - 2, row_height, 10, 10);
        g.SetForeColor(fw::RGB(188, 203, 245));
        g.FillRoundRect(3, top + 2, width - 6, row_height - 4, 7, 7);
    }

    // A gradient from the base colour + 25 down by 57 over the row, a
    // darker bottom line and a lighter top line.
    void draw_selection(fw::Graphics& g, fw::Color base, int width, int top, int row_height)
    {
        double red = base.red + 25.0;
        double green = base.green + 25.0;
        double blue = base.blue + 25.0;
        const int last = row_height - 1;
        const double step = 57.0 / last;
        g.SetUseOldRenderer(true);
        for (int i = 0; i <= last; ++i) {
            g.SetForeColor(whole(red, green, blue));
            g.DrawLine(-1, top + i, width, top + i);
            red -= step;
            green -= step;
            blue -= step;
        }
        red -= 10;
        green -= 10;
        blue -= 10;
        g.SetForeColor(whole(red, green, blue));
        g.DrawLine(-1, top + last, width, top + last);
        red += 40;
        green += 40;
        blue += 40;
        g.SetForeColor(whole(red, green, blue));
        g.DrawLine(-1, top, width, top);
    }

    void draw_insertion_marker(fw::Graphics& g, int width, int left, int line_y)
    {
        g.SetUseOldRenderer(false);
        g.SetForeColor(fw::RGB(0, 0, 0));
        g.FillRect(left, line_y - 1, width - left - 2, 2);
        g.FillOval(left - 3, line_y - 3, 6, 6);
        g.SetForeColor(fw::RGB(255, 255, 255));
        g.FillOval(left - 1, line_y - 1, 2, 2);
    }

}

bool paint_row_background(fw::Graphics& g, const MainSidebar& list, const RowBackgroundWindow& window,
    std::int32_t row, std::int32_t position, std::int32_t offset)
{
    const auto& rows = Variables::state().MovieData;
    const std::int32_t last = static_cast<std::int32_t>(rows.size()) - 1;
    const std::int32_t selected = list.listIndex();
    if (selected == -1 || selected > last || row < 0 || row > last)
        return false;

    const int row_height = list.defaultRowHeight();
    const int width = list.Width();
    const int row_top = row_height * position + offset - list.scrollPosition();
    const int row_bottom = row_height * (position + 1) + offset - list.scrollPosition();
    const Variables::StartAssets& drag = Variables::start_assets();
    Variables::SidebarValues& values = Variables::sidebar_values();
    const bool drag_window_open = Variables::helpers().DragWinOpen;

    const std::int32_t ticks = values.SpringLoadedTime;
    if (row == drag.DragListIndex && (ticks < 25 || (ticks - 25) % 8 >= 4))
        draw_drop_highlight(g, width, row_top, row_height);

    if (row == selected) {
        const bool active = window.window_active && (list.hasFocus || list.shouldHaveFocus || window.editing_row_name);
        const fw::Color base = active ? window.highlight : inactive_selection;
        values.MainListBoxSelectedColor = base;
        draw_selection(g, base, width, row_top, row_height);
    }

    const std::int32_t insert = drag.DragInsertListIndex;
    bool below = false;
    if (insert >= 0 && insert <= last) {
        const model::MovieDatabase& painted = *rows[static_cast<std::size_t>(row)];
        const bool closed_folder = painted.type == folder_type && !painted.expanded;
        below = (closed_folder ? row + list.numberOfChildren(row) + 1 : row + 1) == insert;
    }
    if (row == insert || below) {
        const std::int32_t first_user_row = list.num_shared_playlists + Variables::getNumberOfDefaultPlaylists();
        const bool videos_dragged = drag_window_open && values.DragType == "thumbnails";
        const bool allowed = videos_dragged ? row >= first_user_row : (selected >= first_user_row) == (row >= first_user_row);
        if (allowed && row < last)
            draw_insertion_marker(g, width, list.getIndentation(values.currentInsertParent) + 3, below ? row_bottom : row_top);
    }

    if (insert == -(last + 1) && drag.DragListIndex == -1 && drag_window_open) {
        g.SetUseOldRenderer(true);
        g.SetForeColor(fw::RGB(176, 180, 191));
        g.DrawRect(0, 0, list.Width(), list.Height());
        g.DrawRect(1, 1, list.Width() - 2, list.Height() - 2);
    }
    g.SetUseOldRenderer(false);
    return true;
}

bool set_row_text_look(fw::Graphics& g, const MainSidebar& list, std::int32_t row)
{
    const bool selected = row == list.listIndex();
    g.SetBold(selected);
    if (selected) {
        g.SetForeColor(fw::RGB(255, 255, 255));
        return false;
    }
    const auto& rows = Variables::state().MovieData;
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size())
        return false;
    const model::MovieDatabase& current = *rows[static_cast<std::size_t>(row)];
    const auto& state = Variables::state();
    if (current.rendezvous && (state.VersionNumber < current.minVersion || current.minVersion < state.SharingMinimumVersion))
        g.SetForeColor(fw::RGB(120, 120, 120));
    return false;
}

}
