#pragma once

#include "core/HierarchyStream.h"
#include "core/SortedHashList.h"
#include "framework/files/FolderItem.h"
#include "store/LibraryList.h"

#include <cstddef>

// Lists of libraries older than the 'rmit' chunk left each library's
// removed files in its "File Filter" file (in the Data folder of its cache
// folder), as an 'rmit' child of the filter's 'fifi' root, which the
// filter's writer no longer writes.
namespace movarn::store {

inline constexpr std::string_view kFileFilterFileName = "File Filter";

// Reads the removed files of a "File Filter" file into list, replacing its
// entries (a stored count below 0 leaves them). True when the file is a
// 'fifi' tree read to its end; what was read before a failure stays.
// Raises nothing.
bool load_file_filter_removed_files(core::HierarchyStream& stream, core::SortedHashList& list);

// Gives each library of list.removed_files_in_file_filter the removed files
// of its "File Filter" file in the program folder. A library without a
// readable one gets the default filter when it next needs one, which takes
// every format: format_custom is set and all known_formats entries of
// format_enabled are on. The queue is empty afterwards.
void take_removed_files_from_file_filters(const fw::FolderItem& program_folder, LibraryList& list,
    std::size_t known_formats);

}
