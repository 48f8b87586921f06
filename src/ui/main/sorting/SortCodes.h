#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>

namespace movarn::ui {

class CarbonMenuItem;
class CarbonMenuBar;

// The sort codes of the Arrange menu that are not orders by a key.
inline constexpr std::int32_t kSortByName = 2;
inline constexpr std::int32_t kSortManually = 6;
inline constexpr std::int32_t kSortRandomly = 15;

// The merge sort key of a sort code; -1 for codes that order without one.
[[nodiscard]] std::int32_t sort_key_of(std::int32_t code);

// The Arrange menu's items with the codes they sort by; the shuffle item
// is not among them, as it never carries the mark.
using ArrangeItem = std::pair<std::shared_ptr<CarbonMenuItem> CarbonMenuBar::*, std::int32_t>;
[[nodiscard]] std::span<const ArrangeItem> arrange_items();

}
