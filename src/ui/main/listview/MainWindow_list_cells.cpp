#include "ui/main/MainWindow.h"

#include "core/TextWidthMeasure.h"
#include "framework/base/Exceptions.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/image/SmoothScale.h"
#include "framework/runtime/Thread.h"
#include "model/CellRecords.h"
#include "model/ListBoxHeading.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "store/Settings.h"
#include "ui/artwork/Artwork.h"
#include "ui/main/listview/ListCells.h"
#include "util/TextFitting.h"

#include <algorithm>
#include <string>

namespace movarn::ui {

namespace {

// A cell's text as worked out from the video, the full value it stands for,
// and whether it has been fitted in the middle already.
struct CellText {
    std::string shown;
    std::string full;
    bool middle_fitted { false };
};

// The list's columns whose values are edited in place.
bool editable_column(std::int32_t type)
{
    return type == 1 || type == 6 || type == 7 || type == 8 || type == 10 || type == 12;
}

std::int32_t measured(const std::string& text, std::int32_t size)
{
    return static_cast<std::int32_t>(core::text_width_measure().string_width(text, size, false) + 8);
}

// Replaces the video's field for the column, or adds it.
void keep_inline_field(model::MovieObject& movie, const model::InlineEditRect& field)
{
    for (model::InlineEditRect& existing : movie.inline_edits) {
        if (existing.heading == field.heading) {
            existing = field;
            return;
        }
    }
    movie.inline_edits.push_back(field);
}

void paint_rating(fw::Graphics& g, std::int32_t rating, bool selected, std::int32_t y)
{
    if (!selected) {
        for (std::int32_t i = 0; i < rating; ++i) {
            fw::yield();
            g.DrawPicture(artwork::OrangeStar(), list_star_x(i), y);
        }
        return;
    }
    for (std::int32_t i = 0; i < 5; ++i) {
        fw::yield();
        g.DrawPicture(i < rating ? artwork::WhiteStar() : artwork::WhiteDot(), list_star_x(i), y);
    }
}

// The video's thumbnail scaled into the name cell's 16-pixel square.
void paint_icon(fw::Graphics& g, const fw::Picture& thumbnail, std::int32_t row_height)
{
    const IconPlace place = list_icon_place(thumbnail.Width(), thumbnail.Height(), row_height);
    if (place.width <= 0)
        return;
    g.SetUseOldRenderer(true);
    g.DrawPicture(fw::SmoothScaled(thumbnail, place.width, place.height), place.x, place.y);
    g.SetUseOldRenderer(false);
}

// What the column shows of the video. The author, album, genre and
// location are fitted in the middle here when they are not empty; "Unknown"
// stands for a missing length, size, dimensions, location or format.
CellText list_cell_text(const MainWindow& window, const model::MovieDatabase& holder,
    const model::MovieObject& movie, const model::ListBoxHeading& heading)
{
    const bool with_time = heading.width > 120;
    const auto known = [](std::string text) { return text.empty() ? std::string("Unknown") : text; };
    const auto fitted = [](std::string text, std::string full) {
        const bool middle = !text.empty();
        return CellText { std::move(text), std::move(full), middle };
    };
    switch (heading.type) {
    case 1:
        return { movie.display_name, movie.display_name };
    case 2:
        return { movie.time > 0 ? window.GetTime(movie.time) : "Unknown", {} };
    case 4:
        return { movie.size > 0 ? window.GetSize(movie.size) : "Unknown", {} };
    case 5:
        return { std::to_string(movie.play_count), {} };
    case 6:
        return fitted(movie.author(), movie.author());
    case 7:
        return fitted(album_without_author(movie.author(), movie.album()), movie.album());
    case 8:
        return fitted(movie.genre(), movie.genre());
    case 10: {
        if (!holder.rendezvous)
            return { movie.keywordString(), {} };
        std::string tags;
        for (const std::string& tag : movie.keyword_load_value)
            tags += (tags.empty() ? "" : ", ") + tag;
        return { tags, {} };
    }
    case 11:
        return { Variables::GetDimensionString(movie.width, movie.height), {} };
    case 12:
        return { window.GetDateString(movie.date, with_time), {} };
    case 13: {
        const std::string* path = movie.locations.empty() ? nullptr : &movie.locations.front().path;
        const std::string location
            = list_location_text(movie.url, holder.rendezvous ? &holder.name : nullptr, movie.name, path);
        return location.empty() ? CellText { "Unknown", {} } : fitted(location, location);
    }
    case 14:
        return { window.GetDateString(movie.date_added, with_time), {} };
    case 15:
        return { movie.play_count != 0 ? window.GetDateString(movie.last_played_time, with_time) : "", {} };
    case 17:
        return { known(ui::MainWindow::GetFileTypeName(movie.type, true)), {} };
    default:
        return {};
    }
}

}

void MainWindow::GetPicture_list(std::int32_t row, std::int32_t position, std::int32_t column, std::int32_t variant,
    bool shade, bool /*graphite*/)
{
    const auto& rows = Variables::state().MovieData;
    model::MovieDatabase& holder = *rows.at(static_cast<std::size_t>(row));
    model::MovieObject& movie = *holder.itemMovs.at(static_cast<std::size_t>(position));
    const model::ListBoxHeading& heading = state.list_view.ListBoxHeadings.at(static_cast<std::size_t>(column));
    const std::shared_ptr<model::ListViewImage> cell
        = movie.list_view_images.at(static_cast<std::size_t>(heading.type - 1));
    if (!cell)
        throw fw::NilObjectException("no list cell record for column " + std::to_string(heading.type));

    cell->truncated = false;
    const ListCellMetrics metrics = list_cell_metrics(Variables::settings().UseLargerText);
    const std::int32_t s = metrics.text_size;
    const std::int32_t width = heading.width;
    const bool name_column = heading.type == 1;
    if (name_column && !movie.pic) {
        const bool trash = row == static_cast<std::int32_t>(rows.size()) - 1;
        LoadPreview(row == 0 ? "normal" : trash ? "trash" : "", position);
    }

    std::string text;
    std::int32_t text_width = 76;
    std::int32_t picture_width = 76;
    if (heading.type != 3) {
        CellText value = list_cell_text(*this, holder, movie, heading);
        if (value.middle_fitted) {
            value.shown = Variables::TruncateCenterOfString(value.shown, s, width - 10, false);
            cell->truncated = value.shown != value.full;
        }
        text_width = measured(value.shown, s);
        if (!value.middle_fitted) {
            const std::string full = value.shown;
            value.shown = name_column ? Variables::TruncateCenterOfString(value.shown, s, width - 32, false)
                                      : Variables::TruncateString(value.shown, width - 10, s, false);
            if (value.shown != full)
                cell->truncated = true;
        }
        picture_width = measured(value.shown, s);
        text = value.shown;
        if (editable_column(heading.type)) {
            model::InlineEditRect field(heading.type, 1, s, false, 0, 0, std::min(text_width - 8, width), s + 3,
                width, 0);
            if (name_column)
                field.left = 22;
            keep_inline_field(movie, field);
        }
    }
    picture_width = std::min(picture_width, heading.max_width);
    if (name_column)
        picture_width += 22;

    const std::int32_t row_height = state.browser.RowHeight;
    auto picture = std::make_shared<fw::Picture>(fw::NewPicture(std::max(1, picture_width), row_height, 32));
    cell->width = text_width;
    fw::Graphics& g = picture->Graphics();
    if (variant == 0)
        g.SetForeColor(GetListColor());
    else if (variant == 1)
        g.SetForeColor(fw::grey(160));
    else
        g.SetForeColor(shade ? fw::grey(62) : fw::grey(55));
    g.FillRect(0, 0, g.Width(), g.Height());
    g.SetForeColor(fw::grey(255));
    g.SetTextSize(s);
    g.SetBold(false);
    if (heading.type == 3) {
        paint_rating(g, movie.rating, variant != 2, 1 + metrics.offset);
    } else {
        const std::int32_t x = list_text_x(name_column, heading.alignment, picture->Width(), g.StringWidth(text));
        g.DrawString(text, x, 14 + metrics.offset);
    }
    if (name_column && movie.pic)
        paint_icon(g, *movie.pic, row_height);

    if (variant == 0)
        cell->selectedPicture = picture;
    else if (variant == 1)
        cell->disabledPicture = picture;
    else
        cell->drawPicture = picture;
}

void MainWindow::ClearListViewImages(std::int32_t row, std::int32_t position)
{
    model::MovieObject& movie = *Variables::state().MovieData.at(static_cast<std::size_t>(row))
                                     ->itemMovs.at(static_cast<std::size_t>(position));
    for (auto cell = movie.list_view_images.rbegin(); cell != movie.list_view_images.rend(); ++cell)
        cell->reset();
}

void MainWindow::ClearListViewImage(std::int32_t row, std::int32_t position, std::int32_t column_type)
{
    model::MovieObject& movie = *Variables::state().MovieData.at(static_cast<std::size_t>(row))
                                     ->itemMovs.at(static_cast<std::size_t>(position));
    movie.list_view_images.at(static_cast<std::size_t>(column_type - 1)).reset();
}

}
