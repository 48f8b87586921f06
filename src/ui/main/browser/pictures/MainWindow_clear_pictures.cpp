#include "ui/main/MainWindow.h"

#include "framework/runtime/Thread.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/SidebarRows.h"
#include "store/SidebarServices.h"
#include "ui/main/browser/CachedPictureRelease.h"

namespace movarn::ui {

namespace {

// Drops the pictures the view type paints from of the row's videos, last
// video first.
void drop_row_pictures(model::MovieDatabase& row, bool list_view)
{
    for (auto it = row.itemMovs.rbegin(); it != row.itemMovs.rend(); ++it) {
        if (*it)
            drop_item_pictures(**it, list_view);
        fw::yield();
    }
}

}

void MainWindow::ClearDrawPictures()
{
    const auto& model = Variables::state();
    const bool list_view = model.ViewType == 1;
    const auto& rows = model.MovieData;
    if (rows.empty())
        return;
    drop_row_pictures(*rows.front(), list_view);
    if (rows.size() > 1)
        drop_row_pictures(*rows.back(), list_view);
    if (!list_view)
        state.pictures.BlankThumbnailPic = fw::Picture();

    // The program's own shared playlist, then other computers' playlists;
    // none before a library has made its fixed rows.
    if (!model.UnsupportedFolder)
        return;
    const std::int32_t first_shared = Variables::getNumberOfDefaultPlaylists();
    const std::int32_t last_shared = first_shared + store::sidebar().num_shared_playlists();
    for (std::int32_t r = first_shared; r <= last_shared && r < static_cast<std::int32_t>(rows.size()) - 1; ++r) {
        model::MovieDatabase& row = *rows[static_cast<std::size_t>(r)];
        if (row.rendezvous)
            drop_row_pictures(row, list_view);
        fw::yield();
    }
}

}
