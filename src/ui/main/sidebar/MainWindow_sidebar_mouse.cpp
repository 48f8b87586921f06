#include "ui/main/MainWindow.h"

#include "framework/gui/Desktop.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/runtime/Timer.h"
#include "framework/time/Clock.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/SidebarRows.h"
#include "store/Settings.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/main/sidebar/SidebarLaterServices.h"
#include "ui/main/sidebar/SidebarValues.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "util/HelperState.h"

#include <exception>

namespace movarn::ui {

// The window's answers to presses on the sidebar list: disclosure
// triangles, eject buttons, choosing a row, double clicks, the delayed
// rename, dragging rows and the contextual menu.

namespace {

    constexpr double double_click_seconds = 0.6;
    constexpr int drag_slop = 10;
    constexpr int rename_delay_ms = 200;
    // No drag may start from this press.
    constexpr std::int32_t no_drag = -3;

    [[nodiscard]] model::MovieDatabase* row_at(std::int32_t row)
    {
        auto& rows = Variables::state().MovieData;
        if (row < 0 || static_cast<std::size_t>(row) >= rows.size())
            return nullptr;
        return rows[static_cast<std::size_t>(row)].get();
    }

    [[nodiscard]] std::int32_t position_of(const std::shared_ptr<model::MovieDatabase>& wanted)
    {
        const auto& rows = Variables::state().MovieData;
        for (std::size_t position = 0; position < rows.size(); ++position) {
            if (wanted && rows[position] == wanted)
                return static_cast<std::int32_t>(position);
        }
        return -1;
    }

    // The eject button's zone of a row whose eject button shows at top.
    [[nodiscard]] bool in_eject_zone(const MainSidebar& list, const model::MovieDatabase& row, int top, int x, int y)
    {
        const int right = list.Width() - row.extra_width;
        return right + 2 < x && x < right + 15 && top < y && y < top + 14;
    }

    [[nodiscard]] bool in_triangle_zone(const MainSidebar& list, int x, int y)
    {
        return list.toggleLeft < x && x < list.toggleRight && list.toggleTop < y && y < list.toggleBottom;
    }

