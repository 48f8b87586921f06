#include "model/MainWindowServices.h"
#include "model/SidebarArtwork.h"
#include "store/library_store/FixedRows.h"

#include "framework/time/Date.h"
#include "model/MovieObject.h"
#include "model/SidebarRows.h"
#include "store/library_store/internal/FixedRowKinds.h"
#include "store/library_store/ListColumns.h"
#include "store/library_store/internal/RowEdits.h"

namespace movarn::store {

namespace {

using model::MovieDatabase;

std::shared_ptr<MovieDatabase> make_row(std::int32_t type, const char* name, std::shared_ptr<fw::Picture> pic)
{
    auto row = std::make_shared<MovieDatabase>(false);
    row->type = type;
    row->id = Variables::GetNewPlaylistID();
    row->name = name;
    row->pic = std::move(pic);
    return row;
}

std::shared_ptr<MovieDatabase> make_group(std::size_t kind)
{
    static constexpr std::int32_t kSortTypes[] = { 9, 10, 11, 2 };
    model::SidebarArtwork& artwork = model::sidebar_artwork();
    std::shared_ptr<fw::Picture> pictures[] = { artwork.AuthorsIcon(), artwork.AlbumsIcon(), artwork.GenresIcon(),
        artwork.TagsIcon() };
    auto row = make_row(3, fixed_rows::kKinds[kind].name, pictures[kind]);
    set_sort_types(*row, kSortTypes[kind], false);
    row->show_keywords = true;
    row->thumbnail_size = 155;
    return row;
}

std::shared_ptr<MovieDatabase> make_updates_group()
{
    auto row = make_row(3, "Updates", model::sidebar_artwork().RecentImportsIcon());
    set_sort_types(*row, 7, true);
    return row;
}

// The n-th recent-import row (from 1), for the n-th latest import batch.
std::shared_ptr<MovieDatabase> make_recent_import_row(std::int32_t n, std::int32_t parent)
{
    const Variables::State& globals = Variables::state();
    // 64 bits: a damaged file's batch number may stand at the limit.
    const std::int64_t batch = std::int64_t { globals.globalBatchImportNum } - n + 1;
    auto row = make_smart_row("Unknown", model::sidebar_artwork().UpdatedIcon(),
        make_rule(12, 3, static_cast<double>(batch)));
    row->parent = parent;
    row->thumbnail_sort_type = row->list_sort_type = row->gallery_sort_type = 16;

    const auto& library_videos = globals.MovieData.front()->itemMovs;
    for (std::size_t number = 0; number < library_videos.size(); ++number) {
        if (library_videos[number]->batchImportNum == batch)
            row->itemNums.push_back(static_cast<std::int32_t>(number));
    }
    // Named after the import time of the batch, found in the library or
    // else in the Trash.
    std::shared_ptr<model::MovieObject> example;
    if (!row->itemNums.empty()) {
        example = library_videos[static_cast<std::size_t>(row->itemNums.front())];
    } else {
        for (const auto& video : globals.MovieData.back()->itemMovs) {
            if (video->batchImportNum == batch) {
                example = video;
                break;
            }
        }
    }
    if (example) {
        const fw::Date added = fw::Date::from_total_seconds(example->date_added);
        row->name = added.ShortTime() + ", " + added.ShortDate();
    }
    row->visible = globals.ShowRecentImports != 0 && n <= globals.NumRecentImports && !row->itemNums.empty();
    return row;
}

std::shared_ptr<MovieDatabase> make_problem_row(std::size_t kind)
{
    model::SidebarArtwork& artwork = model::sidebar_artwork();
    std::shared_ptr<MovieDatabase> row;
    if (kind == 5) {
        row = make_smart_row("Duplicates", artwork.DuplicatesIcon(), make_rule(50, 7, 1.0));
        const auto& library_videos = Variables::state().MovieData.front()->itemMovs;
        for (std::size_t number = 0; number < library_videos.size(); ++number) {
            if (library_videos[number]->locations.size() > 1)
                row->itemNums.push_back(static_cast<std::int32_t>(number));
        }
    } else if (kind == 6) {
        row = make_smart_row("Missing", artwork.MissingIcon(), make_rule(51, 3, 0));
    } else {
        row = make_smart_row("Other", artwork.UnsupportedIcon(), make_rule(52, 3, 0));
    }
    row->show_file_paths = true;
    row->view_type = 2;
    if (kind == 7) {
        set_sort_types(*row, 2, false);
    } else {
        set_sort_types(*row, 3, false);
        move_columns_forward(row->list_headings, { .moved = 13, .last = 4, .to = 1, .show_moved = true });
    }
    return row;
}

std::shared_ptr<MovieDatabase> make_fixed_row(std::size_t kind)
{
    if (kind < fixed_rows::kUpdates)
        return make_group(kind);
    if (kind == fixed_rows::kUpdates)
        return make_updates_group();
    return make_problem_row(kind);
}

// Makes the recent-import rows that "Updates" lacks, after those it has;
// answers how many were made.
std::int32_t complete_recent_import_rows(const MovieDatabase& updates)
{
    const std::int32_t position = updates.index();
    const std::int32_t present = fixed_rows::recent_rows_below(position);
    std::int32_t made = 0;
    for (std::int32_t n = present + 1; n <= fixed_rows::kRecentImportRows; ++n, ++made)
        insert_row(position + n, make_recent_import_row(n, position + 1));
    return made;
}

}

void make_missing_fixed_rows(bool recheck_every_video)
{
    Variables::State& globals = Variables::state();
    bool made_any = false;
    // Each row goes right after the subtree of the fixed row before it, or
    // of the library row for the first.
    std::int32_t place = position_after_subtree(*globals.MovieData.front());
    for (std::size_t kind = 0; kind < fixed_rows::kKinds.size(); ++kind) {
        auto& global = globals.*fixed_rows::kKinds[kind].global;
        if (!global) {
            global = make_fixed_row(kind);
            insert_row(place, global);
            made_any = true;
        }
        if (kind == fixed_rows::kUpdates)
            made_any = complete_recent_import_rows(*global) > 0 || made_any;
        place = position_after_subtree(*global);
    }
    if (made_any || recheck_every_video) {
        const std::vector<std::int32_t> every_video = globals.MovieData.front()->itemNums;
        const std::int32_t every_attribute[] = { -1 };
        model::main_window().UpdateSidebar(every_video, every_attribute, -1);
    }
}

}
