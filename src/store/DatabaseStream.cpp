#include "store/DatabaseStream.h"

#include "framework/base/Exceptions.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/SharingRows.h"
#include "model/SidebarServices.h"
#include "store/internal/ChunkTags.h"
#include "store/internal/DatabaseRowPlacement.h"
#include "store/internal/StoredCounts.h"

#include <algorithm>

namespace movarn::store {

namespace {

constexpr std::int32_t kDataRevision = 1;

const model::MovieDatabase& checked_row(const std::shared_ptr<model::MovieDatabase>& row)
{
    if (!row)
        throw fw::NilObjectException("a sidebar row is missing");
    return *row;
}

// The program's own shared-playlist row, which is stored without its name;
// none while the fixed rows are not built.
const model::MovieDatabase* own_shared_playlist_row()
{
    const auto& globals = Variables::state();
    if (!globals.UnsupportedFolder || globals.UnsupportedFolder->index() < 0)
        return nullptr;
    const std::int32_t index = SharingStuff::shared_playlist_index();
    if (index < 0 || static_cast<std::size_t>(index) >= globals.MovieData.size())
        return nullptr;
    return globals.MovieData[static_cast<std::size_t>(index)].get();
}

// The stored parent: the parent's position among the written rows + 1, or 0
// for a top-level row and for a parent that is not written or not there.
std::int32_t stored_parent(const model::MovieDatabase& row, const std::vector<std::int32_t>& written_positions)
{
    if (row.parent < 1 || static_cast<std::size_t>(row.parent) > written_positions.size())
        return 0;
    const std::int32_t position = written_positions[static_cast<std::size_t>(row.parent - 1)];
    return position < 0 ? 0 : position + 1;
}

}

double& DatabaseStream::CurrentVersionNumber()
{
    return Variables::state().CurrentVersionNumber;
}

bool DatabaseStream::can_save_playlist(const std::shared_ptr<model::MovieDatabase>& row)
{
    return !checked_row(row).rendezvous;
}

void DatabaseStream::build_playlist_id_mapping(std::vector<std::int32_t>& written_positions)
{
    const auto& rows = Variables::state().MovieData;
    // Ids come from the program's counter, so the table normally spans
    // 0 to global_playlist_id + 1; a row with a larger id still gets its entry.
    std::int32_t largest_id = std::max(Variables::state().global_playlist_id, 0);
    for (const auto& row : rows)
        largest_id = std::max(largest_id, checked_row(row).id);

    playlist_id_mapping.assign(static_cast<std::size_t>(largest_id) + 2, -1);
    written_positions.assign(rows.size(), -1);
    std::int32_t position = -1;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (!can_save_playlist(rows[index]))
            continue;
        ++position;
        written_positions[index] = position;
        if (rows[index]->id >= 0)
            playlist_id_mapping[static_cast<std::size_t>(rows[index]->id)] = position;
    }
}

void DatabaseStream::save_database()
{
    const auto& rows = Variables::state().MovieData;
    std::vector<std::int32_t> written_positions;
    build_playlist_id_mapping(written_positions);

    pushHierarchy(tag::mvlb);
    save_library_head();

    pushHierarchy(tag::plya);
    const model::MovieDatabase* own_shared_row = own_shared_playlist_row();
    const model::MovieDatabase* imports_row = Variables::state().ImportsFolder.get();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const model::MovieDatabase& row = *rows[index];
        if (!can_save_playlist(rows[index]))
            continue;
        RowPlacement placement;
        placement.holds_videos = index == 0 || index + 1 == rows.size();
        placement.stored_without_name = &row == own_shared_row || &row == imports_row;
        placement.library_row = index == 0;
        placement.parent = stored_parent(row, written_positions);
        save_playlist(row, placement);
    }
    popHierarchy();

    pushHierarchy(tag::beta);
    checked().WriteInt32(kDataRevision);
    popHierarchy();

    save_library_settings();
    popHierarchy();
}

void DatabaseStream::save_library_head()
{
    const auto& globals = Variables::state();
    std::size_t videos = 0;
    if (!globals.MovieData.empty()) {
        videos += checked_row(globals.MovieData.front()).itemMovs.size();
        if (globals.MovieData.size() > 1)
            videos += checked_row(globals.MovieData.back()).itemMovs.size();
    }

    fw::BinaryStream& out = checked();
    pushHierarchy(tag::head);
    out.WriteInt32(stored_count(videos));
    out.WriteInt32(globals.globalBatchImportNum);
    out.WriteInt32(globals.NumRecentImports);
    out.WriteInt32(model::sidebar().listIndex());
    out.WriteDouble(std::max({ globals.VersionNumber, CurrentVersionNumber(), kFormatVersion }));
    popHierarchy();
}

void DatabaseStream::save_library_settings()
{
    const auto& globals = Variables::state();
    fw::BinaryStream& out = checked();
    pushHierarchy(tag::pref);
    out.WriteInt32(globals.ShowAuthorsFolder);
    out.WriteInt32(globals.ShowAlbumsFolder);
    out.WriteInt32(globals.ShowGenresFolder);
    out.WriteInt32(globals.ShowKeywordsFolder);
    out.WriteInt32(globals.ShowRecentImports);
    out.WriteInt32(globals.NumRecentImports);
    out.WriteInt32(globals.ShowDuplicatesFolder);
    out.WriteInt32(globals.ShowMissingFolder);
    out.WriteInt32(globals.ShowUnsupportedFolder);
    writeBooleanByte(SharingStuff::state().ShareMovies);
    writeBooleanByte(globals.DisplayShared);
    popHierarchy();
}

}
