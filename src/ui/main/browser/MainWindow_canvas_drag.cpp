#include "ui/main/MainWindow.h"

#include "framework/runtime/Timer.h"
#include "model/CellRecords.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/SidebarRows.h"
#include "ui/main/browser/BrowserLaterServices.h"
#include "ui/main/sidebar/SidebarLaterServices.h"
#include "ui/main/sidebar/SidebarValues.h"
#include "ui/toolkit/canvases/UpdateCanvas.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "util/HelperState.h"
#include "ui/main/browser/pictures/HolderVideo.h"

#include <algorithm>
#include <memory>

// The drag and the release after a press the browser took: a rating drag
// along the stars, the rubber band of the thumbnail grid, or a drag of the
// selected videos; the release finishes what the press left pending.

namespace movarn::ui {

namespace {

// The band around the press point within which a move is still a click.
constexpr int kDragBand = 5;
// The depth of the bands at the top and the bottom of the browser that
// scroll the rubber band's view.
constexpr int kScrollBand = 20;

}

void MainWindow::MainCanvas_MouseDrag(int x, int y)
{
    if (sidebar_later().InfoField_hasFocus())
        SetFocus();
    auto& press = state.selection;
    if (press.DragRating) {
        drag_rating(x);
        return;
    }
    const auto& values = Variables::sidebar_values();
    const bool drag_window_open = Variables::helpers().DragWinOpen;
    if (!drag_window_open && values.DragMovie == -1 && Variables::state().ViewType == 0 && x != values.StartMouseX
        && y != values.StartMouseY && !press.SelectionBox) {
        press.SelectionBox = true;
        press.SelectionBox_last_x = -1;
        press.SelectionBox_last_y = -1;
    }
    if (press.SelectionBox)
        drag_selection_box(x, y);

    const auto videos = static_cast<std::int32_t>(state.search.SearchNames.size());
    const bool away = x < values.StartMouseX - kDragBand || x > values.StartMouseX + kDragBand
        || y < values.StartMouseY - kDragBand || y > values.StartMouseY + kDragBand;
    if (WindowActivated() && press.AllowDrag && values.DragMovie > 0 && values.DragMovie <= videos
        && control_as<fw::Control>("WatchCanvas").Visible() && away) {
        press.ClickedMovie = 0;
        press.DoubleClick = false;
        press.SelectionBox = false;
        browser_later().ShowDragWindow(x, y);
    }
}

// One step of the rubber band: the view scrolls while the mouse is held in
// a band at the browser's top or bottom edge, by the mouse's depth into the
// band, and the band is drawn again where the mouse or the view moved.
void MainWindow::drag_selection_box(int x, int y)
{
    auto& press = state.selection;
    const auto& area = control_as<fw::Control>("BackRect");
    const int visible_height = area.Height() - 2 - (Variables::state().ViewType == 1 ? 15 : 0);
    const int mouse_y = MouseY() - (area.Top() + 1);
    auto& vertical = control_as<NewScrollBar>("ScrollBar1");
    const std::int32_t before = vertical.Value();
    state.browser.CanUpdate = false;
    if (mouse_y > visible_height - kScrollBand) {
        if (vertical.Value() < vertical.Maximum())
            vertical.set_value(vertical.Value() + (mouse_y - (visible_height - kScrollBand)));
    } else if (mouse_y < kScrollBand && vertical.Value() > 0) {
        vertical.set_value(vertical.Value() + (mouse_y - kScrollBand));
    }
    state.browser.CanUpdate = true;
    if (vertical.Value() != before || x != press.SelectionBox_last_x || y != press.SelectionBox_last_y)
        control_as<UpdateCanvas>("MainCanvas").poll();
    press.SelectionBox_last_x = x;
    press.SelectionBox_last_y = y;
    press.AllowDrag = false;
}

void MainWindow::MainCanvas_MouseUp(int x, int y)
{
    auto& press = state.selection;
    auto& canvas = control_as<UpdateCanvas>("MainCanvas");
    const auto& model = Variables::state();
    state.browser.MainCanvasDragging = false;
    if (press.SelectionBox) {
        press.SelectionBox = false;
        canvas.poll();
    }
    if (press.ClickedMovie > 0) {
        Variables::state().SelectedMovies.clear();
        ClickMovie(press.ClickedMovie);
        canvas.poll();
    } else if (press.ClickedMovie == -2 && model.SelectedMovies.size() == 1 && !press.DoubleClick
        && !press.DragRating && !model.MovieData.at(static_cast<std::size_t>(Variables::GetCorrectIndex()))->rendezvous) {
        start_click_to_edit(x, y);
    }
    if (press.DoubleClick) {
        sidebar_later().MenuPlay(false);
        press.DoubleClick = false;
        press.LastClick = 0;
    }
    if (press.DragRating)
        release_rating();
    browser_later().UpdateRatingMenu();
    if (!Variables::helpers().ErrorModalWinOpen)
        canvas.SetFocus();
}

// A release on an editable field of the only selected video starts the
// timer after which that field opens for editing.
void MainWindow::start_click_to_edit(int x, int y)
{
    const auto& model = Variables::state();
    const std::int32_t position = model.SelectedMovies.front();
    if (!find_shown_video(state.search.SearchNames, position))
        return;
    const std::shared_ptr<model::MovieObject>& video
        = holder_video(state.search.SearchNames[static_cast<std::size_t>(position - 1)]);
    for (const model::InlineEditRect& field : video->inline_edits) {
        const int left = field.image_left + field.left;
        const int top = field.image_top + field.top;
        // A narrow field still takes a release over five pixels.
        if (left <= x && x < left + std::max(field.width, 5) && top <= y && y < top + field.height) {
            state.editing.InlineEditMovie = video;
            state.editing.InlineEditProperty = std::make_shared<model::InlineEditRect>(field);
            member_as<fw::Timer>("SelectForEditingTimer").SetMode(fw::TimerMode::Single);
            return;
        }
    }
}

}
