#pragma once

#include "framework/files/FolderItem.h"

#include <optional>
#include <string_view>

namespace movarn::library {
class LibraryClass;
}

namespace movarn::store {

struct LibraryList;

inline constexpr std::string_view kFileFilterFileName = "File Filter";

// The library's "File Filter" file in its Data folder, whether it exists or
// not; nothing when the library's name cannot name a folder.
[[nodiscard]] std::optional<fw::FolderItem> file_filter_file(const library::LibraryClass& library);

// Lists of older versions kept each library's removed files in its "File
// Filter" file: reads them for the libraries the list names, through the
// stored rules (see Variables::LoadFileFilter), keeping each watch mode.
void read_removed_files_from_file_filters(const LibraryList& list);

}

// A library's file filter: loaded for its watch mode, saved, and its library
// references kept in step with the list of libraries. Main thread only; none
// of them raises or reports anything.
namespace movarn::Variables {

// Gives the library the filter its watch mode calls for. In the 'rule' mode
// a stored filter already held stays; else the one read from "File Filter";
// else the default rules. Every other mode gets a temporary filter made
// afresh from the library's watch settings. With reset_to_defaults the
// default rules, whatever the mode, without reading the file. Making the
// default rules moves the library's format choice into format rules and
// opens the choice itself up (every format enabled).
void LoadFileFilter(library::LibraryClass& library, bool reset_to_defaults);
// Writes the library's filter to its "File Filter" file, replacing the old
// file only with a complete new one. Nothing for a temporary filter, no
// filter, a missing Data folder, or while the program is crashing.
void SaveFileFilter(const library::LibraryClass& library);
// Brings the library rules of every library's "File Filter" file in step
// with the list of libraries: by_id after the list was written (positions
// follow this run's ids), else after it was read (ids follow the stored
// positions). A missing or damaged file is passed over.
void UpdateFileFilters(bool by_id);

}
