#pragma once

#include "import/filter/FileFilterCache.h"

#include <cstdint>
#include <string>

namespace movarn::library {
class FileFilter;
}

// Turns a file filter's rules into a scan plan. Location rules narrow the
// regions of the drives of their volume, format and kind rules the format
// flags; every other rule (names, dates, sizes, hidden and support folders,
// libraries) leaves the plan whole, for the file and folder tests to judge.
// A library rule on the photo or the music library is a location rule on
// its folder (in the user's pictures or music folder) when that exists.
namespace movarn::import::FileFilterBuilder {

// A library rule (attribute 15) on the photo library (-3: "iPhoto Library",
// else "iPhoto Library.pkg", in the pictures folder) or the music library
// (-4: "iTunes" in the music folder) becomes a location rule (13) on that
// folder's colon path when it exists; any other rule, and the comparison,
// stay as they are.
void fix_library_to_location(std::int32_t& act, double& num, std::string& dat);

// Replaces plan, the template plan (the drives to speak of, the formats
// to start from), with the plan of the filter's rules.
void generate_cache(const library::FileFilter& filter, FileFilterCache& plan);
// The plan of the count rules after position, each made from its own copy
// of plan and combined by any_all (1 united, 2 intersected, else the
// first alone); position ends on the last rule taken. A level without
// rules keeps nothing under any (no regions, no formats) and the template
// whole under all, as the file test answers for such a level.
void generate_cache_R(const library::FileFilter& filter, FileFilterCache& plan, std::int32_t& position,
    std::int32_t count, std::int32_t any_all);

}
