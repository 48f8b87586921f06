#pragma once

#include "library/LibraryClass.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace movarn::store {

// The list of libraries as one file holds it, under the names of the
// program-wide values it becomes (apply_library_list): the libraries in list
// order and the default choice of formats, used by every library without a
// choice of its own.
struct LibraryList {
    // Left as it was when the list holds no default-formats record.
    std::optional<std::vector<bool>> LibraryData_format_enabled;
    std::vector<std::shared_ptr<library::LibraryClass>> LibraryData;
    // The id the next library read or created receives.
    std::int32_t LibraryGlobalID { 0 };
    // The position of the last library read with default_ set.
    std::optional<std::int32_t> LibraryIndex;
    // Libraries read from lists of older versions, which had no 'rmit'
    // chunk: their removed files are still in their "File Filter" file,
    // which the file filter loading reads in the 'rule' watch mode.
    std::vector<std::shared_ptr<library::LibraryClass>> removed_files_in_file_filter;
};

}
