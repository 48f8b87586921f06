#include "ui/main/MainWindow.h"

#include "framework/gui/Desktop.h"
#include "framework/time/Clock.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/SidebarRows.h"
#include "model/SidebarServices.h"
#include "ui/main/browser/BrowserHitTest.h"
#include "ui/main/browser/BrowserLayout.h"
#include "ui/main/browser/BrowserLaterServices.h"
#include "ui/main/sidebar/SidebarLaterServices.h"
#include "ui/main/sidebar/SidebarValues.h"
#include "ui/toolkit/canvases/UpdateCanvas.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "util/HelperState.h"
#include "ui/main/browser/pictures/HolderVideo.h"

#include <algorithm>
#include <cmath>
#include <optional>

// The press on the browser canvas: the video under the mouse in each view,
// the stars of a selected video, the double click, and what the drag and
// the release that follow will need.

namespace movarn::ui {

namespace {

double seconds_now() { return fw::Microseconds() / 1'000'000.0; }

bool shift_or_command_held() { return fw::Keyboard::AsyncShiftKey() || fw::Keyboard::AsyncCommandKey(); }

// Two presses on one position at most a second apart make a double click;
// any other press records a new first click.
void count_double_click(BrowserSelectionState& press, std::int32_t position)
{
    if (position == -1) {
        press.LastClick = 0;
        return;
    }
    const double now = seconds_now();
    if (now - press.LastClick > 1) {
        press.LastClick = 0;
        press.DoubleClick = false;
    }
    if (press.LastClick != 0 && seconds_now() - press.LastClick <= 1) {
        press.DoubleClick = true;
        press.DoubleClickedMovie = position;
    }
    if (press.LastClick == 0) {
        press.LastClick = now;
        press.DoubleClick = false;
    }
}

}

bool MainWindow::MainCanvas_MouseDown(int x, int y)
{
    if (sidebar_later().InfoField_hasFocus())
        SetFocus();
    if (Variables::helpers().DragWinOpen)
        return false;

    auto& canvas = control_as<UpdateCanvas>("MainCanvas");
    auto& press = state.selection;
    auto& values = Variables::sidebar_values();
    auto& selected = Variables::state().SelectedMovies;
    const std::int32_t view = Variables::state().ViewType;
    canvas.hasFocus = true;
    press.LastKey = 0;
    press.FastSearch.clear();
    press.DragRating = false;
    const std::int32_t sy = control_as<NewScrollBar>("ScrollBar1").Value();
    const std::int32_t sx = view == 1 ? control_as<NewScrollBar>("ScrollBar4").Value() : 0;
    values.StartMouseX = x;
    values.StartMouseY = y;
    press.StartDragX = x + sx;
    press.StartDragY = y + sy;
    press.AllowDrag = true;

    if (state.search.SearchNames.empty()) {
        press.LastClick = 0;
        press.AllowDrag = false;
        values.DragMovie = -1;
    } else {
        const std::int32_t p = press_hit(x, y, sx, sy);
        if (selected.size() == 1 && selected.front() != p)
            press.LastClick = 0;
        if (p != values.DragMovie)
            press.LastClick = 0;
        press.SelectedBoxMovies.clear();
        if (view == 0 && p == -1 && shift_or_command_held())
            press.SelectedBoxMovies = selected;
        count_double_click(press, p);
        if (!press.DragRating) {
            const bool reselecting = selected.size() == 1 && selected.front() == p;
            ClickMovie(p);
            if (reselecting && !shift_or_command_held())
                press.ClickedMovie = -2;
        }
        values.DragMovie = p;
        if (press.DragRating) {
            end_rating_press();
            return true;
        }
    }

    values.DragStartLeft = x - values.DragOffsetX + Left() + canvas.Left();
    values.DragStartTop = y - values.DragOffsetY + Top() + canvas.Top();
    if (press.SelectedBoxMovies.empty() && !canvas.isContextualClick && canvas.hasFocus)
        canvas.poll();
    const bool had_focus = canvas.hasFocus;
    canvas.SetFocus();
    sidebar_later().CancelEditingTimer();

    if (canvas.isContextualClick) {
        if (had_focus)
            canvas.poll();
        Refresh();
        press.SelectionBox = false;
        press.ClickedMovie = 0;
        values.DragMovie = -2;
        press.DoubleClick = false;
        if (browser_later().ShowVideoContextualMenu(fw::System::MouseX() + 2, fw::System::MouseY() + 2))
            return false;
    }
    state.browser.MainCanvasDragging = true;
    return true;
}

std::int32_t MainWindow::press_hit(int x, int y, std::int32_t scroll_x, std::int32_t scroll_y)
{
    const auto& model = Variables::state();
    auto& values = Variables::sidebar_values();
    const auto& names = state.search.SearchNames;
    const auto videos = static_cast<std::int32_t>(names.size());
    const std::int32_t caption = GetPicture_thumbnail_offset();
    const std::int32_t content_y = y + scroll_y;

    std::int32_t p = -1;
    std::optional<StarHit> stars;
    switch (model.ViewType) {
    case 0: {
        const GridGeometry grid { state.browser.ThumbnailSize, state.browser.NumMoviesX,
            state.browser.MainCanvas_content_width, caption, scroll_x, scroll_y, videos };
        const GridHit hit = grid_hit(grid, x, y);
        p = hit.position;
        if (p == -1) {
            state.selection.AllowDrag = false;
            break;
        }
        // A video without a thumbnail shows the placeholder, which fills the
        // picture box. A cell whose number names no video takes no press.
        const model::MovieObject* video = find_shown_video(names, p);
        if (!video) {
            p = -1;
            state.selection.AllowDrag = false;
            break;
        }
        const double width = video->pic ? video->pic->Width() : grid.thumbnail_size;
        const double height = video->pic ? video->pic->Height() : std::trunc(grid.thumbnail_size * screenRatio);
        const PictureBox box = picture_in_box(width, height, grid.thumbnail_size);
        const double left = hit.cell_left + box.left - scroll_x;
        const double top = hit.cell_top + box.top;
        state.selection.AllowDrag = left <= x && x < left + box.width && top <= y && y < top + box.height;
        values.DragOffsetX = static_cast<std::int32_t>(x - left);
        values.DragOffsetY = static_cast<std::int32_t>(y - top);
        stars = grid_stars(grid, hit, x, y);
        break;
    }
    case 1:
        p = band_hit(content_y, state.browser.RowHeight, videos);
        values.DragOffsetX = x;
        values.DragOffsetY = content_y - (p - 1) * state.browser.RowHeight;
        stars = list_stars(state.list_view.ListBoxHeadings, scroll_x, x);
        break;
    case 2: {
        const std::int32_t item_height = GetPicture_gallery_offset(-1);
        p = band_hit(content_y, item_height, videos);
        values.DragOffsetX = x;
        values.DragOffsetY = content_y - item_height * (p - 1);
        stars = gallery_stars(control_as<fw::Control>("MainCanvas").Width(), item_height, p, scroll_y, x, y);
        break;
    }
    default:
        break;
    }

    if (stars && p >= 1 && model.ShowRating && !control_as<UpdateCanvas>("MainCanvas").isContextualClick
        && MovieSelected(p)) {
        const std::int32_t shown = model::sidebar().listIndex();
        const bool remote = shown >= 0 && static_cast<std::size_t>(shown) < model.MovieData.size()
            && model.MovieData[static_cast<std::size_t>(shown)]->rendezvous;
        if (!remote)
            press_stars(p, stars->strip_left, stars->star);
    }
    return p;
}

void MainWindow::press_stars(std::int32_t position, std::int32_t strip_left, std::int32_t star)
{
    Variables::sidebar_values().DragStartLeft = strip_left;
    state.selection.LastClick = 0;
    const model::MovieObject* video = find_shown_video(state.search.SearchNames, position);
    if (!video)
        return;
    const std::int32_t movie = state.search.SearchNames[static_cast<std::size_t>(position - 1)];
    const std::int32_t rating = std::clamp(star, 1, 5);
    if (video->rating != rating) {
        set_star_rating(movie, rating);
        if (Variables::state().ViewType == 1)
            ClearListViewImage(Variables::GetCorrectIndex(), movie, 3);
    }
    state.selection.DragRating = true;
}

// After a rating press: no drag of videos, the new stars at once, and the
// drag and the release address the video by its number.
void MainWindow::end_rating_press()
{
    auto& values = Variables::sidebar_values();
    state.selection.AllowDrag = false;
    control_as<UpdateCanvas>("MainCanvas").poll();
    if (!find_shown_video(state.search.SearchNames, values.DragMovie))
        return;
    values.DragMovie = state.search.SearchNames[static_cast<std::size_t>(values.DragMovie - 1)];
    show_rating_in_info_pane(values.DragMovie);
    state.browser.MainCanvasDragging = true;
}

}
