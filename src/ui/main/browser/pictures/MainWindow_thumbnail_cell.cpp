#include "ui/main/MainWindow.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/image/SmoothScale.h"
#include "model/CellRecords.h"
#include "model/ModelState.h"
#include "model/MovieObject.h"
#include "store/Settings.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/browser/BrowserPaint.h"
#include "ui/main/browser/pictures/HolderVideo.h"
#include "ui/main/browser/ItemPictureParts.h"
#include "ui/main/browser/pictures/ThumbnailBadges.h"
#include "ui/main/browser/pictures/ThumbnailCellGeometry.h"
#include "ui/main/browser/BrowserLayout.h"
#include "util/TextFitting.h"

#include <algorithm>

namespace movarn::ui {

namespace {

// The text of the format and size badge; empty for none.
std::string format_badge_text(const model::MovieObject& movie)
{
    const auto& model = Variables::state();
    const bool sizes = model.ShowDimensions && movie.width > 0 && movie.height > 0;
    if (sizes && model.ShowFormats)
        return Variables::GetDimensionString(movie.width, movie.height) + " ("
            + MainWindow::GetFileTypeName(movie.type, false) + ")";
    if (model.ShowFormats)
        return MainWindow::GetFileTypeName(movie.type, true);
    if (sizes)
        return Variables::GetDimensionString(movie.width, movie.height);
    return {};
}

}

void MainWindow::GetPicture_thumbnail(const std::string& kind, std::int32_t index)
{
    fw::Picture cell = GetPicture_thumbnail(kind, index, state.browser.ThumbnailSize);
    holder_video(index)->drawPicture = std::make_shared<fw::Picture>(cell);
}

fw::Picture MainWindow::GetPicture_thumbnail(const std::string& kind, std::int32_t index, std::int32_t width)
{
    const std::shared_ptr<model::MovieObject> movie = holder_video(index);
    if (!movie->pic)
        LoadPreview(kind, index);
    const auto& model = Variables::state();
    auto& pictures = state.pictures;
    const std::int32_t size = width;

    fw::Picture cell = fw::NewPicture(size + 6, std::max(1, cell_picture_height(size, GetPicture_thumbnail_offset())));
    fw::Graphics& g = cell.Graphics();
    g.SetUseOldRenderer(true);
    g.SetForeColor(BackgroundColor);
    g.FillRect(0, 0, cell.Width(), cell.Height());

    const bool placeholder = !movie->pic || !*movie->pic;
    const fw::Picture source = placeholder ? GetPicture_blank_thumbnail(size, false) : *movie->pic;
    const CellImage image = cell_image(size, source.Width(), source.Height());
    if (image.scale == 1)
        g.DrawPicture(source, image.x, image.y);
    else
        g.DrawPicture(fw::SmoothScaled(source, image.width, image.height), image.x, image.y);
    draw_thumbnail_shadow(g, image.x, image.y, image.width, image.height);
    g.SetUseOldRenderer(false);

    movie->inline_edits.clear();
    if ((model.ShowNames || placeholder || movie->is_protected) && image.width > 8 && image.height > 16) {
        const int text_size = Variables::settings().UseLargerText ? 13 : 11;
        g.SetTextSize(text_size);
        g.SetBold(false);
        const int room = image.width - 8;
        const std::string text = Variables::TruncateCenterOfStringWithinRect(
            movie->display_name, text_size, false, room, image.height - 8);
        const int text_height = static_cast<int>(g.StringHeight(text, room));
        const int band = image.y + image.height - text_height - 4;
        const auto& editing = state.editing;
        const bool edited = editing.InlineEditProperty && editing.InlineEditProperty->heading == 1
            && editing.InlineEditMovie == movie;
        if (!edited)
            g.DrawPicture(names_overlay(pictures), image.x, band, image.width, text_height + 4, 0, 0, 1, 1);
        g.SetForeColor(fw::grey(255));
        const int text_width = static_cast<int>(g.StringWidth(text));
        if (text_width > room) {
            if (!edited)
                g.DrawString(text, image.x + 4, band + text_size + 1, room);
            movie->inline_edits.emplace_back(1, 1, text_size, g.Bold(), image.x + 4, band, room, text_height + 2,
                room, image.height - 8);
        } else {
            if (!edited)
                g.DrawString(text, static_cast<int>(image.x + image.width / 2.0 - g.StringWidth(text) / 2),
                    band + text_size + 1);
            movie->inline_edits.emplace_back(1, 2, text_size, g.Bold(),
                static_cast<int>((image.x + 4) + room / 2.0 - (text_width + 1) / 2.0), band, text_width + 1,
                text_height + 2, room, 0);
        }
    }

    // The badges' texts are measured first: a long length pushes the format
    // badge onto a line of its own.
    g.SetTextSize(10);
    const std::string length = model.ShowLengths && movie->time > 0 ? GetTime(movie->time) : std::string();
    const int length_width = static_cast<int>(g.StringWidth(length));
    const BadgeOrigin length_origin
        = length_badge_origin(image, badge_outside(image, source.Width(), source.Height(), length_width));
    const std::string format = format_badge_text(*movie);
    if (!format.empty()) {
        const int text_width = static_cast<int>(g.StringWidth(format));
        const bool outside = badge_outside(image, source.Width(), source.Height(), text_width);
        BadgeOrigin origin = format_badge_origin(size, image, outside, text_width);
        if (!length.empty())
            origin = format_badge_clear_of_length(origin, text_width, length_origin, length_width);
        draw_badge(g, formats_overlay(pictures), origin, text_width);
        g.SetForeColor(fw::grey(255));
        g.DrawString(format, origin.x + 5, origin.y + 13);
    }
    if (!length.empty()) {
        draw_badge(g, lengths_overlay(pictures), length_origin, length_width);
        g.SetForeColor(fw::Color {});
        g.DrawString(length, length_origin.x + 5, length_origin.y + 13);
    }

    g.SetTextSize(11);
    g.SetUseOldRenderer(true);
    if (model.ShowRating) {
        // A rating out of range from a damaged library shows as the nearest.
        const int rating = std::clamp(movie->rating, 0, 5);
        g.DrawPicture(Variables::start_assets().RatingOrangeOnly[static_cast<std::size_t>(rating)],
            rating_left(size, rating), cell.Height() - 20);
    }
    return cell;
}

}
