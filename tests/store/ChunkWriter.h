#pragma once

#include "core/FourCharCode.h"
#include "store/DatabaseStream.h"

#include <string>
#include <string_view>

namespace movarn::test {

// Writes chunk data by hand, for the forms the program's writer does not
// make (older versions, damaged files): chunk() opens a chunk, runs its body,
// which writes fields and child chunks through out and data, and closes it.
class ChunkWriter final {
public:
    template<typename Body>
    ChunkWriter& chunk(const char (&tag)[5], Body&& body)
    {
        out.pushHierarchy(core::four_char_code(tag));
        body();
        out.popHierarchy();
        return *this;
    }
    ChunkWriter& chunk(const char (&tag)[5])
    {
        return chunk(tag, [] { });
    }

    [[nodiscard]] std::string bytes() const { return out.stream->memory_contents(); }

    store::DatabaseStream out { std::string_view() };
    fw::BinaryStream& data { *out.stream };
};

}
