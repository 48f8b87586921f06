#pragma once

#include <cstdint>
#include <string_view>

// The codes of a library file filter's rules (model::SmartDataClass), as the
// "File Filter" files store them.
namespace movarn::library {

// What a rule looks at (act).
namespace rule_attribute {
inline constexpr std::int32_t name = 1;
inline constexpr std::int32_t date = 2;
inline constexpr std::int32_t format = 9;   // num: a format code
inline constexpr std::int32_t size = 10;   // megabytes, gigabytes with bool_
inline constexpr std::int32_t location = 13;   // dat: a colon path, or a folder kind below
inline constexpr std::int32_t kind = 14;   // num: 0 video file, 1 audio file
inline constexpr std::int32_t library = 15;   // num: a library id, num2 its position
inline constexpr std::int32_t group = 27;   // the num rules that follow; crit any or all
}

// How it compares (crit); a group's crit is any or all.
namespace rule_comparison {
inline constexpr std::int32_t contains = 1;
inline constexpr std::int32_t does_not_contain = 2;
inline constexpr std::int32_t is = 3;
inline constexpr std::int32_t is_not = 4;
inline constexpr std::int32_t starts_with = 5;
inline constexpr std::int32_t ends_with = 6;
inline constexpr std::int32_t greater_than = 7;
inline constexpr std::int32_t less_than = 8;
inline constexpr std::int32_t before = 9;
inline constexpr std::int32_t after = 10;
inline constexpr std::int32_t in_range = 20;
}

// How the rules of a level combine (a filter's smartAny, a group's crit).
inline constexpr std::int32_t kAnyRule = 1;
inline constexpr std::int32_t kAllRules = 2;

// Location rule values that stand for kinds of folders rather than a path
// (compared without regard to letter case).
inline constexpr std::string_view kHiddenFolders = "hidden";
inline constexpr std::string_view kSupportFolders = "support";

// Library rule values that stand for other programs' libraries.
inline constexpr double kPhotoLibrary = -3;
inline constexpr double kMusicLibrary = -4;
inline constexpr double kNoLibrary = -1;

}
