#pragma once

#include <string>
#include <string_view>

namespace movarn::test {

// "00 00 01 00 61" -> the bytes; blanks and commas are ignored.
[[nodiscard]] std::string hex_bytes(std::string_view hex);
// The bytes as "00 00 01 00 61", for readable failures.
[[nodiscard]] std::string to_hex(std::string_view bytes);

}
