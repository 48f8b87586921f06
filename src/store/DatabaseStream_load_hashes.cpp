#include "store/DatabaseStream.h"

#include "store/internal/ChunkTags.h"
#include "store/internal/StoredCounts.h"

namespace movarn::store {

namespace {

// The fixed fields of a record's head between its name and its flags.
constexpr std::uint64_t kFixedHeadBytes = 48;

}

void DatabaseStream::load_hashes(std::vector<StoredVideoFile>& library_row, std::vector<StoredVideoFile>& trash)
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
                std::vector<StoredVideoFile>* target = nullptr;
                if (position == 0)
                    target = &library_row;
                else if (position == saved_rows - 1)
                    target = &trash;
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

void DatabaseStream::load_video_hashes(std::vector<StoredVideoFile>& row, std::int32_t count)
{
    row.clear();
    row.reserve(bounded_count(*this, count, kChunkHeaderBytes));
    for_each_stored_child(*this, count, [&](std::uint32_t, std::int32_t parts) {
        StoredVideoFile video;
        for_each_stored_child(*this, parts, [&](std::uint32_t part, std::int32_t) {
            if (part == tag::head)
                load_video_hash_head(video);
        });
        row.push_back(std::move(video));
    });
}

// A record's head as the database writes it: the name, fixed fields, the
// old keyword flags (a count, a byte each, filled to four), the address,
// the notes, then the fingerprint, absent in records stored without one.
void DatabaseStream::load_video_hash_head(StoredVideoFile& video)
{
    fw::BinaryStream& in = checked();
    video.name = readString();
    in.SetPosition(in.Position() + kFixedHeadBytes);
    const std::uint64_t flags = bounded_count(*this, in.ReadInt32(), 1);
    in.SetPosition(in.Position() + flags + (4 - flags % 4) % 4);
    video.url = readString();
    skipString();
    if (!endOfHierarchy())
        video.hash = in.ReadUInt64();
}

}
