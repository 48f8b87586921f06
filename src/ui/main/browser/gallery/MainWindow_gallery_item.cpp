#include "ui/main/MainWindow.h"

#include "framework/base/ProgramContext.h"
#include "framework/base/Saturate.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/image/SmoothScale.h"
#include "model/CellRecords.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/SidebarRows.h"
#include "store/Settings.h"
#include "ui/main/browser/BrowserLayout.h"
#include "ui/main/browser/ItemPictureParts.h"
#include "ui/main/browser/gallery/GalleryGeometry.h"
#include "ui/main/browser/gallery/GalleryItemTexts.h"
#include "util/TextFitting.h"

namespace movarn::ui {

namespace {

const fw::Color kStripeColour { 62, 62, 62 };
const fw::Color kOddRowColour { 55, 55, 55 };
const fw::Color kWhite { 255, 255, 255 };

}

GalleryItemTexts& gallery_item_texts()
{
    return fw::program_context().service<GalleryItemTexts>();
}

std::int32_t MainWindow::GetPicture_gallery_rating_offset() const
{
    return Variables::state().ShowRating ? 70 : 0;
}

void MainWindow::GetPicture_gallery(std::string_view kind, std::int32_t index, bool stripe, bool graphite)
{
    const auto& rows = Variables::state().MovieData;
    const std::int32_t holder = Variables::GetCorrectIndex();
    const auto& videos = rows.at(static_cast<std::size_t>(holder))->itemMovs;
    const auto& movie = videos.at(static_cast<std::size_t>(index));
    if (!movie)
        throw fw::NilObjectException("no video at " + std::to_string(index));
    GetPicture_gallery(kind, index, stripe, graphite, *movie, control_as<fw::Control>("MainCanvas").Width(),
        state.browser.ThumbnailSize, true);
}

void MainWindow::GetPicture_gallery(std::string_view kind, std::int32_t index, bool stripe, bool /*graphite*/,
    model::MovieObject& movie, std::int32_t canvas_width, std::int32_t thumbnail_size, bool show_played)
{
    const auto& model = Variables::state();
    const std::int32_t shown_row = Variables::GetCorrectIndex();
    movie.inline_edits.clear();

    const std::int32_t header = GetPicture_gallery_header_offset();
    const double box_height = thumbnail_size * screenRatio;
    const std::int32_t item_height = GetPicture_gallery_offset(thumbnail_size);
    fw::Picture picture;
    if (movie.drawPicture && gallery_picture_reusable(movie.drawPicture->Width(), canvas_width))
        picture = *movie.drawPicture;
    else
        picture = fw::NewPicture(gallery_picture_width(canvas_width), item_height, 32);
    fw::Graphics& g = picture.Graphics();

    g.SetForeColor(stripe ? kStripeColour : kOddRowColour);
    g.SetUseOldRenderer(true);
    g.FillRect(0, 0, picture.Width(), picture.Height());
    g.SetUseOldRenderer(false);

    if (!movie.pic && !kind.empty())
        LoadPreview(kind, index);
    const bool placeholder = !movie.pic;
    const fw::Picture thumbnail = placeholder ? GetPicture_blank_thumbnail(thumbnail_size, false) : *movie.pic;
    const BoxPlacement place = place_in_box(thumbnail_size, box_height, thumbnail.Width(), thumbnail.Height());
    const std::int32_t left = 12 + place.x_offset;
    const std::int32_t top = header + 9 + place.y_offset;
    g.SetUseOldRenderer(true);
    // A stretched picture repeats pixels, which suits artwork but not
    // photographs: a shrunk thumbnail is scaled smoothly first.
    if (place.width == thumbnail.Width() && place.height == thumbnail.Height())
        g.DrawPicture(thumbnail, left, top);
    else
        g.DrawPicture(fw::SmoothScaled(thumbnail, place.width, place.height), left, top);
    draw_thumbnail_shadow(g, left, top, place.width, place.height);
    g.SetUseOldRenderer(false);

    const auto& editing = state.editing;
    const bool name_edited = editing.InlineEditProperty && editing.InlineEditProperty->heading == 1
        && editing.InlineEditMovie.get() == &movie;

    if ((!model.ShowNames || placeholder || movie.is_protected) && place.width > 6 && place.height > 16) {
        const int size = Variables::settings().UseLargerText ? 13 : 11;
        g.SetTextSize(size);
        const std::string text = Variables::TruncateCenterOfStringWithinRect(
            movie.display_name, size, false, place.width - 8, place.height - 8);
        const fw::Picture& band = names_overlay(state.pictures);
        const int band_height = fw::saturating_cast<int>(g.StringHeight(text, place.width - 8)) + 4;
        const int band_top = top + place.height - band_height;
        if (!name_edited)
            g.DrawPicture(band, left, band_top, place.width, band_height, 0, 0, 1, 1);
        g.SetForeColor(kWhite);
        const double text_width = g.StringWidth(text);
        if (fw::saturating_cast<int>(text_width) <= place.width - 8) {
            if (!name_edited)
                g.DrawString(text, fw::saturating_cast<int>(left + place.width / 2.0 - text_width / 2), band_top + size + 1);
            movie.inline_edits.emplace_back(1, 2, size, g.Bold(), left, band_top, place.width - 8, band_height - 2,
                place.width - 8, 0);
        } else {
            if (!name_edited)
                g.DrawString(text, left + 4, band_top + size + 1, place.width - 8);
            movie.inline_edits.emplace_back(1, 1, size, g.Bold(), left + 4, band_top, place.width - 8,
                band_height - 2, place.width - 8, place.height - 8);
        }
    }

    if (model.ShowFormats) {
        const std::string name = GetFileTypeName(movie.type, true);
        if (!name.empty()) {
            const fw::Picture& tag = formats_overlay(state.pictures);
            g.SetTextSize(10);
            const int w = fw::saturating_cast<int>(g.StringWidth(name));
            int badge_x = place.x_offset + place.width - w - 10;
            int badge_y = place.y_offset;
            if (thumbnail.Width() * place.scale < w + 10 || thumbnail.Height() * place.scale < 18) {
                badge_x = thumbnail_size - w - 6;
                badge_y = -2;
            }
            const int y = header + badge_y + 12;
            g.DrawPicture(tag, badge_x + 15, y, 5, 13, 0, 0, 5, 13);
            g.DrawPicture(tag, badge_x + 20, y, w - 6, 13, 5, 0, 1, 13);
            g.DrawPicture(tag, badge_x + w + 14, y, 5, 13, tag.Width() - 5, 0, 5, 13);
            g.SetForeColor(kWhite);
            g.DrawString(name, badge_x + 17, header + badge_y + 22);
        }
    }

    GalleryItem item { g, movie, canvas_width, thumbnail_size, stripe, show_played, shown_row, header, box_height,
        item_height, left, top, left + place.width, top + place.height,
        fw::saturating_cast<std::int32_t>(thumbnail_size + 54 + thumbnail_size / 30.0) };
    gallery_item_texts().draw(item);

    movie.drawPicture = std::make_shared<fw::Picture>(picture);
    movie.last_gallery_blue = stripe;
}

}
