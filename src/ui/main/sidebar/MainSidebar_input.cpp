#include "ui/main/sidebar/MainSidebar.h"

#include "framework/gui/Keys.h"
#include "framework/time/Clock.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "store/MainWindowServices.h"
#include "ui/main/sidebar/SidebarLaterServices.h"

namespace movarn::ui {

// The list's own answers to the mouse, the keyboard and the focus; the
// window's handlers of the events raised here do the rest.

namespace {

    // Seconds the half-turned triangle shows.
    constexpr double group_turn_pause = 0.1;

}

bool MainSidebar::Event_MouseDown(int x, int y)
{
    // A contextual press goes to the window like any other; its handler
    // reads the flag.
    note_contextual_click();
    if (MouseDown(x, y)) {
        LastClick = 0;
        DoubleClick = false;
        return true;
    }
    std::int32_t head_offset = 0;
    const std::int32_t row = getListIndex(x, y, head_offset);
    const double now = seconds_now();
    DoubleClick = now - LastClick < double_click_interval && listIndex() == row && row >= 0;
    if (DoubleClick) {
        StartMX = x;
        StartMY = y;
    }
    LastClick = now;
    if (AcceptFocus())
        SetFocus();
    if (row != -1 || AllowNoSelection)
        setListIndex(row);
    return DoubleClick || ejectPressed;
}

void MainSidebar::Event_MouseDrag(int x, int y)
{
    const bool left_slop = x < StartMX - double_click_slop || x > StartMX + double_click_slop
        || y < StartMY - double_click_slop || y > StartMY + double_click_slop;
    if (!ejectPressed && DoubleClick && left_slop) {
        DoubleClick = false;
        LastClick = 0;
    }
    MouseDrag(x, y);
}

void MainSidebar::Event_MouseUp(int x, int y)
{
    if (DoubleClick) {
        DoubleClicked();
        LastClick = 0;
    }
    MouseUp(x, y);
}

void MainSidebar::Event_GotFocus()
{
    hasFocus = true;
    shouldHaveFocus = true;
    if (CanUpdate)
        GotFocus();
}

void MainSidebar::Event_LostFocus()
{
    hasFocus = false;
    LostFocus();
}

bool MainSidebar::Event_KeyDown(const std::string& key)
{
    if (KeyDown(key))
        return true;
    if (toggleLeft != -1)
        return false;
    const auto& rows = Variables::state().MovieData;
    if (rows.empty())
        return false;

    if (key == fw::keys::UpArrow) {
        if (curIndex > 0)
            setListIndex(getPreviousVisibleRow(curIndex));
        return true;
    }
    if (key == fw::keys::DownArrow) {
        const std::int32_t last = last_row();
        const std::int32_t fixed = fixed_row_count();
        if (curIndex < last - 1 || curIndex == last || (curIndex == last - 1 && last == fixed))
            setListIndex(getNextVisibleRow(curIndex));
        return true;
    }
    const bool opening = key == fw::keys::RightArrow;
    if ((opening || key == fw::keys::LeftArrow) && curIndex >= 0 && curIndex <= last_row()) {
        const model::MovieDatabase& selected = *rows[static_cast<std::size_t>(curIndex)];
        if ((selected.type == folder_type || curIndex == 0) && selected.expanded != opening) {
            turn_group(curIndex, opening);
            return true;
        }
    }
    return false;
}

void MainSidebar::turn_group(std::int32_t row, bool open)
{
    if (row < 0 || row > last_row())
        return;
    transitioning = row;
    update();
    Refresh();
    TriangleTurning(true);
    sidebar_later().pauseFor(group_turn_pause);
    transitioning = -1;
    Variables::state().MovieData[static_cast<std::size_t>(row)]->expanded = open;
    store::main_window().UpdateScrollBar();
    update();
    TriangleTurning(false);
}

}
