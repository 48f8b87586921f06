#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The order and equality of the sorted name lists: letter case ignored, and
// names that differ only in letter case in a fixed order (upper case first,
// by UTF-16 code units), so the order is total.
namespace movarn::core::name_order {

[[nodiscard]] int compare(std::string_view a, std::string_view b);
[[nodiscard]] bool equal(std::string_view a, std::string_view b);

// Whether a name equal to the probe is held; position receives the first
// place whose name is not less than the probe, letter case ignored, so a
// name is found whatever the case of the probe and of its held twin.
[[nodiscard]] bool find(const std::vector<std::string>& names, std::string_view probe, std::int32_t& position);

void sort(std::vector<std::string>& names);

}
