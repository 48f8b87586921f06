#include "store/internal/StoredCounts.h"

#include "framework/base/Exceptions.h"

#include <limits>

namespace movarn::store {

std::size_t bounded_count(const core::HierarchyStream& stream, std::int32_t count, std::uint64_t min_bytes)
{
    if (count <= 0)
        return 0;
    if (static_cast<std::uint64_t>(count) > stream.bytes_left_in_hierarchy() / min_bytes)
        throw core::StringBinaryStreamException();
    return static_cast<std::size_t>(count);
}

std::size_t read_count(core::HierarchyStream& stream, std::uint64_t min_bytes)
{
    if (!stream.stream)
        throw fw::NilObjectException("DatabaseStream without a file");
    return bounded_count(stream, stream.stream->ReadInt32(), min_bytes);
}

std::int32_t stored_count(std::size_t size)
{
    if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw fw::OutOfBoundsException("too many elements to store");
    return static_cast<std::int32_t>(size);
}

}
