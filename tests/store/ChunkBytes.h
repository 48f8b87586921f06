#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

// Hand-made chunk data for readers' tests: big-endian numbers, strings in
// the files' encoding, and chunks with a header computed from their body.
namespace movarn::test::chunk_bytes {

template<typename T>
std::string be(T value)
{
    const auto bits = static_cast<std::make_unsigned_t<T>>(value);
    std::string bytes;
    for (int shift = static_cast<int>(sizeof(T) * 8) - 8; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<char>((bits >> shift) & 0xFF));
    return bytes;
}

inline std::string i8(std::int8_t v) { return be(v); }
inline std::string u8(std::uint8_t v) { return be(v); }
inline std::string i16(std::int16_t v) { return be(v); }
inline std::string i32(std::int32_t v) { return be(v); }
inline std::string u64(std::uint64_t v) { return be(v); }
inline std::string f64(double v) { return be(std::bit_cast<std::uint64_t>(v)); }
inline std::string boolean(bool v) { return u8(v ? 1 : 0); }

// A string: no encoding when empty, else UTF-8 (256, 0, 2); filled to four.
inline std::string str(std::string_view text)
{
    std::string bytes = text.empty() ? i32(-1) : i32(256) + i32(0) + i32(2);
    bytes += i32(static_cast<std::int32_t>(text.size())) + std::string(text);
    bytes += std::string((4 - text.size() % 4) % 4, '\0');
    return bytes;
}

// A chunk: UInt64 size (header included), the tag, the child count, body.
inline std::string chunk(std::string_view tag, std::int32_t children, const std::string& body)
{
    return u64(16 + body.size()) + std::string(tag) + i32(children) + body;
}

}
