#include "ui/main/listview/ListCellRefit.h"

#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"

namespace movarn::ui {

namespace {

constexpr int kNameColumn = 1;
constexpr int kTimeShownAbove = 120;

bool shows_time_when_wide(int column_type)
{
    // Date, Date Added and Last Played.
    return column_type == 12 || column_type == 14 || column_type == 15;
}

}

bool list_cell_needs_refit(const model::ListViewImage& cell, int column_type, int old_width, int new_width)
{
    if (shows_time_when_wide(column_type) && (old_width > kTimeShownAbove) != (new_width > kTimeShownAbove))
        return true;
    if (cell.truncated)
        return true;
    // cell.width is the text's width plus 8; the text has the column less 32
    // (the name, beside its icon) or less 10.
    const int room = column_type == kNameColumn ? new_width - 24 : new_width - 2;
    return cell.width > room;
}

void drop_refitted_list_cells(int column_type, int old_width, int new_width)
{
    if (column_type < 1 || static_cast<std::size_t>(column_type) > model::MovieObject::kListViewImageCount)
        return;
    const auto slot = static_cast<std::size_t>(column_type - 1);
    const auto& rows = Variables::state().MovieData;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (!row || !(r == 0 || r + 1 == rows.size() || row->rendezvous))
            continue;
        for (const auto& video : row->itemMovs) {
            if (!video || video->list_view_images.size() <= slot)
                continue;
            auto& cell = video->list_view_images[slot];
            if (cell && list_cell_needs_refit(*cell, column_type, old_width, new_width))
                cell.reset();
        }
    }
}

}
