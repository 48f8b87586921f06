#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fw {

// A stored text encoding as the three numbers of the Mac text encoding
// converter: base, variant and format. Text read in any encoding is turned
// into UTF-8 where it is read; the program writes UTF-8 only.
struct TextEncoding {
    std::int32_t base { 0 };
    std::int32_t variant { 0 };
    std::int32_t format { 0 };

    friend bool operator==(const TextEncoding&, const TextEncoding&) = default;
};

inline constexpr TextEncoding kEncodingUTF8 { 256, 0, 2 };
inline constexpr TextEncoding kEncodingUTF16 { 256, 0, 0 };
inline constexpr TextEncoding kEncodingMacRoman { 0, 0, 0 };

// Converts bytes in the given encoding to UTF-8. Unknown encodings are read
// as MacRoman (the system's default for old files); bytes that do not
// convert become U+FFFD. UTF-8 input is passed through after validation.
[[nodiscard]] std::string to_utf8(std::string_view bytes, const TextEncoding& encoding);
// The same for bytes the caller gives up: valid UTF-8 is kept as it is, not copied.
[[nodiscard]] std::string into_utf8(std::string bytes, const TextEncoding& encoding);

}
