#include "store/LibraryStream.h"

#include "framework/base/Exceptions.h"

namespace movarn::store {

namespace {

// The smallest stored place: an empty location (12 bytes) and its switch.
constexpr std::uint64_t kSmallestPlace = 13;
// A stored fingerprint: UInt64 and the Int16 length of its extra bytes.
constexpr std::uint64_t kStoredFingerprint = 10;

}

// Fields up to the Downloads switch are in every list with watch settings;
// the private-folders switch came later and is read only when present.
void LibraryStream::read_watch_settings(library::LibraryClass& library)
{
    library.update = checked().ReadUInt32();
    library.location.load(*this);
    library.trash_location.load(*this);
    library.ignore_hidden = readBooleanByte();
    library.ignore_libraries = readBooleanByte();
    read_places(library.ignore_locations, library.ignore_these);
    library.check_downloads = readBooleanByte();
    read_places(library.check_locations, library.check_these);
    if (!endOfHierarchy())
        library.ignore_private = readBooleanByte();
}

// A count below 0 is read as no places; one that the chunk cannot hold is
// damage, raised before anything is allocated for it.
void LibraryStream::read_places(std::vector<model::FileLocation>& places, std::vector<bool>& switches)
{
    const std::int32_t count = checked().ReadInt32();
    places.clear();
    switches.clear();
    if (count <= 0)
        return;
    if (static_cast<std::uint64_t>(count) > bytes_left_in_hierarchy() / kSmallestPlace)
        throw core::StringBinaryStreamException();
    places.reserve(static_cast<std::size_t>(count));
    switches.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        model::FileLocation place;
        place.load(*this);
        places.push_back(std::move(place));
        switches.push_back(readBooleanByte());
    }
}

void LibraryStream::write_watch_settings(const library::LibraryClass& library)
{
    checked().WriteUInt32(library.update);
    library.location.save(*this);
    library.trash_location.save(*this);
    writeBooleanByte(library.ignore_hidden);
    writeBooleanByte(library.ignore_libraries);
    write_places(library.ignore_locations, library.ignore_these);
    writeBooleanByte(library.check_downloads);
    write_places(library.check_locations, library.check_these);
    writeBooleanByte(library.ignore_private);
}

void LibraryStream::write_places(const std::vector<model::FileLocation>& places, const std::vector<bool>& switches)
{
    if (switches.size() < places.size())
        throw fw::OutOfBoundsException("a place without its switch");
    checked().WriteInt32(static_cast<std::int32_t>(places.size()));
    for (std::size_t i = 0; i < places.size(); ++i) {
        places[i].save(*this);
        writeBooleanByte(switches[i]);
    }
}

void LibraryStream::save_files(core::StringBinaryStream& stream, const core::SortedHashList& list)
{
    if (!stream.stream)
        throw fw::NilObjectException("save_files without a file");
    fw::BinaryStream& out = *stream.stream;
    out.WriteInt32(static_cast<std::int32_t>(list.hashes.size()) - 1);
    for (const std::uint64_t hash : list.hashes) {
        out.WriteUInt64(hash);
        out.WriteInt16(0);
    }
}

void LibraryStream::load_files(core::HierarchyStream& stream, core::SortedHashList& list)
{
    if (!stream.stream)
        throw fw::NilObjectException("load_files without a file");
    fw::BinaryStream& in = *stream.stream;
    const std::int32_t upper_bound = in.ReadInt32();
    if (upper_bound < 0)
        return;
    const std::uint64_t count = static_cast<std::uint64_t>(upper_bound) + 1;
    if (count > stream.bytes_left_in_hierarchy() / kStoredFingerprint)
        throw core::StringBinaryStreamException();
    list.hashes.resize(count);
    for (std::uint64_t& hash : list.hashes) {
        hash = in.ReadUInt64();
        const std::int16_t extra = in.ReadInt16();
        if (extra <= 0)
            continue;
        // Extra bytes past the chunk would make up the next fingerprints.
        if (static_cast<std::uint64_t>(extra) > stream.bytes_left_in_hierarchy())
            throw core::StringBinaryStreamException();
        in.SetPosition(in.Position() + static_cast<std::uint64_t>(extra));
    }
}

}
