#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace movarn::ui {

// Type-to-select: the position in the shown list of the video whose name
// begins with the typed text (letter case ignored), the selected videos
// tried first. When no name begins with the whole text, the one sharing the
// longest beginning with it, a selected video preferred over the others.
// nullopt for an empty text or an empty list.
[[nodiscard]] std::optional<std::size_t> type_find_position(const std::vector<std::string>& names,
    const std::vector<bool>& selected, std::string_view typed);

}
