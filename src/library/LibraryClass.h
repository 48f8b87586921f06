#pragma once

#include "core/FourCharCode.h"
#include "core/SortedHashList.h"
#include "framework/base/Exceptions.h"
#include "framework/files/FolderItem.h"
#include "model/FileLocation.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movarn::library {

class FileFilter;

// What an import does with a video file (LibraryClass::type).
namespace library_type {
inline constexpr std::int32_t keep_in_place = 1;
inline constexpr std::int32_t copy_to_library = 2;
inline constexpr std::int32_t move_to_library = 3;
}

// Which places an update run searches (LibraryClass::update).
namespace watch_mode {
inline constexpr std::uint32_t evry = core::four_char_code("evry");   // everywhere but the places left out
inline constexpr std::uint32_t here = core::four_char_code("here");   // only the places given
inline constexpr std::uint32_t rule = core::four_char_code("rule");   // what the library's own rules accept
inline constexpr std::uint32_t dupe = core::four_char_code("dupe");   // only duplicate and missing files
}

// One library of the list of libraries: its name, what an import does with
// files, its media and trash folders, the formats it takes, the places an
// update run searches or leaves out, its file filter and the fingerprints of
// files it must not import again. The list owns its records; a record's id
// holds for one run only.
//
// Kept by the record's users: ignore_these is as long as ignore_locations
// and check_these as check_locations (a place and its switch go together).
class LibraryClass final {
public:
    // A record as the list of libraries reader starts it: every known format
    // in its formats text, the watch mode evry with hidden and private
    // folders left out, Downloads searched, no file filter.
    LibraryClass();
    // A new library taking every known format. A given location is resolved
    // (its path searched when its alias fails) and the folder found stored;
    // one that does not resolve leaves the library's location empty.
    LibraryClass(std::string name, std::int32_t type, std::optional<model::FileLocation> location,
        std::optional<model::FileLocation> trash_location, std::int32_t id);

    // The folder that holds the library's media folder: the parent of the
    // media folder, or of the trash folder when the media folder is gone;
    // nothing when neither exists. Resolving may refresh the stored
    // locations.
    [[nodiscard]] std::optional<fw::FolderItem> containing_folder();

    std::string name;
    std::int32_t type { 0 };
    model::FileLocation location;   // "All Videos" in the library's folder
    model::FileLocation trash_location;   // "Trash" in the library's folder
    std::int32_t id { 0 };
    std::string formats;   // character k: "1" when format k of the format table is taken
    bool format_custom { true };   // false: the program-wide format choice applies
    std::vector<bool> format_enabled;
    bool default_ { false };   // the library opened at start
    std::shared_ptr<FileFilter> file_filter;   // none until first loaded
    bool modify_originals { false };   // renaming a kept-in-place video renames its file
    bool modify_all { false };
    std::uint32_t update { watch_mode::evry };
    std::vector<bool> ignore_these;
    std::vector<model::FileLocation> ignore_locations;
    bool ignore_libraries { false };
    bool ignore_hidden { true };
    std::vector<bool> check_these;
    bool check_downloads { true };
    std::vector<model::FileLocation> check_locations;
    core::SortedHashList removed_files;   // not to be imported again
    bool ignore_private { true };
};

// Raised when the current library's folder cannot be found and the user
// gives up looking for it. It ends the program cleanly, without a crash
// report, so code that swallows errors around optional work passes it on.
class LibraryNotFoundException final : public fw::RuntimeException {
};

}
