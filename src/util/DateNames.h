#pragma once

#include <optional>
#include <string>
#include <string_view>

// Names of months and days for the sidebar's date rows and for reading
// typed dates.
namespace movarn::Variables {

// The English name of a month (1 "January" to 12 "December") whatever the
// user's language; empty for any other number.
[[nodiscard]] std::string GetMonthName(int month);

// The number followed by its English ordinal suffix: 1st, 2nd, 3rd, 4th,
// 11th, 12th, 13th, 21st, 101st, 111th.
[[nodiscard]] std::string append_1st_2nd_3rd_4th(int number);

// The month (1 to 12) that a month name of one of the program's languages
// stands for ("Oct", "oktober", "10月"), compared without regard to case.
[[nodiscard]] std::optional<int> month_of_name(std::string_view name);

}
