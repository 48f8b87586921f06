#pragma once

#include "framework/base/Result.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace movarn::import {

// The library's folders a helper writes into.
struct LibraryFolders {
    std::string thumbnails;   // "All Videos" in the library's cache folder; its "Trash" lies beside it
    std::string all_videos;   // "All Videos" in the library's folder
    std::string trash;        // "Trash" in the library's folder

    friend bool operator==(const LibraryFolders&, const LibraryFolders&) = default;
};

// The command line of the import helper movarn-updater. It is an argument
// vector that no shell sees, so paths need no quoting:
//   program pid, library type, thumbnail position (percent of the length),
//   list index (-1: the Trash), job file, result file, moving folder or "0",
//   then the three library folders when all of them exist.
struct UpdaterArguments {
    std::int32_t program_pid { 0 };
    std::int32_t library_type { 0 };
    std::int32_t preview_from { 10 };      // the setting Variables::settings().GetPreviewFrom
    std::int32_t list_index { 0 };
    std::string job_file;
    std::string result_file;
    std::string moving_folder;             // empty: none
    std::optional<LibraryFolders> library_folders;

    // The arguments after the program's path.
    [[nodiscard]] std::vector<std::string> to_arguments() const;
    // Refuses a count, number or path that does not fit the form above.
    [[nodiscard]] static fw::Result<UpdaterArguments> parse(std::span<const std::string> arguments);

    friend bool operator==(const UpdaterArguments&, const UpdaterArguments&) = default;
};

}
