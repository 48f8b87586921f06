#include "ui/main/MainWindow.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "model/ModelState.h"
#include "model/MovieObject.h"
#include "ui/artwork/Artwork.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/browser/BrowserLayout.h"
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

fw::Picture MainWindow::GetPicture_blank_thumbnail(std::int32_t width, bool white)
{
    fw::Picture& blank = state.pictures.BlankThumbnailPic;
    if (blank)
        return blank;
    blank = fw::NewPicture(std::max(1, width), std::max(1, static_cast<int>(width * screenRatio)));
    fw::Graphics& g = blank.Graphics();
    g.SetUseOldRenderer(true);
    const fw::Picture background
        = white ? artwork::BlankThumbnailBackgroundWhite() : artwork::BlankThumbnailBackground();
    g.DrawPicture(background, 0, 0, blank.Width(), blank.Height(), 0, 0, background.Width(), background.Height());
    const fw::Picture& icon = white ? state.pictures.BlankThumbnailIconWhite : state.pictures.BlankThumbnailIcon;
    g.DrawPicture(icon, static_cast<int>(blank.Width() / 2.0 - icon.Width() / 2.0),
        static_cast<int>(blank.Height() / 2.0 - icon.Height() / 2.0));
    return blank;
}

}
