#pragma once

#include "core/HierarchyStream.h"

#include <cstdint>
#include <vector>

namespace movarn::library {
class FileFilter;
class LibraryClass;
}

namespace movarn::store {

// A library's "File Filter" file: a 'fifi' root holding 'fida' with the
// filter's switches ('head') and its rules ('spca', the rule chunks of the
// library database). Files of older versions may also hold the library's
// removed files ('rmit'), which this program never writes. Chunks of other
// tags are passed over at every level.
class FileFilterStream final : public core::HierarchyStream {
public:
    using HierarchyStream::HierarchyStream;

    // Reads the tree at the current position into filter and, from an
    // 'rmit' chunk, into the library's removed files (not read without a
    // library). True when a 'fifi' tree was read to its end; false when the
    // first chunk is not 'fifi' or a read failed, keeping what was read
    // before. Every load sets ignore_duplicates, whatever the file holds.
    // Raises nothing.
    bool load_filter(library::FileFilter& filter, library::LibraryClass* library);
    // Writes the tree at the current position of a new file. Raises nothing:
    // a failure leaves chunks open, so write_complete() answers false.
    void save_filter(const library::FileFilter& filter);
    // Brings the two numbers of every library rule of an open read-write
    // file back into step, in place: with by_id the position (num2) follows
    // the id (num) through id_mapping (entry k: the position of the library
    // whose id is k); without, the id follows the position through the
    // program's list of libraries. The photo and music library values (-3,
    // -4) stay; anything that names no library becomes -1. Only the first
    // 'spca' is changed and the file's length never changes. Raises nothing.
    void update_filter(const std::vector<std::int32_t>& id_mapping, bool by_id);
    // The stored ignore-duplicates switch alone; true when the file holds
    // none or cannot be read. Raises nothing.
    bool load_ignore_duplicates();

private:
    // Enters the first chunk of that tag inside a 'fida' of the 'fifi' tree
    // at the current position, its child count in count; false when there
    // is none. Raises the stream's end-of-data error for a damaged file.
    bool enter_filter_part(std::uint32_t wanted, std::int32_t& count);
    void read_head(library::FileFilter& filter);
    void update_rules(std::int32_t count, const std::vector<std::int32_t>& id_mapping, bool by_id);
};

}
