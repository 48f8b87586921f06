#pragma once

#include <cstdint>
#include <string>

namespace movarn::core {

// A four-character code ('head', 'mvlb') as the big-endian number the files
// store: the first character is the most significant byte.
[[nodiscard]] constexpr std::uint32_t four_char_code(const char (&code)[5])
{
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(code[0])) << 24)
        | (static_cast<std::uint32_t>(static_cast<unsigned char>(code[1])) << 16)
        | (static_cast<std::uint32_t>(static_cast<unsigned char>(code[2])) << 8)
        | static_cast<std::uint32_t>(static_cast<unsigned char>(code[3]));
}

// The four characters of a code, for messages and dumps.
[[nodiscard]] inline std::string four_char_text(std::uint32_t code)
{
    return { static_cast<char>(code >> 24), static_cast<char>((code >> 16) & 0xFF), static_cast<char>((code >> 8) & 0xFF),
        static_cast<char>(code & 0xFF) };
}

}
