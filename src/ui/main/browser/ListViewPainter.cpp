#include "ui/main/browser/ListViewPainter.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/runtime/Thread.h"
#include "model/CellRecords.h"
#include "model/ListBoxHeading.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/SidebarServices.h"
#include "ui/main/MainWindow.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/browser/BrowserPaintValues.h"
#include "ui/main/browser/ListRows.h"
#include "ui/main/sidebar/PreviewPanelServices.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "util/HelperState.h"

#include <string>

namespace movarn::ui {

namespace {

// The sidebar's selected row is the Duplicates row.
bool duplicates_shown()
{
    const auto& model = Variables::state();
    const std::int32_t selected = model::sidebar().listIndex();
    return model.DuplicatesFolder && selected >= 0 && static_cast<std::size_t>(selected) < model.MovieData.size()
        && model.MovieData[static_cast<std::size_t>(selected)] == model.DuplicatesFolder;
}

}

ListViewPainter::ListViewPainter(MainWindow& window)
    : m_window(window)
{
}

void ListViewPainter::paint(fw::Graphics& g, BrowserPaintValues& values)
{
    MainWindow& window = m_window;
    const auto& canvas = window.control_as<fw::Control>("MainCanvas");
    const std::int32_t row_height = window.state.browser.RowHeight;
    const std::vector<std::int32_t>& names = window.state.search.SearchNames;
    const auto& videos = *values.shown_videos;
    const bool browser_focus = window.state.activity.FocusOn == 1;
    m_focused = window.WindowActivated() && browser_focus;
    m_duplicates = duplicates_shown();
    m_canvas_width = canvas.Width();
    const SelectedRowColours colours = selected_row_colours(values.selection_colour, m_focused);
    const model::MovieObject* previewed = browser_focus ? preview_panel().active_movie() : nullptr;
    const auto& editing = window.state.editing;
    const auto column_count = static_cast<std::int32_t>(window.state.list_view.ListBoxHeadings.size());

    const ListRowSpan span = list_rows(values.vertical_scroll,
        window.control_as<NewScrollBar>("ScrollBar1").Height(), row_height, static_cast<std::int32_t>(names.size()));
    values.first_painted = span.first;
    values.last_painted = span.last;
    bool shade = span.first % 2 == 0;
    for (std::int32_t position = span.first; position <= span.last; ++position) {
        fw::yield();
        Row row;
        row.top = position * row_height - values.vertical_scroll;
        row.selected = window.MovieSelected(position + 1);
        row.shade = shade;
        if (row.selected) {
            g.SetForeColor(colours.backdrop);
            g.FillRect(0, row.top, canvas.Width(), row_height);
        }
        row.number = names.at(static_cast<std::size_t>(position));
        const std::shared_ptr<model::MovieObject>& movie = videos.at(static_cast<std::size_t>(row.number));
        row.movie = movie.get();

        if (previewed && previewed == movie.get() && row.top >= 0 && row.top + row_height <= canvas.Height())
            preview_panel().setToZoomWithRect(canvas.Left() + 10, canvas.Top() + row.top, 16, 16);

        // The edited video's row places the fields of every column, also
        // those outside the canvas.
        const bool edited_row = editing.InlineEditMovie && editing.InlineEditMovie == movie;
        std::int32_t x = edited_row ? -values.horizontal_scroll : values.columns.left;
        const std::int32_t first = edited_row ? 0 : values.columns.first;
        const std::int32_t last = edited_row ? column_count - 1 : values.columns.last;
        for (std::int32_t column = first; column <= last; ++column) {
            fw::yield();
            const model::ListBoxHeading& heading = window.state.list_view.ListBoxHeadings.at(static_cast<std::size_t>(column));
            if (!heading.visible)
                continue;
            paint_cell(g, values, row, column, x, colours);
            x += heading.width;
        }
        shade = !shade;
    }

    const auto& assets = Variables::start_assets();
    g.SetForeColor(fw::grey(255));
    for (const std::int32_t y : list_drop_bars(assets.DragInsertNum, static_cast<std::int32_t>(names.size()),
             row_height, values.vertical_scroll))
        g.FillRect(0, y, canvas.Width(), 1);
}

void ListViewPainter::paint_cell(fw::Graphics& g, BrowserPaintValues& values, const Row& row, std::int32_t column,
    std::int32_t x, const SelectedRowColours& colours)
{
    MainWindow& window = m_window;
    const model::ListBoxHeading& heading = window.state.list_view.ListBoxHeadings.at(static_cast<std::size_t>(column));
    model::MovieObject& movie = *row.movie;
    const std::int32_t row_height = window.state.browser.RowHeight;
    std::shared_ptr<model::ListViewImage>& slot = movie.list_view_images.at(static_cast<std::size_t>(heading.type - 1));
    if (!slot)
        slot = std::make_shared<model::ListViewImage>();
    const std::shared_ptr<model::ListViewImage> cell = slot;

    const bool graphite = Variables::helpers().AppleGraphite;
    const auto build = [&](std::int32_t variant) {
        window.GetPicture_list(values.holder.row, row.number, column, variant, row.shade, graphite);
        values.rebuilt = true;
    };
    std::shared_ptr<fw::Picture> picture;
    if (row.selected && m_focused) {
        if (!cell->selectedPicture)
            build(0);
        picture = cell->selectedPicture;
    } else if (row.selected) {
        if (!cell->disabledPicture)
            build(1);
        picture = cell->disabledPicture;
    } else {
        if (!cell->drawPicture || cell->last_blue != row.shade) {
            build(2);
            cell->last_blue = row.shade;
        }
        picture = cell->drawPicture;
    }
    const std::int32_t picture_width = picture->Width();
    const std::int32_t px = list_cell_picture_x(heading, x, picture_width);

    const auto& editing = window.state.editing;
    const bool edited = editing.InlineEditProperty && editing.InlineEditProperty->heading == heading.type
        && editing.InlineEditMovie.get() == &movie;
    if (!edited)
        g.DrawPicture(*picture, px, row.top);
    else if (heading.type == 1)   // the small thumbnail stays beside the editor
        g.DrawPicture(*picture, x, row.top, 22, picture->Height(), 0, 0, 22, picture->Height());

    if (row.selected) {
        const CellFill fill = list_cell_fill(heading, x, picture_width);
        g.SetForeColor(colours.fill);
        g.FillRect(fill.first.x, row.top, fill.first.width, row_height);
        if (heading.align_center())
            g.FillRect(fill.second.x, row.top, fill.second.width, row_height);
        g.SetForeColor(colours.edge);
        g.DrawLine(x + heading.width - 1, row.top, x + heading.width - 1, row.top + row_height - 1);
        g.SetForeColor(colours.bottom);
        g.DrawLine(0, row.top + row_height - 1, m_canvas_width, row.top + row_height - 1);
    }

    if (heading.type == 1 && m_duplicates)
        draw_count_badge(g, movie, x, heading.width, row.top);

    for (model::InlineEditRect& field : movie.inline_edits) {
        if (field.heading != heading.type)
            continue;
        const InlineFieldPlace place = list_inline_field(heading, x, row.top, picture_width);
        field.image_left = place.left;
        field.image_top = place.top;
        field.max_width = place.max_width;
        break;
    }
}

void ListViewPainter::draw_count_badge(fw::Graphics& g, const model::MovieObject& movie, std::int32_t x,
    std::int32_t width, std::int32_t top)
{
    g.SetUseOldRenderer(false);
    g.SetTextSize(9);
    g.SetBold(true);
    g.SetForeColor(fw::RGB(255, 0, 0));
    const std::string count = std::to_string(movie.locations.size());
    const auto text_width = static_cast<std::int32_t>(g.StringWidth(count));
    const CountBadge badge = duplicates_badge(x, width, top, m_window.state.browser.RowHeight, text_width);
    g.FillRoundRect(badge.box_x, badge.box_y, badge.box_width, badge.box_height, 11, 11);
    g.SetForeColor(fw::grey(255));
    g.DrawString(count, badge.text_x, badge.text_y);
    g.SetBold(false);
    g.SetUseOldRenderer(true);
}

}
