#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace movarn::Variables {

// The English name of a month (1 "January" to 12 "December") whatever the
// user's language; empty for any other number.
[[nodiscard]] std::string GetMonthName(int month);

// The month (1 to 12) that a month name of one of the program's languages
// stands for ("Oct", "oktober", "10月"), compared without regard to case.
[[nodiscard]] std::optional<int> month_of_name(std::string_view name);

}
