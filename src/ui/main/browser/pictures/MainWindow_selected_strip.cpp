#include "ui/main/MainWindow.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "model/ModelState.h"
#include "model/MovieObject.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/browser/BrowserPaint.h"
#include "ui/main/browser/pictures/HolderVideo.h"
#include "ui/main/browser/pictures/ThumbnailCellGeometry.h"

#include <algorithm>

namespace movarn::ui {

void MainWindow::GetPicture_thumbnail_selected(const std::string& /*kind*/, std::int32_t index, bool focused)
{
    if (!Variables::state().ShowRating)
        return;
    const std::shared_ptr<model::MovieObject>& movie = holder_video(index);
    const std::int32_t size = state.browser.ThumbnailSize;
    auto strip = std::make_shared<fw::Picture>(fw::NewPicture(std::max(1, size + 10), 20));
    fw::Graphics& g = strip->Graphics();
    g.SetForeColor(BackgroundColor);
    g.FillRect(0, 0, strip->Width(), strip->Height());
    // Begun 16 pixels above the strip, so that only its bottom corners are
    // rounded.
    g.SetForeColor(focused ? GetListColor() : fw::grey(160));
    g.FillRoundRect(0, -16, size + 10, 36, 16, 16);
    const int rating = std::clamp(movie->rating, 0, 5);
    g.DrawPicture(Variables::start_assets().RatingWhite[static_cast<std::size_t>(rating)], strip_stars_left(size), 3);
    (focused ? movie->selectedPicture : movie->disabledPicture) = strip;
}

}
