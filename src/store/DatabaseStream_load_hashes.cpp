#include "store/DatabaseStream.h"

#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "store/internal/ChunkTags.h"
#include "store/internal/StoredCounts.h"

namespace movarn::store {

namespace {

// The fixed fields of a record's head between its name and its flags.
constexpr std::uint64_t kFixedHeadBytes = 48;

}

void DatabaseStream::load_hashes(std::vector<std::shared_ptr<model::MovieDatabase>>& rows)
{
    try {
        std::uint32_t tag = 0;
        std::int32_t count = 0;
        readHierarchy(tag, count);
        if (tag != tag::mvlb)
            return;
        for_each_stored_child(*this, count, [&](std::uint32_t child, std::int32_t children) {
            if (child != tag::plya)
                return;
            const std::size_t saved_rows = bounded_count(*this, children, kChunkHeaderBytes);
            std::size_t position = 0;
            core::for_each_child(*this, static_cast<std::int32_t>(saved_rows), [&](std::uint32_t, std::int32_t parts) {
                // The library row is saved first and the Trash last; the
                // rows between hold no videos of their own.
                model::MovieDatabase* target = nullptr;
                if (!rows.empty() && position == 0)
                    target = rows.front().get();
                else if (!rows.empty() && position == saved_rows - 1)
                    target = rows.back().get();
                ++position;
                for_each_stored_child(*this, parts, [&](std::uint32_t part, std::int32_t lists) {
                    if (part != tag::mvdb)
                        return;
                    for_each_stored_child(*this, lists, [&](std::uint32_t list, std::int32_t records) {
                        if (list == tag::moba && target)
                            load_video_hashes(*target, records);
                    });
                });
            });
        });
        skipHierarchy();
    } catch (const fw::RuntimeException&) {
        // A damaged file: the rows keep the videos read whole.
    }
}

void DatabaseStream::load_video_hashes(model::MovieDatabase& row, std::int32_t count)
{
    row.itemMovs.clear();
    row.itemMovs.reserve(bounded_count(*this, count, kChunkHeaderBytes));
    for_each_stored_child(*this, count, [&](std::uint32_t, std::int32_t parts) {
        auto movie = std::make_shared<model::MovieObject>();
        for_each_stored_child(*this, parts, [&](std::uint32_t part, std::int32_t) {
            if (part == tag::head)
                load_video_hash_head(*movie);
        });
        row.itemMovs.push_back(std::move(movie));
    });
}

// A record's head as the database writes it: the name, fixed fields, the
// old keyword flags (a count, a byte each, filled to four), the address,
// the notes, then the fingerprint, absent in records stored without one.
void DatabaseStream::load_video_hash_head(model::MovieObject& movie)
{
    fw::BinaryStream& in = checked();
    movie.name = readString();
    in.SetPosition(in.Position() + kFixedHeadBytes);
    const std::uint64_t flags = bounded_count(*this, in.ReadInt32(), 1);
    in.SetPosition(in.Position() + flags + (4 - flags % 4) % 4);
    movie.url = readString();
    skipString();
    if (!endOfHierarchy())
        movie.hash = in.ReadUInt64();
}

}
