#pragma once

#include <cstdint>

// What asked for an import batch (the coordinator's import_source).
namespace movarn::import::import_source {

inline constexpr std::int32_t drop = 0;   // files and folders dropped on the main window
inline constexpr std::int32_t add_files = 1;   // the Add Files command
inline constexpr std::int32_t finder_documents = 2;   // documents the desktop asked the program to open
inline constexpr std::int32_t library_update = 3;   // Update Library
inline constexpr std::int32_t paste = 4;   // a paste of copied videos
inline constexpr std::int32_t missing_files = 5;   // the search for missing files

// Only these batches are judged by a library's rules.
[[nodiscard]] constexpr bool judged_by_rules(std::int32_t source)
{
    return source == library_update || source == missing_files;
}

}
