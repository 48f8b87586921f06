#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace movarn::test {

// A chunk file parsed into a tree, to check written files by their chunks.
// A chunk with children holds nothing but them; a leaf's bytes after its
// header are its payload.
struct Chunk {
    std::string tag;
    std::uint64_t size { 0 };
    std::int32_t count { 0 };
    std::string payload;
    std::vector<Chunk> children;

    // The tags of the children in order, "head plvw plin".
    [[nodiscard]] std::string child_tags() const;
    // The first child with that tag; fails the test when there is none.
    [[nodiscard]] const Chunk& child(std::string_view child_tag) const;
};

[[nodiscard]] Chunk parse_chunks(std::string_view bytes);

}
