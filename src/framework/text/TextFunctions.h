#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The framework's small text functions, named as the program calls them.
// Texts are UTF-8.
namespace fw::text {

// The text without leading and trailing white space (Unicode White_Space,
// so no-break spaces go too).
[[nodiscard]] std::string Trim(std::string_view text);

// Field n (counted from 1) of the text split at every occurrence of
// separator; empty when n is below 1 or past the last field. With an empty
// separator the whole text is field 1.
[[nodiscard]] std::string NthField(std::string_view text, std::string_view separator, long n);

// Every occurrence of what replaced by with, left to right.
[[nodiscard]] std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);

// The decimal number the text begins with (sign, digits, fraction and
// exponent; leading white space skipped), 0 when it begins with none or the
// number does not fit a double.
[[nodiscard]] double Val(std::string_view text);

// Byte offsets where user-perceived characters (grapheme clusters) begin,
// followed by the text's size: a text of n characters gives n + 1 offsets.
// Shortening a label at these never splits a UTF-8 sequence, nor a letter
// from its accent or an emoji sequence. Callers that cut one text many
// times compute these once.
[[nodiscard]] std::vector<std::size_t> character_boundaries(std::string_view text);

}
