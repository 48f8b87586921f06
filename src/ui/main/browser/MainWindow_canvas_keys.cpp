#include "ui/main/MainWindow.h"

#include "framework/gui/Control.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/Keys.h"
#include "framework/gui/MouseCursor.h"
#include "framework/runtime/Timer.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/browser/BrowserKeyServices.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/main/sidebar/SidebarLaterServices.h"
#include "ui/main/sidebar/SidebarValues.h"
#include "ui/toolkit/canvases/UpdateCanvas.h"
#include "ui/toolkit/controls/WhiteButton.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "util/HelperState.h"

// The browser canvas's keys. Every key is taken: none passes on to the
// window or the menus. Each key is first offered to type-to-select, then
// to the browser's commands and the keyboard navigation.

namespace movarn::ui {

namespace {

namespace keys = fw::keys;

// Characters typed this close together (seconds) make one text.
constexpr double kTypingRun = 1.0;

bool is_arrow(std::string_view key)
{
    return key == keys::LeftArrow || key == keys::RightArrow || key == keys::UpArrow || key == keys::DownArrow;
}

bool is_page_key(std::string_view key)
{
    return key == keys::Home || key == keys::End || key == keys::PageUp || key == keys::PageDown;
}

// Keys while the drag window is open: a list column's move ends without a
// drop for any key; Escape makes a drag of videos insert nothing.
void key_during_drag(std::string_view key)
{
    if (Variables::start_assets().DragHeadingOpen)
        browser_keys().cancel_column_move();
    else if (key == keys::Escape) {
        Variables::start_assets().DragInsertNum = -2;
        Variables::sidebar_values().DragMovie = -2;
    }
}

// The selected sidebar row is another computer's shared playlist.
bool shows_remote_row(std::int32_t row)
{
    const auto& rows = Variables::state().MovieData;
    return static_cast<std::size_t>(row) < rows.size() && rows[static_cast<std::size_t>(row)]->rendezvous;
}

}

void MainWindow::type_to_select_step(std::string_view key)
{
    auto& typed = state.selection;
    const double now = seconds_now();
    if (now - typed.LastKey > kTypingRun)
        typed.FastSearch.clear();
    if (KeyAllowed(key)) {
        typed.FastSearch += key;
        if (typed.FastSearch == " ")
            sidebar_later().MenuQuickLook();
        typed.LastKey = now;
        member_as<fw::Timer>("TypeFindTimer").SetMode(fw::TimerMode::Multiple);
    } else {
        TypeFind();
        typed.LastKey = 0;
        typed.FastSearch.clear();
    }
}

bool MainWindow::MainCanvas_KeyDown(const std::string& key)
{
    if (Top() < -100 || control_as<fw::Control>("CoverWindowCanvas").Visible())
        return true;
    const bool command = fw::KeyCommandHeld();
    if (command && !FocusEditField::functional_key(key)) {
        fw::Beep();
        return true;
    }
    sidebar_later().CancelEditingTimer();

    if (Variables::helpers().DragWinOpen) {
        key_during_drag(key);
        return true;
    }
    auto& columns = state.list_view;
    if (columns.DraggingHeader_index >= 0) {
        // Every key is swallowed until the release ends the resize.
        if (key == keys::Escape && columns.DraggingHeader) {
            columns.DraggingHeader = false;
            browser_keys().ResizeListViewHeading(columns.DraggingHeader_index, columns.DraggingHeader_width);
            control_as<fw::Control>("ResizeHeaderCanvas", columns.DraggingHeader_index).SetMouseCursor(fw::MouseCursor());
        }
        return true;
    }

    type_to_select_step(key);

    if (key == keys::Escape) {
        Variables::state().SelectedMovies.clear();
        UpdateMoviesInfo();
        control_as<UpdateCanvas>("MainCanvas").poll();
        return true;
    }
    if (key == keys::Tab) {
        control_as<fw::Control>("ListBox1").SetFocus();
        return true;
    }
    if (is_page_key(key))
        scroll_by_page_key(key);

    // With no row selected in the sidebar there is nothing to rate or move.
    const std::int32_t row = control_as<MainSidebar>("ListBox1").listIndex();
    if (row >= 0) {
        if (command) {
            // The desktop tells no key's physical state: an opposite arrow
            // held at the same time is not looked at.
            if (shows_remote_row(row)) {
                fw::Beep();
            } else if (key == keys::DownArrow) {
                browser_keys().DownBatchRating();
                return true;
            } else if (key == keys::UpArrow) {
                browser_keys().UpBatchRating();
                return true;
            }
        } else if (is_arrow(key)) {
            move_with_arrow_key(key);
            return true;
        }
    }

    if (DeleteKeyPressed(key)) {
        auto& remove = control_as<WhiteButton>("RemoveCanvas");
        if (remove.Enabled())
            remove.pushNonVisibly();
    }
    if (ReturnKeyPressed(key))
        sidebar_later().MenuPlay(false);
    return true;
}

}
