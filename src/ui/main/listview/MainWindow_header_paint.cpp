#include "ui/main/MainWindow.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/runtime/Thread.h"
#include "model/ListBoxHeading.h"
#include "model/ModelState.h"
#include "ui/artwork/Artwork.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/listview/HeaderColumns.h"
#include "ui/toolkit/controls/NewScrollBar.h"

#include <optional>

namespace movarn::ui {

namespace {

// Artwork pieces are drawn stretched from their whole picture.
void draw_stretched(fw::Graphics& g, const fw::Picture& piece, int x, int y, int width, int height)
{
    g.DrawPicture(piece, x, y, width, height, 0, 0, piece.Width(), piece.Height());
}

}

void MainWindow::UpdateHeaderCanvas2(fw::Graphics& g, bool wholeHeader)
{
    const auto& header = control_as<fw::Control>("HeaderCanvas");
    const int width = header.Width();
    const int height = header.Height();
    const auto& model = Variables::state();
    const auto& assets = Variables::start_assets();
    const bool active = WindowActivated();
    const fw::Color edge_colour = BackRect_TopLeftColor();

    g.SetUseOldRenderer(true);
    g.SetTextSize(11);
    draw_stretched(g, artwork::DarkHeading(), 0, 0, width, height);

    const auto& headings = state.list_view.ListBoxHeadings;
    int x = wholeHeader ? 0 : -control_as<NewScrollBar>("ScrollBar4").Value();
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const model::ListBoxHeading& column = headings[i];
        const auto number = static_cast<std::int32_t>(i) + 1;
        if (column.visible) {
            const int w = column.width;
            if (!wholeHeader && (x + w < 0 || x > width)) {
                if (x + w > width)
                    break;
                x += w;
            } else {
                const bool sorted = column.sort_type == model.SortType;
                const bool pressed = !wholeHeader && state.list_view.HeaderPushed
                    && state.list_view.HeaderDown == number;
                // No piece on the sorted column of an inactive window: the
                // strip shows through.
                std::optional<fw::Picture> piece;
                fw::Picture patch_background = artwork::DarkHeading();
                if (sorted && active) {
                    piece = pressed ? artwork::DarkSelectedPushedHeading() : artwork::DarkSelectedHeading();
                    patch_background = *piece;
                } else if (!sorted) {
                    piece = pressed ? artwork::DarkPushedHeading() : artwork::DarkHeading();
                    if (pressed && active)
                        patch_background = *piece;
                }
                if (piece)
                    draw_stretched(g, *piece, x + 1, 0, w - 1, height);

                const HeaderColumnPlace place = header_column_place(x, w, column.alignment, sorted, column.type == 1,
                    g.StringWidth(column.name), width, wholeHeader);
                g.SetForeColor(fw::grey(255));
                g.SetUseOldRenderer(false);
                g.DrawString(column.name, place.title_x, 13);
                g.SetUseOldRenderer(true);

                if (place.margin > 0) {
                    fw::Picture patch = fw::NewPicture(place.margin, height, 32);
                    draw_stretched(patch.Graphics(), patch_background, 0, 0, place.margin, height);
                    if (sorted) {
                        if (model.SortReversed)
                            patch.Graphics().DrawPicture(artwork::WhiteSortArrowReversed(), 4, 6);
                        else
                            patch.Graphics().DrawPicture(artwork::WhiteSortArrow(), 4, 5);
                    }
                    g.DrawPicture(patch, place.patch_left, 0);
                }
                g.SetForeColor(fw::grey(50));
                x += w;
                g.DrawLine(x, 0, x, height);
            }
        }
        if (assets.DragHeadingOpen && assets.DragOffsetY == number) {
            // The dragged column's slot stays empty while the drag window
            // carries its heading.
            x -= column.width;
            g.SetForeColor(fw::grey(50));
            g.FillRect(x + 1, 0, column.width - 1, g.Height());
            g.SetForeColor(edge_colour);
            g.DrawLine(x, 0, x + column.width, 0);
            x += column.width;
        }
        fw::yield();
    }

    draw_stretched(g, artwork::DarkHeading(), x + 1, 0, width, height);
    g.SetForeColor(edge_colour);
    g.DrawLine(0, 0, 0, g.Height());
}

}
