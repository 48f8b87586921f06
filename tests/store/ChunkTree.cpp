#include "ChunkTree.h"

#include "core/FourCharCode.h"
#include "core/HierarchyStream.h"

#include <gtest/gtest.h>

namespace movarn::test {

namespace {

Chunk read_chunk(core::HierarchyStream& in)
{
    Chunk chunk;
    const std::uint64_t start = in.stream->Position();
    std::uint32_t tag = 0;
    in.readHierarchy(tag, chunk.count);
    chunk.tag = core::four_char_text(tag);
    chunk.size = in.read_hierarchy_end_positions.back() - start;
    if (chunk.count == 0)
        chunk.payload = in.stream->Read(chunk.size - 16);
    for (std::int32_t n = 0; n < chunk.count; ++n)
        chunk.children.push_back(read_chunk(in));
    in.skipHierarchy();
    return chunk;
}

}

std::string Chunk::child_tags() const
{
    std::string tags;
    for (const Chunk& c : children)
        tags += (tags.empty() ? "" : " ") + c.tag;
    return tags;
}

const Chunk& Chunk::child(std::string_view child_tag) const
{
    for (const Chunk& c : children) {
        if (c.tag == child_tag)
            return c;
    }
    ADD_FAILURE() << "no '" << child_tag << "' in '" << tag << "'";
    static const Chunk none;
    return none;
}

Chunk parse_chunks(std::string_view bytes)
{
    core::HierarchyStream in(bytes);
    return read_chunk(in);
}

}
