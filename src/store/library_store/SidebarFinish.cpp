#include "model/MainWindowServices.h"
#include "model/SidebarArtwork.h"
#include "model/SidebarServices.h"
#include "store/MainWindowServices.h"
#include "store/SidebarServices.h"
#include "store/library_store/FixedRows.h"

#include "model/MovieObject.h"
#include "model/SidebarRows.h"
#include "store/Settings.h"
#include "store/library_store/internal/FixedRowKinds.h"
#include "store/library_store/ListColumns.h"
#include "store/library_store/internal/RowEdits.h"

namespace movarn::store {

namespace {

using model::MovieDatabase;

// 0 never, 1 always, 2 when the row holds something.
bool shown_by_setting(std::int32_t setting, bool holds_something)
{
    return setting == 1 || (setting == 2 && holds_something);
}

void show_groups_and_problem_rows()
{
    const Variables::State& globals = Variables::state();
    const std::pair<MovieDatabase*, std::int32_t> groups[] = {
        { globals.AuthorsFolder.get(), globals.ShowAuthorsFolder },
        { globals.AlbumsFolder.get(), globals.ShowAlbumsFolder },
        { globals.GenresFolder.get(), globals.ShowGenresFolder },
        { globals.KeywordsFolder.get(), globals.ShowKeywordsFolder },
    };
    for (const auto& [row, setting] : groups)
        row->visible = shown_by_setting(setting, subtree_size(row->index()) >= 1);
    const std::pair<MovieDatabase*, std::int32_t> problem_rows[] = {
        { globals.DuplicatesFolder.get(), globals.ShowDuplicatesFolder },
        { globals.UnsupportedFolder.get(), globals.ShowUnsupportedFolder },
        { globals.MissingFolder.get(), globals.ShowMissingFolder },
    };
    for (const auto& [row, setting] : problem_rows)
        row->visible = shown_by_setting(setting, !row->itemNums.empty());
}

void set_up_updates()
{
    const Variables::State& globals = Variables::state();
    MovieDatabase& updates = *globals.ImportsFolder;
    const std::int32_t position = updates.index();
    updates.name = "Updates";
    for (std::int32_t n = 1; n <= fixed_rows::kRecentImportRows; ++n) {
        MovieDatabase& row = *globals.MovieData[static_cast<std::size_t>(position + n)];
        row.visible = globals.ShowRecentImports != 0 && n <= globals.NumRecentImports && !row.itemNums.empty();
    }
    updates.visible = shown_by_setting(globals.ShowRecentImports,
        model::sidebar().numberOfVisibleChildren(position) >= 1);
    updates.pic = model::sidebar_artwork().RecentImportsIcon();
    updates.parent = 0;
}

// A new own shared playlist row, as a playlist made in the sidebar is.
std::shared_ptr<MovieDatabase> make_own_shared_row()
{
    auto row = std::make_shared<MovieDatabase>(false);
    row->scrollPosition = 0;
    row->type = 2;
    row->id = Variables::GetNewPlaylistID();
    row->name = SharingStuff::settings().ShareName;
    return row;
}

// Puts the own shared playlist row right after "Other": the row the
// database held, moved there when it stands elsewhere, or a new one.
MovieDatabase& place_own_shared_row(const std::shared_ptr<MovieDatabase>& held)
{
    const auto& rows = Variables::state().MovieData;
    if (!held) {
        insert_row(Variables::getNumberOfDefaultPlaylists(), make_own_shared_row());
        model::main_window().UpdateSidebar({}, {}, -1);
    } else if (const std::int32_t from = held->index(); from != Variables::getNumberOfDefaultPlaylists()) {
        // "Other" moves up by one when the row stood above it.
        const std::int32_t after_other = Variables::getNumberOfDefaultPlaylists();
        move_row(from, from < after_other ? after_other - 1 : after_other);
    }
    return *rows[static_cast<std::size_t>(Variables::getNumberOfDefaultPlaylists())];
}

void set_up_own_shared_row(const std::shared_ptr<MovieDatabase>& held)
{
    MovieDatabase& row = place_own_shared_row(held);
    row.name = SharingStuff::settings().ShareName;
    row.parent = 0;
    store::SidebarServices& sidebar = store::sidebar();
    sidebar.Setnum_shared_playlists(sidebar.num_shared_playlists() + 1);
    if (!SharingStuff::state().ShareMovies)
        row.visible = false;
    row.pic = model::sidebar_artwork().SharingSmallIcon();
}

void mark_shared_videos()
{
    const auto& rows = Variables::state().MovieData;
    const MovieDatabase& shared = *rows[static_cast<std::size_t>(Variables::getNumberOfDefaultPlaylists())];
    const auto& library_videos = rows.front()->itemMovs;
    for (auto number = shared.itemNums.rbegin(); number != shared.itemNums.rend(); ++number) {
        if (*number >= 0 && static_cast<std::size_t>(*number) < library_videos.size())
            library_videos[static_cast<std::size_t>(*number)]->sharing = true;
    }
}

}

void finish_sidebar(const std::shared_ptr<MovieDatabase>& own_shared_row)
{
    show_groups_and_problem_rows();
    set_up_updates();
    set_up_own_shared_row(own_shared_row);
    const auto& rows = Variables::state().MovieData;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        add_missing_columns(**row);
    mark_shared_videos();
    store::main_window().UpdateScrollBar();
}

}
