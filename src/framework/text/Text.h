#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Text in the program is std::string holding UTF-8. Names are compared the
// way the program's users expect: without regard to letter case. Never use
// == or < of std::string where names are compared; use these.
namespace fw::text {

// Unicode case folding (full folding, so "Straße" equals "STRASSE").
[[nodiscard]] std::string fold_case(std::string_view text);
[[nodiscard]] std::string lowercase(std::string_view text);
[[nodiscard]] std::string uppercase(std::string_view text);
// Whether fold_case(text) contains folded_part, which is case-folded
// already; plain ASCII text is searched in place, without a copy.
[[nodiscard]] bool contains_folded(std::string_view text, std::string_view folded_part);

// The framework's comparison: case-insensitive equality and order.
[[nodiscard]] bool equals_ci(std::string_view a, std::string_view b);
// Negative, zero or positive, like strcmp, on case-folded text.
[[nodiscard]] int compare_ci(std::string_view a, std::string_view b);

// Comparison flags of the system string comparison some stored orders were
// made with; combined as a bit set (81 = case-insensitive, non-literal,
// numeric).
enum CompareOption : std::uint32_t {
    CompareCaseInsensitive = 1,
    CompareBackwards = 4,
    CompareAnchored = 8,
    CompareNonliteral = 16,
    CompareLocalized = 32,
    CompareNumerically = 64,
};

// Answers -1, 0 or 1. Honours CompareCaseInsensitive (Unicode case folding),
// CompareNonliteral (canonically equivalent forms compare equal) and
// CompareNumerically (runs of decimal digits compare by value, so "clip 2"
// sorts before "clip 10"); other flags are ignored. Without them the order is
// that of the UTF-16 code units.
[[nodiscard]] int compare_with_options(std::string_view a, std::string_view b, std::uint32_t options);

// The number of UTF-16 code units the text takes (the unit of the system's
// name length limits).
[[nodiscard]] std::size_t utf16_length(std::string_view text);

// Characters are Unicode code points (an ill-formed byte counts as one).
[[nodiscard]] std::size_t character_count(std::string_view text);
// The first count characters (all of the text when it has fewer).
[[nodiscard]] std::string_view left_characters(std::string_view text, std::size_t count);
// The longest beginning of whole characters that takes at most max_bytes
// bytes (file names are limited in bytes on this system).
[[nodiscard]] std::string_view left_bytes(std::string_view text, std::size_t max_bytes);
// The longest beginning of whole characters that takes at most max_units
// UTF-16 code units: a surrogate pair is never split.
[[nodiscard]] std::string_view left_utf16_units(std::string_view text, std::size_t max_units);

// Whether the bytes are well-formed UTF-8.
[[nodiscard]] bool is_valid_utf8(std::string_view text);

}
