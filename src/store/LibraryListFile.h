#pragma once

#include "framework/files/FolderItem.h"
#include "store/LibraryList.h"

#include <cstddef>
#include <string_view>

namespace movarn::store {

inline constexpr std::string_view kLibraryListFileName = "Movarn Libraries";

// What saving the list of libraries needs of the layers above it.
class LibraryListHost {
public:
    virtual ~LibraryListHost() = default;

    // The program is handling an unhandled failure: nothing is saved then.
    [[nodiscard]] virtual bool crashing() const = 0;
    // Rewrites the library references of every library's "File Filter"
    // file; with renumber, through generate_ID_mapping of the list just
    // saved, so that they hold the ids of the next start. By default
    // Variables::UpdateFileFilters does it.
    virtual void UpdateFileFilters(bool renumber);
};

// Reads "Movarn Libraries" of the folder into list (see
// LibraryStream::load_library_data). When the file is missing or damaged, a
// leftover of an interrupted save is read instead and takes its name. True
// when a file was read whole; otherwise list holds what the file itself
// gave before it failed.
bool load_library_list(const fw::FolderItem& folder, LibraryList& list, std::size_t known_formats);

// Makes list the program's list of libraries (Variables::state()): its
// libraries and LibraryGlobalID; its default formats when it holds them; and
// the library marked current as LibraryCurrent at LibraryIndex, when one is.
// What the list does not hold keeps its value.
// Libraries of older lists then get their removed files from their "File
// Filter" files (read_removed_files_from_file_filters).
void apply_library_list(const LibraryList& list);

}

namespace movarn::Variables {

// Writes the program's list of libraries (Variables::state().LibraryData
// and the default formats) to "Movarn Libraries" in the program folder,
// replacing the file safely; then deletes the items "Library Data" and
// "Library Formats" of older versions and renumbers the file filters'
// library references. Raises nothing: a failure leaves the previous list
// in place and is only logged. Does nothing without a host (installed once
// the list is read) or while the program is crashing.
void SaveLibraryData();

}
