// The item chunks of 'plya', one per sidebar row: the item loop, the row's
// head, its kind, smart settings and video numbers.
#include "framework/base/Exceptions.h"
#include "model/ModelState.h"
#include "model/SharingRows.h"
#include "model/SidebarArtwork.h"
#include "model/SidebarRows.h"
#include "store/internal/ChunkTags.h"
#include "store/internal/RowTypes.h"
#include "store/internal/SmartRuleChunks.h"
#include "store/internal/StoredCounts.h"
#include "store/internal/reader/DatabaseReader.h"

namespace movarn::store {

namespace {

// Older versions stored "all rules" in one byte as 92.
constexpr std::int8_t kLegacyAllRules = 92;

}

void DatabaseReader::read_playlists(std::int32_t count)
{
    const std::size_t items = bounded_count(m_stream, count, kChunkHeaderBytes);
    for (std::size_t number = 1; number <= items; ++number)
        read_playlist(number, items);
}

void DatabaseReader::read_playlist(std::size_t number, std::size_t count)
{
    std::uint32_t item_tag = 0;
    std::int32_t child_count = 0;
    m_stream.readHierarchy(item_tag, child_count);
    for_each_stored_child(m_stream, child_count, [&](std::uint32_t child_tag, std::int32_t grandchildren) {
        switch (child_tag) {
        case tag::head:
            read_playlist_head(number, count);
            break;
        case tag::plsp:
            read_smart_settings(grandchildren);
            break;
        case tag::plfp:
            current_row().type = row_type::folder;
            current_row().smart_limit = m_data.ReadInt32();
            break;
        case tag::plwp:
            current_row().type = row_type::legacy;
            break;
        case tag::plvw:
            read_view_settings(grandchildren);
            break;
        case tag::mvdb:
            read_videos_and_lists(grandchildren);
            break;
        case tag::plin:
            read_video_numbers();
            break;
        default:
            break;
        }
    });
    m_stream.skipHierarchy();
    complete_playlist(number, count);
}

model::MovieDatabase& DatabaseReader::current_row()
{
    if (!m_current_row)
        throw fw::NilObjectException("a sidebar item without its head");
    return *m_current_row;
}

void DatabaseReader::read_playlist_head(std::size_t number, std::size_t count)
{
    auto& rows = Variables::state().MovieData;
    const std::string name = m_stream.readString();
    // The first item is the library row and the last the Trash, both made
    // by the caller and named by it; every item between is a new row.
    const bool first = number == 1;
    const bool last = !first && number == count;
    if (first) {
        m_current_row = rows.front();
    } else if (last) {
        m_current_row = rows.back();
    } else {
        m_current_row = std::make_shared<model::MovieDatabase>(false);
        m_current_row->name = name;
        rows.insert(rows.end() - 1, m_current_row);
    }
    model::MovieDatabase& row = *m_current_row;
    const auto index = static_cast<std::int32_t>(first ? 0 : last ? rows.size() - 1 : rows.size() - 2);

    row.id = Variables::GetNewPlaylistID();
    row.scrollPosition = m_data.ReadInt32();
    row.scrollPositionX = m_data.ReadInt32();
    const std::int16_t sharing = m_data.ReadInt16();
    if (!first) {
        row.sharing = sharing == 1 && SharingStuff::CanSharePlaylist(index);
    } else if (sharing == 2 || sharing == 1) {
        row.share_manually = sharing == 2;
        row.sharing = sharing == 1;
    }
    row.expanded = m_stream.readBooleanByte();
    m_data.SetPosition(m_data.Position() + 1);
    row.parent = m_data.ReadInt32();
    row.note = m_stream.readString();
    row.type = row_type::playlist;
    row.view_type = -1;   // until its view settings are read
}

void DatabaseReader::read_smart_settings(std::int32_t count)
{
    model::MovieDatabase& row = current_row();
    row.type = row_type::smart;
    for_each_stored_child(m_stream, count, [&](std::uint32_t child_tag, std::int32_t grandchildren) {
        if (child_tag == tag::head)
            read_smart_head(row);
        else if (child_tag == tag::spca)
            row.smartClass = load_smart_rules(m_stream, grandchildren);
    });
}

void DatabaseReader::read_smart_head(model::MovieDatabase& row)
{
    const std::int8_t any = m_data.ReadInt8();
    row.smartAny = any == kLegacyAllRules ? 2 : any;
    row.smart_live_update = m_stream.readBooleanByte();
    row.smart_enable_rules = m_stream.readBooleanByte();
    row.smart_should_limit = m_stream.readBooleanByte();
    row.smart_limit = m_data.ReadInt8();
    row.smart_limit_type = m_data.ReadInt8();
    row.smart_selected_by = m_data.ReadInt8();
    row.smart_limit_sort_opposite = m_stream.readBooleanByte();
    // Older versions end here, with the four values above in one byte each.
    if (m_stream.endOfHierarchy())
        return;
    row.smart_limit = m_data.ReadDouble();
    row.smartAny = m_data.ReadInt32();
    row.smart_limit_type = m_data.ReadInt32();
    row.smart_selected_by = m_data.ReadInt32();
}

void DatabaseReader::read_video_numbers()
{
    model::MovieDatabase& row = current_row();
    const std::size_t count = read_count(m_stream, kInt32Bytes);
    row.itemNums.assign(count, 0);
    for (std::size_t n = 0; n < count; ++n)
        row.itemNums[n] = m_data.ReadInt32();
}

void DatabaseReader::complete_playlist(std::size_t number, std::size_t count)
{
    if (number == 1 || number == count || !m_current_row)
        return;
    model::SidebarArtwork& artwork = model::sidebar_artwork();
    switch (m_current_row->type) {
    case row_type::smart:
        m_current_row->pic = artwork.SmartPlaylistIcon();
        break;
    case row_type::folder:
        m_current_row->pic = artwork.FolderIcon();
        break;
    default:
        m_current_row->pic = artwork.PlaylistIcon();
        break;
    }
}

}
