#pragma once

#include "core/ChunkWalk.h"
#include "core/HierarchyStream.h"

#include <cstddef>
#include <cstdint>

namespace movarn::store {

// The fewest bytes one stored item takes, for bounding counts read from a file.
inline constexpr std::uint64_t kChunkHeaderBytes = 16;
inline constexpr std::uint64_t kInt32Bytes = 4;
inline constexpr std::uint64_t kEmptyStringBytes = 8;

// A count read from a file or message for items that each take at least
// min_bytes of what is left of the entered chunk. A count below 1 gives 0;
// one whose items cannot fit is damaged data (StringBinaryStreamException),
// so a hostile count never makes the reader allocate or loop past the data.
[[nodiscard]] std::size_t bounded_count(const core::HierarchyStream& stream, std::int32_t count, std::uint64_t min_bytes);
// Walks the children of the entered chunk, count read from the file and
// bounded as above, each entered, read and left (core::for_each_child).
template<typename Read>
void for_each_stored_child(core::HierarchyStream& stream, std::int32_t count, Read&& read)
{
    core::for_each_child(stream, static_cast<std::int32_t>(bounded_count(stream, count, kChunkHeaderBytes)), read);
}

// Reads an Int32 count and bounds it as above.
[[nodiscard]] std::size_t read_count(core::HierarchyStream& stream, std::uint64_t min_bytes);

// The number of elements of a container as the files store it (Int32).
[[nodiscard]] std::int32_t stored_count(std::size_t size);

}
