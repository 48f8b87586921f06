#include "ui/main/browser/gallery/MainWindowGallery.h"

#include "framework/base/Saturate.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/runtime/Thread.h"
#include "model/CellRecords.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/SidebarServices.h"
#include "ui/artwork/Artwork.h"
#include "ui/main/MainWindow.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/browser/BrowserLayout.h"
#include "ui/main/browser/BrowserPaintValues.h"
#include "ui/main/browser/gallery/GalleryGeometry.h"
#include "ui/main/sidebar/PreviewPanelServices.h"
#include "ui/toolkit/controls/NewScrollBar.h"

#include <algorithm>
#include <string>

namespace movarn::ui {

namespace {

const fw::Color kInactiveSelection { 160, 160, 160 };

bool selected(std::int32_t position)
{
    const auto& selection = Variables::state().SelectedMovies;
    return std::find(selection.begin(), selection.end(), position) != selection.end();
}

// The online badge, or the count of a duplicate's copies, on the thumbnail
// drawn at place within the box whose top left corner is (12, box_top).
void draw_badge(fw::Graphics& g, const model::MovieObject& movie, const BoxPlacement& place, int box_top,
    bool chrome_default, bool duplicates_row)
{
    const fw::Picture badge = chrome_default ? artwork::ChromeIcon() : artwork::OnlineIcon();
    const int right = 12 + place.x_offset + std::max(place.width, badge.Width() + 6);
    const int bottom = box_top + place.y_offset + std::max(place.height, badge.Height() + 4);
    if (!movie.url.empty()) {
        g.DrawPicture(badge, right - 3 - badge.Width(), bottom - 2 - badge.Height());
        return;
    }
    if (!duplicates_row)
        return;
    g.SetUseOldRenderer(false);
    g.SetTextSize(11);
    g.SetBold(true);
    const std::string text = std::to_string(movie.locations.size());
    const int text_width = fw::saturating_cast<int>(g.StringWidth(text));
    g.SetForeColor(fw::Color { 255, 0, 0 });
    g.FillRoundRect(right - 11 - text_width, bottom - 18, text_width + 8, 15, 15, 15);
    g.SetForeColor(fw::Color { 255, 255, 255 });
    g.DrawString(text, right - 7 - text_width, bottom - 7);
    g.SetBold(false);
    g.SetUseOldRenderer(true);
}

}

void MainWindowGallery::paint(fw::Graphics& g, BrowserPaintValues& values)
{
    MainWindow& window = m_window;
    const auto& model = Variables::state();
    const auto& canvas = window.control_as<fw::Control>("MainCanvas");
    const auto& vertical = window.control_as<NewScrollBar>("ScrollBar1");
    const auto& search = window.state.search.SearchNames;
    const auto& pictures = window.state.pictures;
    const auto& editing = window.state.editing;
    const std::int32_t width = canvas.Width();
    const std::int32_t size = window.state.browser.ThumbnailSize;
    const double box_height = size * screenRatio;
    const std::int32_t header = window.GetPicture_gallery_header_offset();
    const bool focused = window.state.activity.FocusOn == 1;

    g.SetUseOldRenderer(true);
    const bool active = window.WindowActivated() && focused;
    const fw::Color colour = active ? values.selection_colour : kInactiveSelection;
    window.update_gallery_selectors(colour);

    const std::int32_t row_height = window.GetPicture_gallery_offset(-1);
    const GalleryRows rows = visible_gallery_rows(
        vertical.Value(), vertical.Height(), row_height, static_cast<std::int32_t>(search.size()) - 1);
    values.first_painted = rows.first;
    values.last_painted = rows.last;
    bool stripe = rows.first % 2 == 0;
    const auto& shown = model.MovieData.at(static_cast<std::size_t>(model::sidebar().listIndex()));
    const bool duplicates_row = shown && shown == model.DuplicatesFolder;
    const model::MovieObject* previewed = preview_panel().active_movie();
    const std::int32_t insert = Variables::start_assets().DragInsertNum;
    const std::int32_t last = static_cast<std::int32_t>(search.size()) - 1;

    for (std::int32_t p = rows.first; p <= rows.last; ++p) {
        const std::int32_t index = search.at(static_cast<std::size_t>(p));
        const auto& movie = values.shown_videos->at(static_cast<std::size_t>(index));
        if (!movie)
            throw fw::NilObjectException("no video at " + std::to_string(index));
        const int y = p * row_height - values.vertical_scroll;

        if (!movie->drawPicture || movie->last_gallery_blue != stripe || movie->last_gallery_width != width) {
            window.GetPicture_gallery(values.holder.kind, index, stripe, false);
            movie->selectedPicture = nullptr;
            movie->disabledPicture = nullptr;
            values.rebuilt = true;
        }
        g.DrawPicture(*movie->drawPicture, 0, y);
        for (model::InlineEditRect& edit : movie->inline_edits) {
            edit.image_left = 0;
            edit.image_top = y;
        }

        if (!movie->url.empty() || movie.get() == previewed || duplicates_row) {
            const BoxPlacement place = movie->pic
                ? place_in_box(size, box_height, movie->pic->Width(), movie->pic->Height())
                : BoxPlacement { 0, 0, size, fw::saturating_cast<std::int32_t>(box_height), 1 };
            const int box_top = y + 9 + header;
            const int top = box_top + place.y_offset;
            if (focused && movie.get() == previewed && top >= 0 && top + place.height <= canvas.Height()) {
                preview_panel().setToZoomWithRect(
                    canvas.Left() + 12 + place.x_offset, canvas.Top() + top, place.width, place.height);
            }
            draw_badge(g, *movie, place, box_top, window.ChromeDefault(), duplicates_row);
        }

        if (selected(p + 1)) {
            const bool strip_shown = model.ShowNames || model.ShowRating;
            const int k = strip_shown ? 18 : 8;
            g.SetForeColor(colour);
            if (strip_shown) {
                auto& strip = active ? movie->selectedPicture : movie->disabledPicture;
                if (!strip)
                    window.GetPicture_gallery_selected(values.holder.kind, index, active);
                const bool name_edited = editing.InlineEditProperty && editing.InlineEditProperty->heading == 1
                    && editing.InlineEditMovie == movie;
                if (name_edited)
                    g.FillRect(10, y + 3, strip->Width(), strip->Height());
                else
                    g.DrawPicture(*strip, 10, y + 3);
                g.DrawPicture(pictures.gallery_selector_top_left_fill, 3, y + 3);
                g.DrawPicture(pictures.gallery_selector_top_right_fill, width - 10, y + 3);
            } else {
                g.DrawPicture(pictures.gallery_selector_top_left, 3, y + 3);
                g.DrawPicture(pictures.gallery_selector_top_right, width - 11, y + 3);
                g.FillRect(11, y + 3, width - 22, 2);
            }
            g.FillRect(3, y + 3 + k, 2, row_height - 11 - k);
            g.FillRect(width - 5, y + 3 + k, 2, row_height - 11 - k);
            g.DrawPicture(pictures.gallery_selector_bottom_left, 3, y + row_height - 11);
            g.DrawPicture(pictures.gallery_selector_bottom_right, width - 11, y + row_height - 11);
            g.FillRect(11, y + row_height - 5, width - 22, 2);
        }

        if (insert == p || (insert > -1 && insert == last + 1 && p == last)) {
            g.SetForeColor(fw::Color { 255, 255, 255 });
            g.FillRect(0, insert == p ? y : y + row_height - 2, width, 2);
        }

        movie->last_gallery_width = width;
        stripe = !stripe;
        fw::yield();
    }
    g.SetUseOldRenderer(false);
}

}
