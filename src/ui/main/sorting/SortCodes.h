#pragma once

#include <cstdint>

namespace movarn::ui {

// The sort codes of the Arrange menu that are not orders by a key.
inline constexpr std::int32_t kSortByName = 2;
inline constexpr std::int32_t kSortManually = 6;
inline constexpr std::int32_t kSortRandomly = 15;

// The merge sort key of a sort code; -1 for codes that order without one.
[[nodiscard]] std::int32_t sort_key_of(std::int32_t code);

}
