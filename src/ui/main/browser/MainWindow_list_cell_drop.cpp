#include "ui/main/MainWindow.h"

#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"

namespace movarn::ui {

void MainWindow::ClearListViewImage(std::int32_t row, std::int32_t movie, std::int32_t column_type)
{
    const auto& rows = Variables::state().MovieData;
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size())
        return;
    const auto& videos = rows[static_cast<std::size_t>(row)]->itemMovs;
    if (movie < 0 || static_cast<std::size_t>(movie) >= videos.size())
        return;
    auto& cells = videos[static_cast<std::size_t>(movie)]->list_view_images;
    if (column_type >= 1 && static_cast<std::size_t>(column_type) <= cells.size())
        cells[static_cast<std::size_t>(column_type - 1)] = nullptr;
}

}
