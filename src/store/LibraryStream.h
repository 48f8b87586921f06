#pragma once

#include "core/HierarchyStream.h"
#include "store/LibraryList.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace movarn::store {

// The list of libraries "Movarn Libraries": a 'libs' root holding one
// 'liba', whose first 'libo' holds the default choice of formats ('form')
// and each further 'libo' one library ('head', 'modf', 'updt', 'rmit',
// 'form'). Chunks of other tags are passed over at every level; lists of
// older versions without 'updt' or 'rmit' are read too.
class LibraryStream final : public core::HierarchyStream {
public:
    using core::HierarchyStream::HierarchyStream;

    // Reads the whole file, appending the libraries to list.LibraryData with
    // ids from list.LibraryGlobalID on. Format choices are completed to
    // known_formats entries. True when the root is 'libs' and the tree was
    // read to its end; false when it is not or a read failed, keeping what
    // was read before. Raises nothing.
    bool load_library_data(LibraryList& list, std::size_t known_formats);
    // Writes the whole tree at the start of a freshly created file. Raises
    // the stream's failures, NilObjectException for a missing library, and
    // OutOfBoundsException for a library whose switches do not match its
    // places or whose format choice exceeds 127.
    void save_library_data(const LibraryList& list);

    // The stored form of a fingerprint list: Int32 count - 1, then per
    // fingerprint a UInt64 and an Int16 length of extra bytes (written 0).
    static void save_files(core::StringBinaryStream& stream, const core::SortedHashList& list);
    // Reads that form into list.hashes, in the order stored; a count below 0
    // leaves the list as it was. A count, or extra bytes, the chunk cannot
    // hold raise the stream's end-of-data error, the count before anything
    // is allocated.
    static void load_files(core::HierarchyStream& stream, core::SortedHashList& list);

private:
    void read_default_formats(std::int32_t count, LibraryList& list, std::size_t known_formats);
    void read_library(std::int32_t count, LibraryList& list, std::size_t known_formats);
    void read_library_head(library::LibraryClass& library, std::string& old_media, std::string& old_trash);
    std::vector<bool> read_formats(bool* format_custom, std::size_t known_formats);
    void read_watch_settings(library::LibraryClass& library);
    void read_places(std::vector<model::FileLocation>& places, std::vector<bool>& switches);

    void write_library(const library::LibraryClass& library);
    void write_formats(bool format_custom, const std::vector<bool>& formats);
    void write_watch_settings(const library::LibraryClass& library);
    void write_places(const std::vector<model::FileLocation>& places, const std::vector<bool>& switches);
};

// Turns this run's library ids into positions in the list as saved, which
// are the ids the libraries get at the next start: entry k is the position
// in Variables::state().LibraryData of the library whose id is k, -1 when
// none has it. The table has LibraryGlobalID + 1 entries.
[[nodiscard]] std::vector<std::int32_t> generate_ID_mapping();

}
