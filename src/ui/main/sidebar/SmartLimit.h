#pragma once

#include "model/Forward.h"

#include <cstdint>
#include <optional>

namespace movarn::ui {

class MainWindow;
struct SidebarRebuild;

// The limit of a smart row: at most so many videos, minutes, hours,
// megabytes or gigabytes, taken first-fit in a chosen order.

// smart_limit_type values and smart_selected_by's random order.
inline constexpr std::int32_t kLimitMinutes = 1;
inline constexpr std::int32_t kLimitMegabytes = 2;
inline constexpr std::int32_t kLimitVideos = 3;
inline constexpr std::int32_t kLimitHours = 4;
inline constexpr std::int32_t kLimitGigabytes = 5;
inline constexpr std::int32_t kSelectedAtRandom = 2;

// What one video counts towards a limit of the type (0 for unknown types).
[[nodiscard]] double limit_amount(const model::MovieObject& movie, std::int32_t limit_type);

// The merge sort key of a limit order; none for random and for unknown
// orders, which keep the key the window holds.
[[nodiscard]] std::optional<std::int32_t> limit_order_key(std::int32_t selected_by);

// Takes out of the row the members that do not fit its limit when tried in
// its order; those that stay keep their places. The window's TempSortType
// and SortReversed come back as they were, also when the sort fails.
void cut_to_limit(MainWindow& window, model::MovieDatabase& row, const SidebarRebuild& rebuild);

}
