#pragma once

#include "core/SortedCFStringList.h"

#include <array>
#include <cstdint>
#include <memory>

namespace movarn::import {

// The file name extensions (without the dot) of each format number 0 to 28,
// each group carrying its number as its ID; null for a number without
// extensions. "mpa", "mpe" and "mpg" stand in MPEG (2) and MPEG-4 (3).
using ExtensionGroups = std::array<std::shared_ptr<const core::SortedCFStringList>, 29>;
[[nodiscard]] const ExtensionGroups& file_filter_formats();

// The order in which the fourteen video formats are offered and accepted;
// an extension of two accepted groups belongs to the first.
inline constexpr std::array<std::int32_t, 14> kAcceptedFormatOrder { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 13, 12 };

}
