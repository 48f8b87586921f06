#pragma once

#include "core/StringBinaryStream.h"

#include <cstdint>
#include <vector>

namespace movarn::core {

// Nested, tagged, size-prefixed chunks on the program's file stream: the
// container of every data file and of the video records sent between
// computers. A chunk is UInt64 size (header included), UInt32 tag, Int32
// child count, then its fields and child chunks.
//
// A writer opens a chunk, writes its content and closes it; the header is
// filled in on closing. A reader enters a chunk, reads what it knows, and
// leaves it by jumping to its end, so unknown chunks and fields that later
// versions appended are passed over.
//
// Headers are filled in as each chunk closes, so closing the stream has
// nothing left to complete.
//
// Reading is hardened for data from other computers: a chunk smaller than
// its header, one whose end overflows, or one that ends past the file or
// past the chunk that holds it, raises StringBinaryStreamException.
class HierarchyStream : public StringBinaryStream {
public:
    using StringBinaryStream::StringBinaryStream;

    void pushHierarchy(std::uint32_t tag);
    void popHierarchy();
    void readHierarchy(std::uint32_t& tag, std::int32_t& count);
    void skipHierarchy();
    [[nodiscard]] bool endOfHierarchy() const;

    // Bytes left before the end of the innermost entered chunk (or of the
    // data when none is entered): the bound for any count read inside it.
    [[nodiscard]] std::uint64_t bytes_left_in_hierarchy() const;
    // Whether every chunk opened was closed and every write so far succeeded:
    // only then is a written file complete.
    [[nodiscard]] bool write_complete() const;

    std::vector<std::uint64_t> write_hierarchy_position;
    std::vector<std::uint64_t> read_hierarchy_end_positions;
    std::vector<std::int32_t> write_hierarchy_count;
};

}
