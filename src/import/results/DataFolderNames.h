#pragma once

#include <string_view>

// The files an import batch leaves in the current library's Data folder.
namespace movarn::import {

// "Movarn Update " and a number from 1: the helpers' result files.
inline constexpr std::string_view kUpdateFilePrefix = "Movarn Update ";
inline constexpr std::string_view kDuplicatesListName = "Movarn Duplicates";
inline constexpr std::string_view kUnsupportedListName = "Movarn Unsupported";
// The coordinator's job file (and "Movarn Importing (old)").
inline constexpr std::string_view kJobFilePrefix = "Movarn Importing";

}
