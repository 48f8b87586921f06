#include "store/library_store/NewLibraryRows.h"

#include "core/Core_Carbon.h"
#include "framework/files/SpecialFolder.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/SidebarArtwork.h"
#include "model/SidebarRows.h"
#include "store/library_store/ListColumns.h"
#include "store/library_store/internal/RowEdits.h"

#include <array>
#include <optional>

namespace movarn::store {

namespace {

using model::MovieDatabase;

// A smart playlist of the default rows, inserted before the Trash.
std::shared_ptr<MovieDatabase> add_smart_row(const char* name, model::SmartDataClass smart_rule, bool should_limit,
    bool sharing, std::int32_t parent)
{
    auto row = make_smart_row(name, model::sidebar_artwork().SmartPlaylistIcon(), std::move(smart_rule));
    row->parent = parent;
    row->sharing = sharing;
    row->smart_should_limit = should_limit;
    insert_row(static_cast<std::int32_t>(Variables::state().MovieData.size()) - 1, row);
    return row;
}

// A media application's library in the user's music or pictures folder,
// shown as a smart playlist of the videos stored inside it.
struct Source {
    const char* name;
    fw::FolderItem (*folder)();
    const char* library;
    bool sharing;
};

constexpr std::array<Source, 3> kSources { {
    { "iTunes", &fw::SpecialFolder::Music, "iTunes", false },
    { "iPhoto", &fw::SpecialFolder::Pictures, "iPhoto Library", true },
    { "Photo Booth", &fw::SpecialFolder::Pictures, "Photo Booth Library", true },
} };

std::optional<fw::FolderItem> source_folder(const Source& source)
{
    auto library = source.folder().Child(source.library);
    if (!library || !library->Exists())
        return std::nullopt;
    return library;
}

// The rule that selects the videos whose file lies in the folder.
model::SmartDataClass location_rule(const fw::FolderItem& folder)
{
    model::SmartDataClass made = make_rule(13, 3, 0);
    made.dat = folder.AbsolutePath();
    made.alias = Core_Carbon::FSRef_generate_AliasRecord(Core_Carbon::folderItem_to_FSRef(folder));
    return made;
}

void set_source_view(MovieDatabase& row, const Source& source)
{
    const std::string_view name = source.name;
    if (name == "iTunes") {
        row.view_type = 2;
        set_sort_types(row, 200, false);
        row.show_names = row.show_ratings = true;
    } else if (name == "iPhoto") {
        row.view_type = 0;
        set_sort_types(row, 13, false);
    } else {
        row.view_type = 0;
        set_sort_types(row, 2, true);
        row.show_ratings = true;
        row.thumbnail_size = 165;
    }
}

void add_location_rows()
{
    std::array<std::optional<fw::FolderItem>, kSources.size()> folders;
    bool any = false;
    for (std::size_t n = 0; n < kSources.size(); ++n) {
        folders[n] = source_folder(kSources[n]);
        any = any || folders[n].has_value();
    }
    if (!any)
        return;

    auto locations = std::make_shared<MovieDatabase>(false);
    locations->id = Variables::GetNewPlaylistID();
    locations->type = 3;
    locations->name = "Locations";
    locations->pic = model::sidebar_artwork().FolderIcon();
    locations->thumbnail_sort_type = 16;
    locations->expanded = true;
    insert_row(static_cast<std::int32_t>(Variables::state().MovieData.size()) - 1, locations);
    const std::int32_t parent = locations->index() + 1;

    for (std::size_t n = 0; n < kSources.size(); ++n) {
        if (!folders[n])
            continue;
        auto row = add_smart_row(kSources[n].name, location_rule(*folders[n]), true, kSources[n].sharing, parent);
        set_source_view(*row, kSources[n]);
    }
}

std::shared_ptr<MovieDatabase> make_library_row()
{
    auto row = std::make_shared<MovieDatabase>(true);
    row->name = "All Videos";
    row->pic = model::sidebar_artwork().MovieLibrary();
    row->id = Variables::GetNewPlaylistID();
    row->type = 3;
    row->view_type = 0;
    set_sort_types(*row, 16, false);
    return row;
}

std::shared_ptr<MovieDatabase> make_trash_row()
{
    auto row = std::make_shared<MovieDatabase>(true);
    row->name = "Trash";
    row->pic = model::sidebar_artwork().TrashIconYosemite();
    row->type = 1;
    row->IsTrash = true;
    row->view_type = 2;
    set_sort_types(*row, 16, false);
    row->show_file_paths = true;
    return row;
}

}

void start_empty_library()
{
    auto& rows = Variables::state().MovieData;
    rows.clear();
    rows.push_back(make_library_row());
    rows.push_back(make_trash_row());
}

void add_default_rows()
{
    auto& rows = Variables::state().MovieData;
    if (rows.size() != 2)
        return;

    add_smart_row("Top Rated", make_rule(6, 3, 5.0), false, true, 0);

    auto last_played = add_smart_row("Last Played", make_rule(207, 7, 0.0), true, true, 0);
    last_played->smart_selected_by = 21;
    last_played->smart_limit_sort_opposite = true;
    last_played->view_type = 2;
    set_sort_types(*last_played, 20, true);
    last_played->show_names = last_played->show_ratings = true;
    move_columns_forward(last_played->list_headings, { .moved = 15, .last = 5, .to = 2, .show_moved = false });

    add_location_rows();
    rows.front()->sharing = true;
}

}
