#include "store/MainWindowServices.h"
#include "store/PrefsWindowServices.h"
#include "store/internal/reader/DatabaseReader.h"
#include "util/HelperState.h"

#include "framework/base/Log.h"
#include "framework/base/Saturate.h"
#include "framework/time/Date.h"
#include "model/MovieObject.h"
#include "model/ModelState.h"
#include "store/internal/ChunkTags.h"
#include "store/internal/RowTypes.h"
#include "store/internal/SmartRuleChunks.h"
#include "store/internal/StoredCounts.h"

#include <algorithm>

namespace movarn::store {

namespace {

constexpr std::int32_t kRecentImportRows = 10;

// The first second of 2050 on the video dates' scale.
double date_limit()
{
    fw::Date limit = fw::Date::from_total_seconds(0);
    limit.SetYear(2050);
    return limit.TotalSeconds();
}

}

DatabaseReader::DatabaseReader(DatabaseStream& stream)
    : m_stream(stream)
    , m_data(*stream.stream)
    , m_date_limit(date_limit())
{
}

bool DatabaseReader::read()
{
    std::uint32_t file_tag = 0;
    std::int32_t count = 0;
    m_stream.readHierarchy(file_tag, count);
    if (file_tag != tag::mvlb)
        return false;
    build_default_columns();

    for_each_stored_child(m_stream, count, [&](std::uint32_t child_tag, std::int32_t child_count) {
        switch (child_tag) {
        case tag::head:
            read_library_head();
            break;
        case tag::keyw:
            m_stream.load_keywords(Variables::state().old_keyword_names);
            break;
        case tag::plya:
            read_playlists(child_count);
            break;
        case tag::beta:
            Variables::state().BetaTestVersion = m_data.ReadInt32();
            break;
        case tag::pref:
            read_library_settings();
            break;
        default:
            break;
        }
    });
    m_stream.skipHierarchy();

    // Stored references are positions in the file: resolve them before any
    // row is dropped.
    resolve_put_back_playlists();
    resolve_playlist_rules();
    check_parent_links();
    publish_sharing_settings();
    drop_legacy_rows();
    return true;
}

void DatabaseReader::read_library_head()
{
    auto& globals = Variables::state();
    (void)m_data.ReadInt32();   // the number of videos: the records tell
    globals.globalBatchImportNum = m_data.ReadInt32();
    (void)m_data.ReadInt32();
    globals.NumRecentImports = kRecentImportRows;
    store::main_window().SetindexNum(m_data.ReadInt32());
    const double version = m_data.ReadDouble();
    double& current = DatabaseStream::CurrentVersionNumber();
    current = std::max(current, DatabaseStream::kFormatVersion);
    if (version > current)
        current = version;
    // Some versions append two numbers that nothing uses; skipping the
    // chunk passes over them.
}

void DatabaseReader::read_library_settings()
{
    auto& globals = Variables::state();
    for (std::int32_t* setting : { &globals.ShowAuthorsFolder, &globals.ShowAlbumsFolder, &globals.ShowGenresFolder,
             &globals.ShowKeywordsFolder, &globals.ShowRecentImports, &globals.NumRecentImports,
             &globals.ShowDuplicatesFolder, &globals.ShowMissingFolder, &globals.ShowUnsupportedFolder })
        *setting = m_data.ReadInt32();
    SharingStuff::state().ShareMovies = m_stream.readBooleanByte();
    globals.DisplayShared = m_stream.readBooleanByte();
}

void DatabaseReader::resolve_put_back_playlists()
{
    const auto& rows = Variables::state().MovieData;
    const auto trash_index = static_cast<std::int32_t>(rows.size()) - 1;
    if (trash_index < 0)
        return;
    // The Trash is not a place to put videos back into.
    for (const auto& movie : rows.back()->itemMovs) {
        std::erase_if(movie->put_back_into_playlists, [&](const auto& entry) {
            if (entry->playlist_ID < 0 || entry->playlist_ID >= trash_index)
                return true;
            entry->playlist_ID = rows[static_cast<std::size_t>(entry->playlist_ID)]->id;
            return false;
        });
    }
}

void DatabaseReader::resolve_playlist_rules()
{
    const auto& rows = Variables::state().MovieData;
    const auto trash_index = static_cast<std::int32_t>(rows.size()) - 1;
    for (std::int32_t index = 1; index < trash_index; ++index) {
        model::MovieDatabase& row = *rows[static_cast<std::size_t>(index)];
        if (row.type != row_type::smart)
            continue;
        for (model::SmartDataClass& rule : row.smartClass) {
            if (rule.act != kPlaylistRuleAttribute)
                continue;
            if (rule.num >= 0 && rule.num < trash_index)
                rule.num = rows[fw::saturating_cast<std::size_t>(rule.num)]->id;
            else
                rule.num = -1;
        }
    }
}

void DatabaseReader::check_parent_links()
{
    // A parent must be a folder row standing before its child, so that no
    // damaged file can make the sidebar's tree loop.
    const auto& rows = Variables::state().MovieData;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        model::MovieDatabase& row = *rows[index];
        const bool earlier_folder = row.parent >= 1 && static_cast<std::size_t>(row.parent) <= index
            && rows[static_cast<std::size_t>(row.parent - 1)]->type == row_type::folder;
        if (!earlier_folder)
            row.parent = 0;
    }
}

void DatabaseReader::publish_sharing_settings()
{
    const auto& globals = Variables::state();
    store::main_window().SetShareMovies2(SharingStuff::state().ShareMovies);
    if (Variables::helpers().PrefsWinOpen)
        store::prefs_window().SetDisplayShared2(globals.DisplayShared);
}

void DatabaseReader::drop_legacy_rows()
{
    auto& rows = Variables::state().MovieData;
    // Only rows between the library row and the Trash: those two hold the
    // videos and stay whatever the file says.
    const auto legacy = [](const std::shared_ptr<model::MovieDatabase>& row) { return row->type == row_type::legacy; };
    if (rows.size() < 3 || std::none_of(rows.begin() + 1, rows.end() - 1, legacy))
        return;
    model::MovieDatabase::setTempParents();
    rows.erase(std::remove_if(rows.begin() + 1, rows.end() - 1, legacy), rows.end() - 1);
    model::MovieDatabase::setParents();
}

}

namespace movarn::store {

bool DatabaseStream::load_database()
{
    // The library row and the Trash are the caller's.
    if (!stream || Variables::state().MovieData.size() < 2)
        return false;
    try {
        return DatabaseReader(*this).read();
    } catch (const std::exception& error) {
        // A damaged file: the caller starts the library afresh.
        fw::log(fw::LogLevel::Debug, "movarn.store", std::string("library database not read: ") + error.what());
        return false;
    }
}

void DatabaseStream::load_keywords(std::vector<std::string>& keywords)
{
    keywords.clear();
    const std::size_t count = read_count(*this, kEmptyStringBytes);
    keywords.reserve(count);
    for (std::size_t n = 0; n < count; ++n)
        keywords.push_back(readString());
}

}
