#include "ui/main/MainWindow.h"

#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/SidebarArtwork.h"
#include "model/SidebarRows.h"
#include "store/Settings.h"
#include "store/library_store/LibraryDatabase.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/main/startup/OpenCloseServices.h"
#include "ui/toolkit/controls/GrayPopupMenu.h"

#include <algorithm>
#include <array>

namespace movarn::ui {

// Putting the current library into the window (at start and after a library
// switch) and marking the window open.

namespace {

constexpr double kVersionNumber = 7.02;
// Invalid stored codes fall back to thumbnails, and to manual order (the
// thumbnails and the gallery) or the file name (the list).
constexpr std::int32_t kThumbnailsView = 0;
constexpr std::int32_t kManualOrder = 6;
constexpr std::int32_t kFileNameOrder = 2;

using RowPicture = std::shared_ptr<fw::Picture>;

std::shared_ptr<model::MovieDatabase> row_at(std::int32_t position)
{
    const auto& rows = Variables::state().MovieData;
    if (position < 0 || static_cast<std::size_t>(position) >= rows.size())
        return nullptr;
    return rows[static_cast<std::size_t>(position)];
}

std::int32_t position_of(const std::shared_ptr<model::MovieDatabase>& row)
{
    return row ? row->index() : -1;
}

// The picture of a fixed row under the count-th category (1 Authors to 5
// the recent imports), by whether the row is rule-based.
RowPicture category_picture(std::int32_t count, const model::MovieDatabase& row, bool chrome_default)
{
    model::SidebarArtwork& art = model::sidebar_artwork();
    const bool smart = row.type == 2;
    switch (count) {
    case 1:
        return smart ? art.AuthorIcon() : art.AuthorsIcon();
    case 2:
        return smart ? art.AlbumIcon() : art.AlbumsIcon();
    case 3:
        return smart ? art.GenreIcon() : art.GenresIcon();
    case 4:
        return smart ? art.TagIcon() : art.TagsIcon();
    case 5:
        if (!smart)
            return art.RecentImportsIcon();
        switch (row.smart_limit_type) {
        case 2:
            return art.ConvertedIcon();
        case 3:
            return art.AddedIcon();
        case 0:
            return chrome_default ? art.ChromeIcon() : art.OnlineIcon();
        default:
            return art.UpdatedIcon();
        }
    default:
        return art.CalendarIcon();
    }
}

void set_picture(std::int32_t position, RowPicture picture)
{
    if (const auto row = row_at(position))
        row->pic = std::move(picture);
}

}

void MainWindow::LoadPart1()
{
    auto& activity = state.activity;
    auto& browser = state.browser;
    Variables::State& globals = Variables::state();
    browser.CanUpdate = false;
    activity.LoadingPart1 = true;
    state.search.SearchNames.clear();
    globals.SelectedMovies.clear();

    auto& sidebar = control_as<MainSidebar>("ListBox1");
    const bool larger = Variables::settings().UseLargerText;
    sidebar.setDefaultRowHeight(larger ? 24 : 20);
    sidebar.setTextSize(larger ? 13 : 11);
    browser.RowHeight = larger ? 22 : 18;
    sidebar.num_shared_playlists = 0;
    sidebar.reload();

    Variables::LoadDatabase();

    if (const auto shown = row_at(activity.indexNum)) {
        auto& sort = state.sort;
        globals.ViewType = shown->view_type;
        sort.ThumbnailSortType = shown->thumbnail_sort_type;
        sort.ThumbnailSortReversed = shown->thumbnail_sort_reversed;
        sort.ListSortType = shown->list_sort_type;
        sort.ListSortReversed = shown->list_sort_reversed;
        sort.GallerySortType = shown->gallery_sort_type;
        sort.GallerySortReversed = shown->gallery_sort_reversed;
        if (!Variables::valid_view_type(globals.ViewType))
            globals.ViewType = kThumbnailsView;
        if (!Variables::valid_sort_type(sort.ThumbnailSortType))
            sort.ThumbnailSortType = kManualOrder;
        if (!Variables::valid_sort_type(sort.ListSortType))
            sort.ListSortType = kFileNameOrder;
        if (!Variables::valid_sort_type(sort.GallerySortType))
            sort.GallerySortType = kManualOrder;
    }

    set_sidebar_icons();
    restore_kept_shared_rows();

    browser.ScaleScroll = "change";
    if (!state.full_screen.FullScreenMode)
        activity.FocusOn = 0;
    const auto last_row = static_cast<std::int32_t>(globals.MovieData.size()) - 1;
    activity.indexNum = std::max(std::min(activity.indexNum, last_row), 0);
    if (!sidebar.isVisible(activity.indexNum))
        activity.indexNum = 0;
    globals.ViewType = -1;
    sidebar.PrevIndex = -1;
    sidebar.forceSetListIndex(activity.indexNum);

    browser.CanUpdate = false;
    show_sharing_setting();
    browser.CanUpdate = true;
    browser.ScaleScroll = "change";
    globals.VersionNumber = kVersionNumber;
    activity.LoadingPart1 = false;

    UpdateLibraryList();
    open_close_services().process_update_files();
    open_close_services().UndoRedoManager_reset();
}

// The fixed rows take the pictures of the category they stand under; the
// user's rule-based rows the smart playlist's.
void MainWindow::set_sidebar_icons()
{
    const Variables::State& globals = Variables::state();
    const std::array<std::int32_t, 6> categories {
        position_of(globals.AuthorsFolder),
        position_of(globals.AlbumsFolder),
        position_of(globals.GenresFolder),
        position_of(globals.KeywordsFolder),
        position_of(globals.ImportsFolder),
        position_of(globals.DuplicatesFolder),
    };
    model::SidebarArtwork& art = model::sidebar_artwork();
    const std::int32_t user_rows = Variables::getNumberOfDefaultPlaylists();
    std::size_t counted = 0;
    for (std::int32_t j = 1; j <= user_rows - 3; ++j) {
        if (counted < categories.size() && j == categories[counted])
            ++counted;
        if (counted == categories.size()) {
            set_picture(j, art.DuplicatesIcon());
            set_picture(j + 1, art.MissingIcon());
            set_picture(j + 2, art.UnsupportedIcon());
        } else if (const auto row = row_at(j)) {
            row->pic = category_picture(static_cast<std::int32_t>(counted), *row, state.activity.ChromeDefault);
        }
    }
    const auto row_count = static_cast<std::int32_t>(globals.MovieData.size());
    for (std::int32_t j = user_rows + 1; j < row_count; ++j) {
        if (const auto row = row_at(j); row && row->type == 2)
            row->pic = art.SmartPlaylistIcon();
    }
}

// After a library switch, the playlists other computers share come back
// right after the fixed rows, in their former order, the selected one
// selected again.
void MainWindow::restore_kept_shared_rows()
{
    Variables::State& globals = Variables::state();
    auto& sidebar = control_as<MainSidebar>("ListBox1");
    auto& index = state.activity.indexNum;
    const auto& kept = globals.switch_libraries_shared_playlists;
    for (auto n = static_cast<std::int32_t>(kept.size()) - 1; n >= 0; --n) {
        const auto entry = static_cast<std::size_t>(n);
        const std::int32_t position = Variables::getNumberOfDefaultPlaylists() + sidebar.num_shared_playlists;
        const std::size_t rows_before = globals.MovieData.size();
        const std::string name = entry < globals.switch_libraries_shared_playlist_names.size()
            ? globals.switch_libraries_shared_playlist_names[entry]
            : std::string();
        open_close_services().InsertPlaylist(*this, name, position);
        // Only a row made for it is replaced: without one the kept row
        // stays out rather than taking another row's place.
        if (globals.MovieData.size() != rows_before + 1 || !kept[entry])
            continue;
        globals.MovieData[static_cast<std::size_t>(position)] = kept[entry];
        const bool selected = entry < globals.switch_libraries_shared_playlist_selected.size()
            && globals.switch_libraries_shared_playlist_selected[entry];
        if (selected)
            index = position;
        else if (index >= position)
            index += 1;
        model::SidebarArtwork& art = model::sidebar_artwork();
        const bool locked = kept[entry]->rendezvous && kept[entry]->rendezvous->password_protected;
        kept[entry]->pic = locked ? art.SharedLockedPlaylistIcon() : art.SharedPlaylistIcon();
        sidebar.num_shared_playlists += 1;
    }
}

// The sharing popup: the whole library shared (0), chosen playlists (2),
// or nothing (1).
void MainWindow::show_sharing_setting()
{
    const auto library = row_at(0);
    std::int32_t item = 1;
    if (library && library->sharing)
        item = 0;
    else if (library && library->share_manually)
        item = 2;
    control_as<GrayPopupMenu>("SharingPopup").setListIndex(item, -1);
}

void MainWindow::LoadPart2()
{
    Variables::start_assets().Opening = false;
    Variables::state().MainWinOpen = true;
}

}
