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

// The fingerprints of a library's two rows, in row order.
struct RowHashes {
    std::vector<std::uint64_t> library_row;
    std::vector<std::uint64_t> trash;
};

std::vector<std::uint64_t> hashes_of(const std::shared_ptr<model::MovieDatabase>& row)
{
    std::vector<std::uint64_t> hashes;
    if (row) {
        hashes.reserve(row->itemMovs.size());
        for (const auto& movie : row->itemMovs)
            hashes.push_back(movie ? movie->hash : 0);
    }
    return hashes;
}

std::vector<std::uint64_t> hashes_of(const std::vector<StoredVideoFile>& videos)
{
    std::vector<std::uint64_t> hashes;
    hashes.reserve(videos.size());
    for (const StoredVideoFile& video : videos)
        hashes.push_back(video.hash);
    return hashes;
}

void fill_in(const std::shared_ptr<model::MovieDatabase>& row, bool in_trash, const std::optional<fw::FolderItem>& folder)
{
    if (row && Variables::FolderItemExists(folder))
        DatabaseStream::generate_hashes(row->itemMovs, in_trash, *folder);
}

// The current library's rows in memory, filled in first.
RowHashes current_library()
{
    const auto& rows = Variables::state().MovieData;
    if (rows.empty())
        return {};
    const std::shared_ptr<model::MovieDatabase> trash = rows.size() > 1 ? rows.back() : nullptr;
    fill_in(rows.front(), false, Variables::MainFilesFolder(true));
    fill_in(trash, true, Variables::TrashFilesFolder(true));
    return { hashes_of(rows.front()), hashes_of(trash) };
}

// The web-location files of another library's online videos: its file does
// not say which exist, so each is written again.
void write_web_locations(const std::vector<StoredVideoFile>& videos, const std::optional<fw::FolderItem>& folder)
{
    if (!Variables::FolderItemExists(folder))
        return;
    for (const StoredVideoFile& video : videos) {
        if (video.url.empty())
            continue;
        model::MovieObject online;
        online.name = video.name;
        online.url = video.url;
        (void)web_locations().create_webloc_file(online, *folder);
    }
}

// Another library's rows as its database file holds them. Its videos carry
// no locations, so a video stored without a fingerprint keeps none.
RowHashes other_library(library::LibraryClass& library)
{
    const std::optional<fw::FolderItem> file = library_data_file(library, kLibraryDatabaseName);
    if (!Variables::FolderItemExists(file))
        return {};
    DatabaseStream in(*file, DatabaseStream::Read);
    if (!in.stream)
        return {};
    std::vector<StoredVideoFile> library_row;
    std::vector<StoredVideoFile> trash;
    in.load_hashes(library_row, trash);
    write_web_locations(library_row, library.location.folderItem(false, 0));
    write_web_locations(trash, library.trash_location.folderItem(false, 0));
    return { hashes_of(library_row), hashes_of(trash) };
}

}

std::shared_ptr<core::SortedHashList> DatabaseStream::load_files_list(std::int32_t library_index, bool with_positions,
    bool& answered)
{
    answered = true;
    Variables::State& state = Variables::state();
    RowHashes rows;
    if (library_index >= 0 && static_cast<std::size_t>(library_index) < state.LibraryData.size()
        && state.LibraryData[static_cast<std::size_t>(library_index)]) {
        rows = library_index == state.LibraryIndex ? current_library()
                                                   : other_library(*state.LibraryData[static_cast<std::size_t>(library_index)]);
    }

    auto list = std::make_shared<core::SortedHashList>();
    list->hashes = std::move(rows.library_row);
    const auto main_count = static_cast<std::int32_t>(list->hashes.size());
    list->hashes.insert(list->hashes.end(), rows.trash.begin(), rows.trash.end());
    if (with_positions) {
        list->library_main_ubound = main_count - 1;
        list->library_trash_ubound = static_cast<std::int32_t>(rows.trash.size()) - 1;
        list->library_lut.resize(list->hashes.size());
        for (std::size_t position = 0; position < list->library_lut.size(); ++position)
            list->library_lut[position] = static_cast<std::int32_t>(position);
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
