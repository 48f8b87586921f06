#pragma once

#include <cstdint>

// The kinds of import batch the filter tells apart (the coordinator's
// import_source).
namespace movarn::import::import_source {

inline constexpr std::int32_t library_update = 3;   // Update Library
inline constexpr std::int32_t missing_files = 5;   // the search for missing files

// Only these batches are judged by a library's rules.
[[nodiscard]] constexpr bool judged_by_rules(std::int32_t source)
{
    return source == library_update || source == missing_files;
}

}
