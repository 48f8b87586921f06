#pragma once

#include <string_view>

namespace fw::keys {

// The one-character texts that KeyDown handlers receive for keys that type
// nothing. Keys that type a character arrive as that character (UTF-8).
inline constexpr std::string_view Home = "\x01";
inline constexpr std::string_view Enter = "\x03";
inline constexpr std::string_view End = "\x04";
inline constexpr std::string_view Backspace = "\x08";
inline constexpr std::string_view Tab = "\x09";
inline constexpr std::string_view PageUp = "\x0b";
inline constexpr std::string_view PageDown = "\x0c";
inline constexpr std::string_view Return = "\x0d";
inline constexpr std::string_view Escape = "\x1b";
inline constexpr std::string_view LeftArrow = "\x1c";
inline constexpr std::string_view RightArrow = "\x1d";
inline constexpr std::string_view UpArrow = "\x1e";
inline constexpr std::string_view DownArrow = "\x1f";
inline constexpr std::string_view Delete = "\x7f";

}
