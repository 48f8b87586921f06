// The writer of the video record chunk 'mobj'.
#include "core/SortedItem.h"
#include "framework/base/Exceptions.h"
#include "framework/base/Saturate.h"
#include "model/MovieObject.h"
#include "store/internal/ChunkTags.h"
#include "store/DatabaseStream.h"
#include "store/internal/PlaylistIdMapping.h"
#include "store/internal/StoredCounts.h"

namespace movarn::store {

namespace {

// Dates are stored as whole seconds, truncated toward zero.
std::int64_t whole_seconds(double seconds)
{
    return fw::saturating_cast<std::int64_t>(seconds);
}

std::int32_t list_position(const core::SortedItemRef& entry)
{
    return entry ? entry->index : -1;
}

}

void DatabaseStream::save_movie_object(const model::MovieObject& movie, bool for_sharing)
{
    fw::BinaryStream& out = checked();
    pushHierarchy(tag::mobj);

    pushHierarchy(tag::head);
    writeString(movie.name);
    out.WriteInt64(whole_seconds(movie.date));
    out.WriteDouble(movie.size);
    out.WriteDouble(movie.time);
    out.WriteInt32(movie.width);
    out.WriteInt32(movie.height);
    out.WriteInt8(static_cast<std::int8_t>(movie.rating));
    out.WriteUInt8(static_cast<std::uint8_t>(movie.type));
    writeBooleanByte(movie.is_protected);
    writeBooleanByte(movie.online_bookmark);
    out.WriteInt64(whole_seconds(movie.date_added));
    out.WriteInt32(for_sharing ? movie.id : movie.batchImportNum);
    out.WriteInt32(0);   // legacy tag flags: none
    writeString(movie.url);
    writeString(movie.notes);
    // Another computer has no use for this computer's file data.
    out.WriteUInt64(for_sharing ? 0 : movie.hash);
    writeBooleanByte(!for_sharing && movie.webloc_exists);
    writeBooleanByte(!for_sharing && movie.missing);
    writeBooleanByte(!for_sharing && movie.unsupported);
    out.WriteInt8(static_cast<std::int8_t>(movie.rotate));
    out.WriteInt8(0);
    popHierarchy();

    pushHierarchy(tag::moei);
    pushHierarchy(tag::dnam);
    writeString(movie.display_name);
    popHierarchy();

    const struct {
        std::string value;
        const core::SortedItemRef& entry;
        std::uint32_t database_tag;
        std::uint32_t sharing_tag;
    } links[] = {
        { movie.author(), movie.author_item, tag::mdri, tag::mdar },
        { movie.album(), movie.album_item, tag::mdai, tag::mdal },
        { movie.genre(), movie.genre_item, tag::mdgi, tag::mdgn },
    };
    for (const auto& link : links) {
        if (link.value.empty())
            continue;
        if (for_sharing) {
            pushHierarchy(link.sharing_tag);
            writeString(link.value);
        } else {
            pushHierarchy(link.database_tag);
            out.WriteInt32(list_position(link.entry));
            out.WriteInt32(0);
        }
        popHierarchy();
    }

    if (!movie.keyword_items.empty()) {
        pushHierarchy(for_sharing ? tag::mdkw : tag::mdki);
        out.WriteInt32(stored_count(movie.keyword_items.size()));
        for (std::size_t n = 0; n < movie.keyword_items.size(); ++n) {
            if (for_sharing) {
                writeString(movie.keyword(static_cast<std::int32_t>(n)));
            } else {
                out.WriteInt32(list_position(movie.keyword_items[n]));
                out.WriteInt32(0);
            }
        }
        popHierarchy();
    }

    if (!for_sharing) {
        pushHierarchy(tag::file);
        out.WriteInt32(stored_count(movie.locations.size()));
        for (const model::FileLocation& location : movie.locations)
            location.save(*this);
        popHierarchy();

        pushHierarchy(tag::mbk2);
        out.WriteDouble(movie.bookmark_time);
        out.WriteInt32(movie.sound_track_index);
        popHierarchy();
    }

    if (movie.play_count > 0) {
        pushHierarchy(tag::mdpl);
        out.WriteInt32(movie.play_count);
        out.WriteInt64(whole_seconds(movie.last_played_time));
        popHierarchy();
    }
    popHierarchy();

    if (!for_sharing && !movie.put_back_into_playlists.empty()) {
        pushHierarchy(tag::mpbd);
        out.WriteInt32(movie.put_back_order);
        out.WriteInt32(stored_count(movie.put_back_into_playlists.size()));
        for (const auto& entry : movie.put_back_into_playlists) {
            if (!entry)
                throw fw::NilObjectException("a put-back entry is missing");
            out.WriteInt32(position_of_row_id(playlist_id_mapping, entry->playlist_ID));
            out.WriteInt32(entry->position);
        }
        popHierarchy();
    }
    popHierarchy();
}

}
