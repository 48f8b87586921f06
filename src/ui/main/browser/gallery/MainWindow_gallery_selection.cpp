#include "ui/main/MainWindow.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/SidebarRows.h"
#include "ui/main/assets/StartAssets.h"
#include "util/TextFitting.h"

#include <algorithm>

namespace movarn::ui {

namespace {

const fw::Color kInactiveSelection { 160, 160, 160 };

}

void MainWindow::GetPicture_gallery_selected(std::string_view /*kind*/, std::int32_t index, bool focused)
{
    const auto& model = Variables::state();
    const std::int32_t holder = Variables::GetCorrectIndex();
    const auto& movie = model.MovieData.at(static_cast<std::size_t>(holder))->itemMovs.at(static_cast<std::size_t>(index));
    if (!movie)
        throw fw::NilObjectException("no video at " + std::to_string(index));

    const int width = control_as<fw::Control>("MainCanvas").Width() - 20;
    auto strip = std::make_shared<fw::Picture>(fw::NewPicture(width, 18, 32));
    fw::Graphics& g = strip->Graphics();
    g.SetForeColor(focused ? GetListColor() : kInactiveSelection);
    g.SetUseOldRenderer(true);
    g.FillRect(0, 0, width, 18);
    g.SetUseOldRenderer(false);

    g.SetForeColor(fw::Color { 255, 255, 255 });
    if (model.ShowNames) {
        g.SetTextSize(13);
        g.SetBold(true);
        g.DrawString(Variables::TruncateCenterOfString(
                         movie->display_name, 13, width - GetPicture_gallery_rating_offset(), true),
            0, 14);
    }
    g.SetUseOldRenderer(true);
    if (model.ShowRating) {
        const auto& stars = Variables::start_assets().RatingWhite;
        g.DrawPicture(stars.at(static_cast<std::size_t>(std::clamp(movie->rating, 0, 5))), width - 70, 1);
    }

    (focused ? movie->selectedPicture : movie->disabledPicture) = strip;
}

void MainWindow::update_gallery_selectors(fw::Color colour)
{
    BrowserPicturesState& pictures = state.pictures;
    for (fw::Picture* piece : { &pictures.gallery_selector_top_left_fill, &pictures.gallery_selector_top_right_fill,
             &pictures.gallery_selector_bottom_left, &pictures.gallery_selector_bottom_right,
             &pictures.gallery_selector_top_left, &pictures.gallery_selector_top_right }) {
        fw::Graphics& g = piece->Graphics();
        g.SetForeColor(colour);
        g.FillRect(0, 0, piece->Width(), piece->Height());
    }
}

}
