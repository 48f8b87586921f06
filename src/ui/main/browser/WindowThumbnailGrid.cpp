#include "ui/main/browser/WindowThumbnailGrid.h"

#include "framework/base/Exceptions.h"
#include "framework/gui/Control.h"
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
#include "ui/main/browser/BrowserPaintValues.h"
#include "ui/main/browser/ThumbnailGridGeometry.h"
#include "ui/main/browser/pictures/ThumbnailCellGeometry.h"
#include "ui/main/sidebar/PreviewPanelServices.h"
#include "ui/toolkit/controls/NewScrollBar.h"

#include <cmath>
#include <string>

namespace movarn::ui {

namespace {

constexpr fw::Color kInactiveFrame { 160, 160, 160 };
constexpr fw::Color kSelectionBoxColour { 200, 200, 200 };
constexpr fw::Color kCountBadgeColour { 255, 0, 0 };

// Where one visible cell is drawn on the canvas.
struct CellOnCanvas {
    std::int32_t left { 0 };   // the thumbnail area's left edge (rounded)
    double top { 0 };
};

// The rectangle the thumbnail takes inside its cell on the canvas.
struct ImageOnCanvas {
    std::int32_t left { 0 };
    double top { 0 };
    std::int32_t width { 0 };
    std::int32_t height { 0 };
};

ImageOnCanvas image_on_canvas(const model::MovieObject& movie, const GridMetrics& grid, const CellOnCanvas& cell)
{
    const bool has_picture = movie.pic && *movie.pic;
    const CellImage image = has_picture
        ? cell_image(grid.size, movie.pic->Width(), movie.pic->Height())
        : cell_image(grid.size, grid.size, static_cast<std::int32_t>(grid.thumbnail_height));
    return { cell.left - 3 + image.x, cell.top + image.y, image.width, image.height };
}

void draw_online_badge(fw::Graphics& g, bool chrome, ImageOnCanvas image)
{
    const fw::Picture icon = chrome ? artwork::ChromeIcon() : artwork::OnlineIcon();
    image.width = std::max(image.width, icon.Width() + 6);
    image.height = std::max(image.height, icon.Height() + 4);
    g.DrawPicture(icon, image.left + image.width - 3 - icon.Width(),
        static_cast<int>(image.top + image.height - 2 - icon.Height()));
}

// The red badge with the number of places a duplicate lies in.
void draw_count_badge(fw::Graphics& g, const model::MovieObject& movie, const ImageOnCanvas& image)
{
    g.SetUseOldRenderer(false);
    g.SetTextSize(11);
    g.SetBold(true);
    const std::string count = std::to_string(movie.locations.size());
    const int text_width = static_cast<int>(g.StringWidth(count));
    g.SetForeColor(kCountBadgeColour);
    g.FillRoundRect(image.left + image.width - 3 - (text_width + 8), static_cast<int>(image.top + image.height - 18),
        text_width + 8, 15, 15, 15);
    g.SetForeColor(fw::grey(255));
    g.DrawString(count, image.left + image.width - 3 - text_width - 4, static_cast<int>(image.top + image.height - 7));
    g.SetBold(false);
    g.SetUseOldRenderer(true);
}

// The frame around a selected cell: the thumbnail area grown by 5 pixels,
// closed at the bottom by the rating strip when ratings show.
void draw_selection_frame(fw::Graphics& g, MainWindow& window, const BrowserPaintValues& values,
    model::MovieObject& movie, std::int32_t index, const CellOnCanvas& cell, bool active, fw::Color frame)
{
    const auto& pictures = window.state.pictures;
    const std::int32_t size = window.state.browser.ThumbnailSize;
    const std::int32_t rounded = values.thumbnail_height_rounded;
    const int x = cell.left;
    const double y = cell.top;
    std::int32_t side = rounded - 6;
    if (Variables::state().ShowRating) {
        auto& strip = active ? movie.selectedPicture : movie.disabledPicture;
        if (!strip)
            window.GetPicture_thumbnail_selected(values.holder.kind, index, active);
        if (strip)
            g.DrawPicture(*strip, x - 5, static_cast<int>(std::floor(y) + rounded + 3));
        g.SetForeColor(frame);
        side = rounded;
    } else {
        g.SetForeColor(frame);
        g.DrawPicture(pictures.gallery_selector_bottom_left, x - 5, static_cast<int>(y + rounded - 3));
        g.DrawPicture(pictures.gallery_selector_bottom_right, x + size - 3, static_cast<int>(y + rounded - 3));
        g.FillRect(x + 3, static_cast<int>(y + rounded + 3), size - 6, 2);
    }
    g.DrawPicture(pictures.gallery_selector_top_left, x - 5, static_cast<int>(y - 5));
    g.DrawPicture(pictures.gallery_selector_top_right, x + size - 3, static_cast<int>(y - 5));
    g.FillRect(x + 3, static_cast<int>(y - 5), size - 6, 2);
    g.FillRect(x - 5, static_cast<int>(y + 3), 2, side);
    g.FillRect(x + size + 3, static_cast<int>(y + 3), 2, side);
}

// The drag-select box's translucent light grey fill, made once.
const fw::Picture& selection_overlay(BrowserPicturesState& pictures)
{
    if (!pictures.SelectionOverlay) {
        fw::Picture overlay = fw::NewPicture(1, 1);
        overlay.Graphics().SetUseOldRenderer(true);
        overlay.Graphics().SetForeColor(kSelectionBoxColour);
        overlay.Graphics().FillRect(0, 0, 1, 1);
        overlay.Mask().Graphics().SetUseOldRenderer(true);
        overlay.Mask().Graphics().SetForeColor(fw::grey(160));
        overlay.Mask().Graphics().FillRect(0, 0, 1, 1);
        pictures.SelectionOverlay = overlay;
    }
    return pictures.SelectionOverlay;
}

void draw_selection_box(fw::Graphics& g, BrowserPicturesState& pictures, const SelectionBoxRect& box)
{
    g.DrawPicture(selection_overlay(pictures), box.left, box.top, box.right - box.left, box.bottom - box.top, 0, 0,
        1, 1);
    g.SetForeColor(kSelectionBoxColour);
    g.DrawLine(box.left, box.top, box.right, box.top);
    g.DrawLine(box.left, box.bottom, box.right, box.bottom);
    g.DrawLine(box.left, box.top, box.left, box.bottom);
    g.DrawLine(box.right, box.top, box.right, box.bottom);
}

}

void WindowThumbnailGrid::paint(fw::Graphics& g, BrowserPaintValues& values)
{
    MainWindow& window = m_window;
    auto& model = Variables::state();
    const auto& layout = window.state.browser;
    auto& selection = window.state.selection;
    const std::vector<std::int32_t>& shown = window.state.search.SearchNames;
    const auto count = static_cast<std::int32_t>(shown.size());
    const auto& canvas = window.control_as<fw::Control>("MainCanvas");
    const auto& vertical = window.control_as<NewScrollBar>("ScrollBar1");
    const std::int32_t scroll = values.vertical_scroll;

    const bool focused = window.state.activity.FocusOn == 1;
    const bool active = window.WindowActivated() && focused;
    const fw::Color frame = active ? values.selection_colour : kInactiveFrame;
    window.update_gallery_selectors(frame);
    g.SetUseOldRenderer(true);

    const GridMetrics grid
        = grid_metrics(layout.MainCanvas_content_width, layout.ThumbnailSize, layout.NumMoviesX, values.rating_offset);
    const PositionRange range = visible_positions(grid, scroll, vertical.Height(), count);
    values.first_painted = range.first;
    values.last_painted = range.last;

    DragSelection dragged;
    SelectionBoxRect box;
    if (selection.SelectionBox) {
        box = selection_box(selection.StartDragX, selection.StartDragY, values.mouse.x - canvas.Left(),
            values.mouse.y - canvas.Top() + scroll);
        dragged = drag_select(grid, box, count, model.SelectedMovies, selection.SelectedBoxMovies);
        model.SelectedMovies = dragged.selected;
    }

    const std::int32_t sidebar_row = model::sidebar().listIndex();
    const bool duplicates_shown = model.DuplicatesFolder && sidebar_row >= 0
        && static_cast<std::size_t>(sidebar_row) < model.MovieData.size()
        && model.MovieData[static_cast<std::size_t>(sidebar_row)] == model.DuplicatesFolder;
    const auto marker = drop_marker(grid, Variables::start_assets().DragInsertNum, count, scroll);
    const auto& videos = *values.shown_videos;
    const model::MovieObject* previewed = preview_panel().active_movie();

    for (std::int32_t p = range.first; p <= range.last; ++p) {
        const std::int32_t index = shown[static_cast<std::size_t>(p)];
        if (index < 0 || static_cast<std::size_t>(index) >= videos.size() || !videos[static_cast<std::size_t>(index)])
            throw fw::OutOfBoundsException("no shown video " + std::to_string(index));
        model::MovieObject& movie = *videos[static_cast<std::size_t>(index)];
        const CellOrigin origin = cell_origin(grid, p);
        const CellOnCanvas cell { static_cast<std::int32_t>(std::round(origin.x)), origin.y - scroll };

        if (!movie.drawPicture) {
            window.GetPicture_thumbnail(values.holder.kind, index);
            values.rebuilt = true;
        }
        const fw::Picture& picture = *movie.drawPicture;
        g.DrawPicture(picture, cell.left - 3, static_cast<int>(cell.top));
        for (model::InlineEditRect& edit : movie.inline_edits) {
            fw::yield();
            edit.image_left = cell.left - 3;
            edit.image_top = static_cast<int>(cell.top);
        }

        if (!movie.url.empty() || &movie == previewed || duplicates_shown) {
            const ImageOnCanvas image = image_on_canvas(movie, grid, cell);
            // The preview panel zooms from the thumbnail while the browser
            // or the player has the focus and it lies wholly on the canvas.
            if (&movie == previewed && focused && image.top >= 0 && image.top + image.height <= canvas.Height()
                && image.left >= 0 && image.left + image.width <= canvas.Width()) {
                preview_panel().setToZoomWithRect(canvas.Left() + image.left,
                    static_cast<int>(canvas.Top() + image.top), image.width, image.height);
            }
            if (!movie.url.empty())
                draw_online_badge(g, window.state.activity.ChromeDefault, image);
            else if (duplicates_shown)
                draw_count_badge(g, movie, image);
        }

        if (window.MovieSelected(p + 1))
            draw_selection_frame(g, window, values, movie, index, cell, active, frame);

        if (marker && marker->position == p) {
            g.SetForeColor(marker->colour);
            g.FillRect(marker->x, marker->y, 2, picture.Height());
        }
        fw::yield();
    }

    if (selection.SelectionBox) {
        if (dragged.changed)
            window.UpdateMoviesInfo();
        draw_selection_box(g, window.state.pictures,
            clipped_selection_box(box, scroll, vertical.Height(),
                window.control_as<fw::Control>("ScrollBar4").Width(), canvas.Width()));
    }
}

}
