#include "ui/main/MainWindow.h"

#include "framework/gui/Canvas.h"
#include "framework/gui/Picture.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/SidebarRows.h"
#include "model/SidebarServices.h"
#include "ui/main/browser/BrowserHitTest.h"
#include "ui/main/browser/BrowserLaterServices.h"
#include "ui/main/layout/MainLayoutServices.h"
#include "ui/main/sidebar/SidebarValues.h"
#include "ui/toolkit/canvases/UpdateCanvas.h"
#include "ui/main/browser/pictures/HolderVideo.h"

#include <array>

// Ratings set with the stars of a selected video: the press and the drag
// along the stars change the rating, the release puts the change into the
// sort order, the smart playlists and the sharing record.

namespace movarn::ui {

namespace {

constexpr std::int32_t kRatingChange = 7;
constexpr std::int32_t kRatingRule = 6;
constexpr std::int32_t kRatingColumn = 3;

bool shown_row_is_remote()
{
    const auto& rows = Variables::state().MovieData;
    const std::int32_t shown = model::sidebar().listIndex();
    return shown >= 0 && static_cast<std::size_t>(shown) < rows.size()
        && rows[static_cast<std::size_t>(shown)]->rendezvous;
}

}

// The video of the holder row gets the rating: captured for undo first,
// then its cached thumbnail and gallery pictures, which show the old stars,
// are dropped (the callers drop its list cell).
void MainWindow::set_star_rating(std::int32_t movie, std::int32_t rating)
{
    model::MovieObject* video = find_holder_video(movie);
    if (!video || video->rating == rating)
        return;
    browser_later().modifying_movie(*video, kRatingChange);
    video->rating = rating;
    video->drawPicture = nullptr;
    video->selectedPicture = nullptr;
    video->disabledPicture = nullptr;
}

// The enlarged info pane shows the rating of a single selected video.
void MainWindow::show_rating_in_info_pane(std::int32_t movie)
{
    if (!state.info_pane.InfoPaneEnlarged || Variables::state().SelectedMovies.size() != 1)
        return;
    const model::MovieObject* video = find_holder_video(movie);
    if (!video)
        return;
    state.info_values.RatingField = video->rating;
    auto& info_rect = control_as<fw::Canvas>("InfoRect");
    if (info_rect.Visible()) {
        if (auto backdrop = layout_services().GetInfoPane())
            info_rect.SetBackdrop(std::move(*backdrop));
    }
}

void MainWindow::drag_rating(int x)
{
    if (shown_row_is_remote())
        return;
    const auto& values = Variables::sidebar_values();
    const std::int32_t rating = dragged_rating(x, values.DragStartLeft);
    const std::int32_t row = Variables::GetCorrectIndex();
    const model::MovieObject* video = find_holder_video(values.DragMovie);
    if (!video || video->rating == rating)
        return;
    set_star_rating(values.DragMovie, rating);
    ClearListViewImage(row, values.DragMovie, kRatingColumn);
    control_as<UpdateCanvas>("MainCanvas").poll();
    show_rating_in_info_pane(values.DragMovie);
}

void MainWindow::release_rating()
{
    const auto& model = Variables::state();
    const std::int32_t movie = Variables::sidebar_values().DragMovie;
    if (model.SortType == 5) {
        control_as<UpdateCanvas>("MainCanvas").poll();
        state.browser.ScaleScroll = "scroll movie";
        SortMovieData(model.SortType);
    }
    if (Variables::GetCorrectIndex(model::sidebar().listIndex()) == 0) {
        const std::array<std::int32_t, 1> videos { movie };
        const std::array<std::int32_t, 1> rules { kRatingRule };
        UpdateSidebar(videos, rules, -1);
        if (model::MovieObject* video = find_holder_video(movie))
            video->updated_value(kRatingChange, video->rating);
    }
}

}
