#pragma once

#include <string>
#include <string_view>

// The texts the user reads for the library's numbers: lengths, sizes, spans
// of time and dates. Numbers are written with "." whatever the locale.
// Negative lengths and sizes read as 0.
namespace movarn::ui::value_formats {

// A clock reading: "0:05", "12:34", "1:02:03"; hours never padded, the
// fraction of a second dropped.
[[nodiscard]] std::string clock_time(double seconds, std::string_view separator);
// A size in megabytes with its unit: "512.0 KB", "1.5 MB", "2.5 GB".
[[nodiscard]] std::string size_with_unit(double megabytes);
// A span in words: "45 seconds", "1.0 minute", "1.16 days".
[[nodiscard]] std::string span_in_words(double seconds);

// The number with at most two decimals, trailing zeros of the fraction left
// out, no "0" in front of the point and the point always written ("12.",
// ".5").
[[nodiscard]] std::string two_decimals_at_most(double value);
// The number with one or two decimals ("1.0", "2.25").
[[nodiscard]] std::string one_or_two_decimals(double value);
// The number with one decimal and no "0" in front of the point ("42.5",
// ".3").
[[nodiscard]] std::string one_decimal(double value);

}
