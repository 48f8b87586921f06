#pragma once

#include <cstdint>
#include <string_view>

// Colon paths as the scan plans and the location rules compare them: as
// text, letter case ignored, lengths and prefixes in characters, with no
// look for a separator (folder paths end with ":", which keeps a prefix
// test at folder boundaries).
namespace movarn::import {

[[nodiscard]] bool paths_equal(std::string_view a, std::string_view b);
// Whether a sorts before b.
[[nodiscard]] bool path_before(std::string_view a, std::string_view b);
// Whether path has at least as many characters as prefix and begins with it.
[[nodiscard]] bool path_starts_with(std::string_view path, std::string_view prefix);
// Whether path has more characters than prefix and begins with it.
[[nodiscard]] bool path_strictly_below(std::string_view path, std::string_view prefix);
// The number of fields of the colon path less 2: 0 for a volume's root
// folder ("Data:"), 1 for a folder at its top ("Data:Movies:"), and so on.
[[nodiscard]] std::int32_t folder_depth(std::string_view colon_path);

}
