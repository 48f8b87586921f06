#include "ui/main/MainWindow.h"

#include "framework/base/Saturate.h"
#include "model/ModelState.h"
#include "ui/main/browser/BrowserLayout.h"
#include "ui/toolkit/canvases/UpdateCanvas.h"
#include "ui/toolkit/controls/NewScrollBar.h"

#include <cmath>
#include <optional>

// Scrolling the browser so that the video added last to the selection shows
// whole, with the least movement: an item above the visible part comes to
// its top edge, one below it to its bottom edge.

namespace movarn::ui {

namespace {

// Where an item that starts at top and reaches span pixels down shows whole
// in a view of the visible height scrolled to shown; nullopt when it does
// already. An item taller than the view shows its top when it lies above,
// its bottom when it lies below.
std::optional<std::int32_t> scroll_to_show(std::int32_t shown, std::int32_t visible, std::int32_t top, double span)
{
    if (top < shown)
        return top;
    if (shown + visible < top + span)
        return fw::saturating_cast<std::int32_t>(top + span - visible);
    return std::nullopt;
}

}

void MainWindow::TestScrollMovie(bool /*smooth*/)
{
    const auto& selection = Variables::state().SelectedMovies;
    if (selection.empty())
        return;
    const auto& browser = state.browser;
    const std::int32_t index = selection.back() - 1;
    auto& bar = control_as<NewScrollBar>("ScrollBar1");

    std::optional<std::int32_t> wanted;
    switch (Variables::state().ViewType) {
    case 0: {
        // A grid narrower than one thumbnail still lays out one column.
        const std::int32_t columns = std::max(1, browser.NumMoviesX);
        const double pitch = browser.ThumbnailSize * screenRatio + GetPicture_thumbnail_offset() + MovieBorder;
        const auto top = fw::saturating_cast<std::int32_t>(pitch * std::floor(double(index) / columns));
        wanted = scroll_to_show(bar.Value(), bar.Height(), top, pitch + MovieBorder);
        break;
    }
    case 1:
        wanted = scroll_to_show(bar.Value(), bar.Height(), browser.RowHeight * index, browser.RowHeight);
        break;
    case 2: {
        const std::int32_t row = GetPicture_gallery_offset(-1);
        wanted = scroll_to_show(bar.Value(), bar.Height(), row * index, row);
        break;
    }
    default:
        // No view of videos: nothing to scroll, the canvas only repainted.
        control_as<UpdateCanvas>("MainCanvas").Refresh();
        return;
    }
    if (wanted) {
        // The bar's own change handler stays out of it: the canvas is
        // brought up to date below.
        state.browser.CanUpdate = false;
        bar.set_value(*wanted);
        state.browser.CanUpdate = true;
    }
    auto& canvas = control_as<UpdateCanvas>("MainCanvas");
    canvas.poll();
    canvas.Refresh();
}

}
