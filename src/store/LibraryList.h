#pragma once

#include "core/FourCharCode.h"
#include "core/SortedHashList.h"
#include "model/FileLocation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movarn::store {

// One library as the list of libraries keeps it: the stored properties of
// the library record, with the same names. The library layer turns it into
// its library record and back.
struct LibraryRecord {
    std::string name;
    std::int32_t type { 0 };   // only its low byte is stored
    bool default_ { false };   // the current library, opened at the next start
    bool modify_originals { false };
    bool modify_all { false };
    bool format_custom { true };   // the library has its own choice of formats
    std::vector<bool> format_enabled;   // entry i: format i of the format table
    std::uint32_t update { core::four_char_code("evry") };   // the watch mode
    model::FileLocation location;   // the media folder
    model::FileLocation trash_location;
    bool ignore_hidden { true };
    bool ignore_libraries { false };
    bool ignore_private { true };
    std::vector<model::FileLocation> ignore_locations;
    std::vector<bool> ignore_these;   // one switch per place of ignore_locations
    bool check_downloads { true };
    std::vector<model::FileLocation> check_locations;
    std::vector<bool> check_these;   // one switch per place of check_locations
    core::SortedHashList removed_files;

    // Given on reading, in list order from the list's LibraryGlobalID.
    std::int32_t id { 0 };
    // Read from lists of older versions: no 'rmit' chunk means the removed
    // files are still in the library's "File Filter" file, which the
    // library layer reads in the 'rule' watch mode.
    bool removed_files_in_file_filter { false };
};

// The list of libraries and the default choice of formats, used by every
// library without a choice of its own.
struct LibraryList {
    // Left as it was when the list holds no default-formats record.
    std::optional<std::vector<bool>> LibraryData_format_enabled;
    std::vector<LibraryRecord> libraries;
    // The id the next library read or created receives.
    std::int32_t LibraryGlobalID { 0 };
    // The position of the last library read with default_ set.
    std::optional<std::int32_t> LibraryIndex;
};

}
