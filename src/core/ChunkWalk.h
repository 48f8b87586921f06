#pragma once

#include "core/HierarchyStream.h"

#include <cstdint>

namespace movarn::core {

// Walks `count` children of the chunk just entered: enters each, calls
// read(tag, child_count) and leaves it at its recorded end, whatever read
// took, so unknown chunks and fields appended by later versions are passed
// over. Raises the stream's end-of-data error for a damaged child.
template<typename Read>
void for_each_child(HierarchyStream& stream, std::int32_t count, Read&& read)
{
    for (std::int32_t i = 0; i < count; ++i) {
        std::uint32_t tag = 0;
        std::int32_t children = 0;
        stream.readHierarchy(tag, children);
        read(tag, children);
        stream.skipHierarchy();
    }
}

}
