#include "store/DatabaseStream.h"

#include "library/LibraryClass.h"
#include "library/MovieFileHash.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "store/LibraryDataFiles.h"
#include "store/WebLocationServices.h"
#include "store/library_store/LibraryDatabase.h"
#include "store/library_store/LibraryFolders.h"
#include "util/Files.h"

namespace movarn::store {

namespace {

using Rows = std::vector<std::shared_ptr<model::MovieDatabase>>;

void fill_in(const std::shared_ptr<model::MovieDatabase>& row, bool in_trash, const std::optional<fw::FolderItem>& folder)
{
    if (row && Variables::FolderItemExists(folder))
        DatabaseStream::generate_hashes(row->itemMovs, in_trash, *folder);
}

// The current library's rows in memory, filled in.
Rows current_library_rows()
{
    const Rows& rows = Variables::state().MovieData;
    if (rows.empty())
        return {};
    fill_in(rows.front(), false, Variables::MainFilesFolder(true));
    fill_in(rows.back(), true, Variables::TrashFilesFolder(true));
    return { rows.front(), rows.size() > 1 ? rows.back() : nullptr };
}

// Another library's library row and Trash as its database file holds them,
// filled in; two empty rows when the file cannot be read.
Rows other_library_rows(library::LibraryClass& library)
{
    Rows rows { std::make_shared<model::MovieDatabase>(false), std::make_shared<model::MovieDatabase>(false) };
    const std::optional<fw::FolderItem> file = library_data_file(library, kLibraryDatabaseName);
    if (!Variables::FolderItemExists(file))
        return rows;
    DatabaseStream in(*file, DatabaseStream::Read);
    if (!in.stream)
        return rows;
    in.load_hashes(rows);
    fill_in(rows.front(), false, library.location.folderItem(false, 0));
    fill_in(rows.back(), true, library.trash_location.folderItem(false, 0));
    return rows;
}

std::int32_t last_index(const std::shared_ptr<model::MovieDatabase>& row)
{
    return row ? static_cast<std::int32_t>(row->itemMovs.size()) - 1 : -1;
}

}

std::shared_ptr<core::SortedHashList> DatabaseStream::load_files_list(std::int32_t library_index, bool with_positions,
    bool& answered)
{
    answered = true;
    Variables::State& state = Variables::state();
    Rows rows;
    if (library_index >= 0 && static_cast<std::size_t>(library_index) < state.LibraryData.size()
        && state.LibraryData[static_cast<std::size_t>(library_index)]) {
        rows = library_index == state.LibraryIndex
            ? current_library_rows()
            : other_library_rows(*state.LibraryData[static_cast<std::size_t>(library_index)]);
    }
    const std::shared_ptr<model::MovieDatabase> main = rows.empty() ? nullptr : rows.front();
    const std::shared_ptr<model::MovieDatabase> trash = rows.empty() ? nullptr : rows.back();

    auto list = std::make_shared<core::SortedHashList>();
    const std::int32_t main_ubound = last_index(main);
    const std::int32_t trash_ubound = last_index(trash);
    if (with_positions) {
        list->library_main_ubound = main_ubound;
        list->library_trash_ubound = trash_ubound;
    }
    for (const auto& row : { main, trash }) {
        if (!row)
            continue;
        for (const auto& movie : row->itemMovs) {
            if (with_positions)
                list->library_lut.push_back(static_cast<std::int32_t>(list->hashes.size()));
            list->hashes.push_back(movie ? movie->hash : 0);
        }
    }
    list->sort();
    return list;
}

std::shared_ptr<core::SortedHashList> DatabaseStream::load_files_list(std::int32_t library_index)
{
    bool answered = false;
    return load_files_list(library_index, false, answered);
}

void DatabaseStream::generate_hashes(std::vector<std::shared_ptr<model::MovieObject>>& movies, bool in_trash,
    const fw::FolderItem& folder)
{
    for (auto movie = movies.rbegin(); movie != movies.rend(); ++movie) {
        if (!*movie)
            continue;
        model::MovieObject& video = **movie;
        if (!video.url.empty()) {
            if (!video.webloc_exists && web_locations().create_webloc_file(video, folder))
                video.webloc_exists = true;
        } else if (video.hash == 0) {
            const std::optional<fw::FolderItem> file = video.folderItem(in_trash, false);
            if (Variables::FolderItemExists(file))
                video.hash = Variables::MovieFileHash(file);
        }
    }
}

}
