// Walks any chunk tree the way every loader does: children by count, a
// string read where fields may stand, and every chunk left by skipping.
#include "core/HierarchyStream.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

void walk(movarn::core::HierarchyStream& in, int depth)
{
    std::uint32_t tag = 0;
    std::int32_t count = 0;
    in.readHierarchy(tag, count);
    if (in.canReadString())
        (void)in.readString();
    (void)in.readMemoryBlock();
    for (std::int32_t i = 0; i < count && depth < 64 && !in.endOfHierarchy(); ++i)
        walk(in, depth + 1);
    in.skipHierarchy();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    movarn::core::HierarchyStream in(std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        while (!in.stream->EndOfFile())
            walk(in, 0);
    } catch (const movarn::core::StringBinaryStreamException&) {
        // Damaged data is the expected outcome for most inputs.
    }
    return 0;
}
