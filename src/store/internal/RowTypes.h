#pragma once

#include <cstdint>

// The kinds of sidebar row (MovieDatabase::type) as the database stores them.
namespace movarn::store::row_type {

inline constexpr std::int32_t playlist = 1;   // a plain list; also the Trash
inline constexpr std::int32_t smart = 2;      // rows built from rules
inline constexpr std::int32_t folder = 3;     // rows that hold rows; also the library row
inline constexpr std::int32_t legacy = 10;    // dropped after reading

}
