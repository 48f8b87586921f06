// The reader of the video record chunk 'mobj', legacy forms included. The
// record may come from another computer, so every count is bounded by what
// is left of its chunk.
#include "library/FileNames.h"
#include "model/ModelState.h"
#include "model/MovieObject.h"
#include "model/PutBackIntoPlaylist.h"
#include "store/DatabaseStream.h"
#include "store/PictureServices.h"
#include "store/internal/ChunkTags.h"
#include "store/internal/StoredCounts.h"

namespace movarn::store {

namespace {

// Fewest bytes of a stored file location (an empty string and an empty block)
// and of a pair of Int32.
constexpr std::uint64_t kLocationBytes = kEmptyStringBytes + kInt32Bytes;
constexpr std::uint64_t kPairBytes = 2 * kInt32Bytes;

void read_head(DatabaseStream& in, fw::BinaryStream& data, model::MovieObject& movie, bool for_sharing)
{
    movie.name = in.readString();
    movie.date = static_cast<double>(data.ReadInt64());
    movie.size = data.ReadDouble();
    movie.time = data.ReadDouble();
    movie.width = data.ReadInt32();
    movie.height = data.ReadInt32();
    movie.rating = data.ReadInt8();
    movie.type = data.ReadUInt8();
    movie.is_protected = in.readBooleanByte();
    movie.online_bookmark = in.readBooleanByte();
    movie.date_added = static_cast<double>(data.ReadInt64());
    (for_sharing ? movie.id : movie.batchImportNum) = data.ReadInt32();

    // Legacy tag flags: a count, one byte each, filled to four.
    const std::size_t flags = read_count(in, 1);
    movie.old_keyword_system.assign(flags, false);
    for (std::size_t n = 0; n < flags; ++n)
        movie.old_keyword_system[n] = in.readBooleanByte();
    data.SetPosition(data.Position() + (4 - flags % 4) % 4);

    movie.url = in.readString();
    movie.notes = in.readString();
    // Older versions end the chunk before any of these groups.
    if (in.endOfHierarchy())
        return;
    movie.hash = data.ReadUInt64();
    if (in.endOfHierarchy())
        return;
    movie.webloc_exists = in.readBooleanByte();
    movie.missing = in.readBooleanByte();
    if (in.endOfHierarchy())
        return;
    movie.unsupported = in.readBooleanByte();
    movie.rotate = data.ReadInt8();
}

void read_extended_info_child(DatabaseStream& in, fw::BinaryStream& data, std::uint32_t child_tag,
    model::MovieObject& movie)
{
    switch (child_tag) {
    case tag::dnam:
        movie.display_name = in.readString();
        break;
    case tag::mdri:
        movie.author_load_index = data.ReadInt32();
        break;
    case tag::mdai:
        movie.album_load_index = data.ReadInt32();
        break;
    case tag::mdgi:
        movie.genre_load_index = data.ReadInt32();
        break;
    case tag::mdki: {
        const std::size_t count = read_count(in, kPairBytes);
        movie.keyword_load_index.assign(count, 0);
        for (std::size_t n = 0; n < count; ++n) {
            movie.keyword_load_index[n] = data.ReadInt32();
            (void)data.ReadInt32();
        }
        break;
    }
    case tag::mdar:
        movie.author_load_value = in.readString();
        break;
    case tag::mdal:
        movie.album_load_value = in.readString();
        break;
    case tag::mdgn:
        movie.genre_load_value = in.readString();
        break;
    case tag::mdkw: {
        const std::size_t count = read_count(in, kEmptyStringBytes);
        movie.keyword_load_value.assign(count, {});
        for (std::size_t n = 0; n < count; ++n)
            movie.keyword_load_value[n] = in.readString();
        break;
    }
    case tag::file: {
        const std::size_t count = read_count(in, kLocationBytes);
        movie.locations.assign(count, {});
        for (std::size_t n = 0; n < count; ++n)
            movie.locations[n].load(in);
        break;
    }
    case tag::mdlc:
        movie.locations.emplace_back(in.readString());
        break;
    case tag::mbk2:
        movie.bookmark_time = data.ReadDouble();
        movie.sound_track_index = data.ReadInt32();
        break;
    case tag::mdbk:
        movie.bookmark_time = data.ReadInt32() / 1000.0;
        break;
    case tag::mdpl:
        movie.play_count = data.ReadInt32();
        movie.last_played_time = static_cast<double>(data.ReadInt64());
        break;
    default:
        break;
    }
}

void read_extended_info(DatabaseStream& in, fw::BinaryStream& data, std::int32_t child_count, model::MovieObject& movie)
{
    movie.locations.clear();
    for_each_stored_child(in, child_count, [&](std::uint32_t child_tag, std::int32_t) {
        read_extended_info_child(in, data, child_tag, movie);
    });
}

void read_put_back_entries(DatabaseStream& in, fw::BinaryStream& data, model::MovieObject& movie)
{
    movie.put_back_order = data.ReadInt32();
    const std::size_t count = read_count(in, kPairBytes);
    for (std::size_t n = 0; n < count; ++n) {
        const std::int32_t playlist = data.ReadInt32();
        const std::int32_t position = data.ReadInt32();
        // A negative playlist is a row that was not written.
        if (playlist >= 0)
            movie.put_back_into_playlists.push_back(std::make_shared<model::PutBackIntoPlaylist>(playlist, position));
    }
}

}

void DatabaseStream::load_movie_object(model::MovieObject& movie, bool for_sharing)
{
    fw::BinaryStream& data = checked();
    std::uint32_t record_tag = 0;
    std::int32_t child_count = 0;
    readHierarchy(record_tag, child_count);
    for_each_stored_child(*this, child_count, [&](std::uint32_t child_tag, std::int32_t grandchildren) {
        switch (child_tag) {
        case tag::head:
            read_head(*this, data, movie, for_sharing);
            break;
        case tag::moei:
            read_extended_info(*this, data, grandchildren, movie);
            break;
        case tag::thmb:
            // A picture that does not decode is dropped.
            movie.pic = store::pictures().StringtoPicture(readString(), "image/png");
            break;
        case tag::mpbd:
            read_put_back_entries(*this, data, movie);
            break;
        default:
            break;
        }
    });
    skipHierarchy();

    if (movie.display_name.empty()) {
        movie.display_name = Variables::GetFileName(movie.name);
        if (movie.display_name.empty())
            movie.display_name = movie.name;
    }
}

}