    [[nodiscard]] bool shows_eject(const model::MovieDatabase& row)
    {
        return row.rendezvous && row.rendezvous->loaded_movies;
    }

}

bool MainWindow::ListBox1_MouseDown(int x, int y)
{
    auto& later = sidebar_later();
    auto& list = control_as<MainSidebar>("ListBox1");
    auto& sidebar = state.sidebar;
    Variables::StartAssets& drag = Variables::start_assets();
    Variables::SidebarValues& values = Variables::sidebar_values();

    if (later.InfoField_hasFocus())
        SetFocus();
    if (!control_as<fw::Control>("WatchCanvas").Visible()) {
        try {
            later.UpdateBookmarkTime();
        } catch (const std::exception&) {
            // A bookmark that cannot be kept never stops the press.
        }
    }
    sidebar.DoubleClickedList = false;
    const bool editor_had_focus = NameField2().hasFocus;
    drag.DragInsertListIndex = -1;

    std::int32_t head = 0;
    std::int32_t insert_position = 0;
    std::int32_t insert_parent = 0;
    std::int32_t y_in_row = 0;
    const std::int32_t row = list.getListIndex(x, y, head, insert_position, insert_parent, y_in_row);
    list.toggleLeft = -1;
    list.togglePressedNum = -1;
    list.togglePressed = false;
    list.ejectPressedNum = -1;
    list.ejectPressed = false;

    const int indentation = list.getIndentation(row);
    const int shown_index = list.getVisibleIndex(row);
    const int row_height = list.defaultRowHeight();
    const int scrolled = list.scrollPosition();
    const auto take_press = [&] {
        drag.DragInsertListIndex = no_drag;
        list.SetFocus();
        later.CancelEditingTimer();
        list.update();
        return true;
    };

    // The library row opens and closes like every row with children.
    if (row >= 0 && list.shows_triangle(row)) {
        list.toggleLeft = indentation - 10;
        list.toggleRight = indentation + 1;
        list.toggleTop = row_height * shown_index - scrolled + 6 + head;
        list.toggleBottom = row_height * (shown_index + 1) - scrolled - 3 + head;
        if (in_triangle_zone(list, x, y)) {
            list.togglePressedNum = row;
            list.togglePressed = true;
            return take_press();
        }
        list.toggleLeft = -1;
    }

    // Only rows that show an eject button have an eject zone: a press on
    // the library row's count badge chooses the row.
    if (const model::MovieDatabase* pressed = row_at(row); pressed && shows_eject(*pressed)) {
        list.toggleTop = row_height * shown_index - scrolled + 4 + head;
        if (in_eject_zone(list, *pressed, list.toggleTop, x, y)) {
            list.ejectPressedNum = row;
            list.ejectPressed = true;
            list.ejectPressed_ID = pressed->id;
            return take_press();
        }
    }

    if (row != -1 || list.AllowNoSelection) {
        state.activity.FocusOn = 0;
        sidebar.IndexSelectedOnMouseClick = row == list.listIndex() && !editor_had_focus;

        fw::Picture scratch(1, 1);
        fw::Graphics& measure = scratch.Graphics();
        measure.SetTextSize(Variables::settings().UseLargerText ? 13 : 11);
        measure.SetBold(true);
        const double name_right = indentation + 27 + measure.StringWidth(list.text());
        const std::int32_t fixed = Variables::getNumberOfDefaultPlaylists();
        const std::int32_t updates = position_of(Variables::state().ImportsFolder);
        if (name_right < x || (updates >= 0 && updates <= row && row < fixed)) {
            drag.DragInsertListIndex = no_drag;
            sidebar.IndexSelectedOnMouseClick = false;
        }
        if (x < indentation)
            drag.DragInsertListIndex = no_drag;
        if (x < indentation + 25)
            sidebar.IndexSelectedOnMouseClick = false;

        const double now = seconds_now();
        if (!sidebar.IndexSelectedOnMouseClick && !list.isContextualClick
            && now - sidebar.LastListBoxClick1 < double_click_seconds && row == list.listIndex() && row >= 0) {
            sidebar.DoubleClickedList = true;
            drag.DragInsertListIndex = no_drag;
            sidebar.LastListBoxClick1 = 0;
            return true;
        }
        sidebar.LastListBoxClick1 = now;
        if (list.listIndex() <= fixed)
            drag.DragInsertListIndex = no_drag;

        list.setListIndex(row);

        values.StartMouseX = x;
        values.StartMouseY = y;
        values.DragOffsetX = x - indentation;
        values.DragOffsetY = y_in_row;
        values.DragStartLeft = Left() + list.Left() + indentation;
        values.DragStartTop = Top() + list.Top() + head + row_height * shown_index - control_as<NewScrollBar>("ScrollBar2").Value();
        if (!Variables::helpers().ErrorModalWinOpen)
            list.SetFocus();
        if (!list.isContextualClick)
            return true;
    }

    if (!list.isContextualClick)
        return false;
    sidebar.DoubleClickedList = false;
    sidebar.IndexSelectedOnMouseClick = false;
    Refresh();
    return later.ShowPlaylistContextualMenu(Left() + list.Left() + x + 2, Top() + list.Top() + y + 2);
}

void MainWindow::ListBox1_MouseDrag(int x, int y)
{
    auto& list = control_as<MainSidebar>("ListBox1");
    if (list.isContextualClick)
        return;
    auto& sidebar = state.sidebar;
    Variables::SidebarValues& values = Variables::sidebar_values();
    const std::int32_t last = list.last_row();

    const bool moved_away = x < values.StartMouseX - drag_slop || x > values.StartMouseX + drag_slop
        || y < values.StartMouseY - drag_slop || y > values.StartMouseY + drag_slop;
    if (fw::System::MouseDown() && state.activity.WindowActivated && moved_away) {
        sidebar.DoubleClickedList = false;
        const std::int32_t fixed = Variables::getNumberOfDefaultPlaylists();
        const std::int32_t selected = list.listIndex();
        // The fixed rows, the program's own shared playlist and the Trash
        // never move.
        if (selected == fixed)
            sidebar.IndexSelectedOnMouseClick = false;
        if (fixed < selected && selected < last && Variables::start_assets().DragInsertListIndex > -2) {
            values.DragPlaylistNum = selected;
            values.DragObjectType = 1;
            sidebar_later().ShowDragWindow();
            sidebar.IndexSelectedOnMouseClick = false;
        }
    }

    if (list.toggleLeft >= 0) {
        const bool inside = in_triangle_zone(list, x, y);
        if (inside != list.togglePressed) {
            list.togglePressed = inside;
            list.update();
        }
    }

    if (list.ejectPressedNum >= 0) {
        const model::MovieDatabase* pressed = row_at(list.ejectPressedNum);
        if (!pressed || pressed->id != list.ejectPressed_ID) {
            // The rows changed under the press: it ends without an eject.
            list.ejectPressedNum = -1;
            list.ejectPressed = false;
            list.update();
            return;
        }
        const bool inside = in_eject_zone(list, *pressed, list.toggleTop, x, y);
        if (inside != list.ejectPressed) {
            list.ejectPressed = inside;
            list.update();
        }
    }
}

void MainWindow::ListBox1_MouseUp(int /*x*/, int /*y*/)
{
    auto& list = control_as<MainSidebar>("ListBox1");
    if (list.isContextualClick)
        return;
    auto& sidebar = state.sidebar;

    if (list.toggleLeft >= 0 && list.togglePressed) {
        const std::int32_t turned = list.togglePressedNum;
        list.togglePressedNum = -1;
        if (const model::MovieDatabase* row = row_at(turned)) {
            list.turn_group(turned, !row->expanded);
            if (!list.isVisible(list.listIndex())) {
                for (std::int32_t above = list.listIndex() - 1; above >= 0; --above) {
                    if (list.isVisible(above)) {
                        list.forceSetListIndex(above);
                        break;
                    }
                }
            }
        }
    }

    if (list.ejectPressedNum >= 0 && list.ejectPressed) {
        if (const model::MovieDatabase* row = row_at(list.ejectPressedNum); row && row->rendezvous)
            sidebar_later().eject_playlist(list.ejectPressedNum);
        list.ejectPressedNum = -1;
        list.ejectPressed = false;
        list.update();
    }

    if (sidebar.IndexSelectedOnMouseClick && !list.togglePressed && !Variables::helpers().DragWinOpen
        && sidebar_later().CanShowNameField(false)) {
        state.editing.InlineEditMovie = nullptr;
        auto& timer = member_as<fw::Timer>("SelectForEditingTimer");
        timer.SetPeriod(rename_delay_ms);
        timer.SetMode(fw::TimerMode::Single);
    }

    const std::int32_t selected = list.listIndex();
    if (const model::MovieDatabase* row = row_at(selected);
        sidebar.DoubleClickedList && row && (row->type == folder_type || selected == 0) && list.numberOfChildren(selected) >= 1)
        list.turn_group(selected, !row->expanded);

    list.togglePressedNum = -1;
    list.togglePressed = false;
    list.toggleLeft = -1;
    list.ejectPressedNum = -1;
    list.ejectPressed = false;
}

}
