#include "ui/main/MainWindow.h"

#include "framework/gui/Graphics.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/SidebarRows.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "util/HelperState.h"

// The layers the window paints behind a sidebar row, in this order: the
// blinking drop target, the selection gradient, the insertion marker of a
// drag and the frame of a drop on the whole list.

namespace movarn::ui {

namespace {

// A drag that stays over one row shows its highlight steadily for this many
// ticks, then blinks: hidden for half of every period.
constexpr std::int32_t kSteadyTicks = 25;
constexpr std::int32_t kBlinkPeriod = 8;

bool drop_target_shows(std::int32_t ticks)
{
    return ticks < kSteadyTicks || (ticks - kSteadyTicks) % kBlinkPeriod >= kBlinkPeriod / 2;
}

void paint_drop_target(fw::Graphics& g, int top, int row_height, int width)
{
    g.SetUseOldRenderer(false);
    g.SetForeColor(fw::RGB(19, 68, 231));
    g.FillRoundRect(1, top, width - 2, row_height, 10, 10);
    g.SetForeColor(fw::RGB(188, 203, 245));
    g.FillRoundRect(3, top + 2, width - 6, row_height - 4, 7, 7);
}

// The selection: a gradient 57 levels deep from the base colour + 25, a
// darker bottom line and a lighter top line.
void paint_selection(fw::Graphics& g, fw::Color base, int top, int row_height, int width)
{
    double red = base.red + 25.0;
    double green = base.green + 25.0;
    double blue = base.blue + 25.0;
    const auto line = [&](int y) {
        g.SetForeColor(fw::RGB(static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue)));
        g.DrawLine(-1, y, width, y);
    };
    g.SetUseOldRenderer(true);
    const int last_line = row_height - 1;
    const double step = 57.0 / last_line;
    for (int i = 0; i <= last_line; ++i) {
        line(top + i);
        red -= step;
        green -= step;
        blue -= step;
    }
    red -= 10;
    green -= 10;
    blue -= 10;
    line(top + last_line);
    red += 40;
    green += 40;
    blue += 40;
    line(top);
}

// A bar with a ring at its left end, where dragged items would go.
void paint_insertion_marker(fw::Graphics& g, int left, int y, int width)
{
    g.SetUseOldRenderer(false);
    g.SetForeColor(fw::RGB(0, 0, 0));
    g.FillRect(left, y - 1, width - left - 2, 2);
    g.FillOval(left - 3, y - 3, 6, 6);
    g.SetForeColor(fw::RGB(255, 255, 255));
    g.FillOval(left - 1, y - 1, 2, 2);
}

}

bool MainWindow::ListBox1_CellBackgroundPaint(fw::Graphics& g, int row, int position, int offset)
{
    const auto& list = control_as<MainSidebar>("ListBox1");
    const auto& rows = Variables::state().MovieData;
    const auto last = static_cast<std::int32_t>(rows.size()) - 1;
    const std::int32_t selected = list.listIndex();
    if (selected < 0 || selected > last || row < 0 || row > last)
        return false;
    Variables::StartAssets& assets = Variables::start_assets();
    const int row_height = list.defaultRowHeight();
    const int width = list.Width();
    const int top = row_height * position + offset - list.scrollPosition();
    const int bottom = top + row_height;

    if (row == assets.DragListIndex && drop_target_shows(assets.SpringLoadedTime))
        paint_drop_target(g, top, row_height, width);

    if (row == selected) {
        const bool editing_row_name = NameField2().hasFocus && !state.editing.InlineEditMovie;
        const bool active
            = state.activity.WindowActivated && (list.hasFocus || list.shouldHaveFocus || editing_row_name);
        assets.MainListBoxSelectedColor = active ? GetListColor() : fw::RGB(160, 176, 196);
        paint_selection(g, assets.MainListBoxSelectedColor, top, row_height, width);
    }

    const std::int32_t insert = assets.DragInsertListIndex;
    bool below = false;
    if (insert >= 0 && insert <= last) {
        const model::MovieDatabase& painted = *rows[static_cast<std::size_t>(row)];
        const std::int32_t closed_children = painted.type == 3 && !painted.expanded ? list.numberOfChildren(row) : 0;
        below = row + closed_children + 1 == insert;
    }
    const std::int32_t first_user_row = list.num_shared_playlists + Variables::getNumberOfDefaultPlaylists();
    const bool dragging_videos = Variables::helpers().DragWinOpen && assets.DragType == "thumbnails";
    const bool allowed
        = dragging_videos ? row >= first_user_row : (selected >= first_user_row) == (row >= first_user_row);
    if ((row == insert || below) && allowed && row < last)
        paint_insertion_marker(g, list.getIndentation(assets.currentInsertParent) + 3, below ? bottom : top, width);

    if (insert == -(last + 1) && assets.DragListIndex == -1 && Variables::helpers().DragWinOpen) {
        g.SetUseOldRenderer(true);
        g.SetForeColor(fw::RGB(176, 180, 191));
        g.DrawRect(0, 0, list.Width(), list.Height());
        g.DrawRect(1, 1, list.Width() - 2, list.Height() - 2);
    }
    g.SetUseOldRenderer(true);
    return true;
}

}
