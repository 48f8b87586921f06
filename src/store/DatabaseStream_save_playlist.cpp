// The 'play' chunk of one sidebar row in the library database.
#include "core/SortedList.h"
#include "framework/base/Saturate.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "store/internal/ChunkTags.h"
#include "store/internal/DatabaseRowPlacement.h"
#include "store/internal/RowTypes.h"
#include "store/internal/SmartRuleChunks.h"
#include "store/internal/StoredCounts.h"
#include "store/internal/ViewFlagLayout.h"

#include <array>

namespace movarn::store {

namespace {

// The sharing field: 2 for the library row shared by hand only, else 1 or 0.
std::int16_t stored_sharing(const model::MovieDatabase& row, bool library_row)
{
    if (library_row && row.share_manually)
        return 2;
    return row.sharing ? 1 : 0;
}

// The row's value lists with the tag of each, in the order they are stored;
// null for a list the row does not have.
std::array<std::pair<std::uint32_t, core::SortedList*>, 4> value_lists(const model::MovieDatabase& row)
{
    return { { { tag::acr2, row.sorted_authors.get() }, { tag::aca2, row.sorted_albums.get() },
        { tag::acg2, row.sorted_genres.get() }, { tag::ack2, row.sorted_keywords.get() } } };
}

}

void DatabaseStream::save_playlist(const model::MovieDatabase& row, const RowPlacement& placement)
{
    pushHierarchy(tag::play);
    save_playlist_head(row, placement);
    if (row.type == row_type::folder) {
        pushHierarchy(tag::plfp);
        checked().WriteInt32(fw::saturating_cast<std::int32_t>(row.smart_limit));
        popHierarchy();
    } else if (row.type != row_type::playlist) {
        save_smart_settings(row);
    }
    save_view_settings(row);
    if (placement.holds_videos)
        save_videos_and_lists(row);
    save_video_numbers(row);
    popHierarchy();
}

void DatabaseStream::save_playlist_head(const model::MovieDatabase& row, const RowPlacement& placement)
{
    fw::BinaryStream& out = checked();
    pushHierarchy(tag::head);
    writeString(placement.stored_without_name ? std::string_view() : std::string_view(row.name));
    out.WriteInt32(row.scrollPosition);
    out.WriteInt32(row.scrollPositionX);
    out.WriteInt16(stored_sharing(row, placement.library_row));
    writeBooleanByte(row.expanded);
    out.WriteInt8(0);
    out.WriteInt32(placement.parent);
    writeString(row.note);
    popHierarchy();
}

void DatabaseStream::save_smart_settings(const model::MovieDatabase& row)
{
    fw::BinaryStream& out = checked();
    pushHierarchy(tag::plsp);
    pushHierarchy(tag::head);
    out.WriteInt8(0);   // where older versions kept the any/all choice
    writeBooleanByte(row.smart_live_update);
    writeBooleanByte(row.smart_enable_rules);
    writeBooleanByte(row.smart_should_limit);
    out.WriteInt8(0);   // older versions: the limit,
    out.WriteInt8(0);   // its unit
    out.WriteInt8(0);   // and the selection order in one byte each
    writeBooleanByte(row.smart_limit_sort_opposite);
    out.WriteDouble(row.smart_limit);
    out.WriteInt32(row.smartAny);
    out.WriteInt32(row.smart_limit_type);
    out.WriteInt32(row.smart_selected_by);
    popHierarchy();
    save_smart_rules(*this, row.smartClass, &playlist_id_mapping);
    popHierarchy();
}

void DatabaseStream::save_view_settings(const model::MovieDatabase& row)
{
    fw::BinaryStream& out = checked();
    pushHierarchy(tag::plvw);
    pushHierarchy(tag::head);
    out.WriteInt32(0);   // older versions: the view and sort types in one byte each
    out.WriteInt16(static_cast<std::int16_t>(row.thumbnail_size));
    for (const auto flag : kStoredViewFlags)
        writeBooleanByte(row.*flag);
    writeBooleanByte(false);   // retired
    out.WriteInt32(row.view_type);
    out.WriteInt32(row.thumbnail_sort_type);
    out.WriteInt32(row.list_sort_type);
    out.WriteInt32(row.gallery_sort_type);
    popHierarchy();

    pushHierarchy(tag::pcla);
    for (const model::ListBoxHeading& column : row.list_headings) {
        pushHierarchy(tag::pclo);
        out.WriteInt32(column.type);
        out.WriteInt16(static_cast<std::int16_t>(column.width));
        writeBooleanByte(column.visible);
        out.WriteUInt8(0);
        popHierarchy();
    }
    popHierarchy();
    popHierarchy();
}

void DatabaseStream::save_videos_and_lists(const model::MovieDatabase& row)
{
    // The records store their links as positions in these lists.
    for (const auto& [list_tag, list] : value_lists(row)) {
        if (list)
            list->update_index_values();
    }

    pushHierarchy(tag::mvdb);
    pushHierarchy(tag::moba);
    for (const auto& movie : row.itemMovs) {
        if (!movie)
            throw fw::NilObjectException("a video record is missing");
        save_movie_object(*movie, false);
    }
    popHierarchy();
    pushHierarchy(tag::mdac);
    for (const auto& [list_tag, list] : value_lists(row)) {
        if (!list)
            continue;
        pushHierarchy(list_tag);
        list->save_to(*this);
        popHierarchy();
    }
    popHierarchy();
    popHierarchy();
}

void DatabaseStream::save_video_numbers(const model::MovieDatabase& row)
{
    fw::BinaryStream& out = checked();
    pushHierarchy(tag::plin);
    out.WriteInt32(stored_count(row.itemNums.size()));
    for (const std::int32_t number : row.itemNums)
        out.WriteInt32(number);
    popHierarchy();
}

}
