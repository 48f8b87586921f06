#pragma once

#include <string>
#include <string_view>

// Shortening labels to the room the interface gives them, measured with
// core::text_width_measure() in the program's default font. Texts are cut
// at whole characters and end or break with "..." (three full stops). Each
// search bisects, so a text of n characters costs about log2(n) + 2
// measurements.
namespace movarn::Variables {

// The text, or its longest beginning that fits width with "..." after it.
[[nodiscard]] std::string TruncateString(std::string_view text, int width, int size, bool bold);

// The text, or its longest beginning and longest end that each fit half of
// what "..." leaves of width, joined by "...": names that differ only at
// their end (numbers, extensions) stay apart.
[[nodiscard]] std::string TruncateCenterOfString(std::string_view text, int size, int width, bool bold = false);

// The text, or as many characters from each end as keep it, with "..." in
// the middle, within height when wrapped at wrap_width.
[[nodiscard]] std::string TruncateCenterOfStringWithinRect(std::string_view text, int size, bool bold, int wrap_width, int height);

// Shortens text at its end, with "...", to fit height when wrapped at
// wrap_width; the fitted text leaves room for " ." more on its last line.
void TruncateString_ByRef(std::string& text, int height, int wrap_width, int size, bool bold);

// "1920 x 1080", or "Unknown" when both are 0.
[[nodiscard]] std::string GetDimensionString(int width, int height);

}
