#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a later start of the program sends to the one running: the
// documents it was given, as absolute paths. The bytes are "odoc", the
// number of paths, then each path as its length and its bytes; numbers are
// 32-bit big-endian. An empty list asks the running program to show itself.
namespace fw::single_instance {

inline constexpr std::size_t max_path_bytes = 4096;
inline constexpr std::size_t max_paths = 10'000;
// The longest message that a list within the limits makes.
inline constexpr std::size_t max_message_bytes = 8 + max_paths * (4 + max_path_bytes);

// The message of a list of absolute paths; nothing when the list breaks a
// limit or a path is not absolute.
[[nodiscard]] std::optional<std::string> encode_documents(const std::vector<std::string>& paths);

// The list a message holds; nothing for bytes that are not a message: a
// wrong tag, a count or length over its limit, bytes missing or left over,
// a path that is not absolute or holds a NUL byte.
[[nodiscard]] std::optional<std::vector<std::string>> decode_documents(std::string_view message);

}
