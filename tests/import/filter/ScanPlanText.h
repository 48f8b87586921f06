#pragma once

#include "import/filter/FileFilterCache.h"

#include <string>

namespace movarn::test {

// A drive's regions as text: "Disk:A: -Disk:A:X: | Disk:B:"; "-" for none.
[[nodiscard]] std::string regions_text(const import::FileFilterDrive& drive);
// A plan's drives, one "Name{regions}" each, space-separated.
[[nodiscard]] std::string drives_text(const import::FileFilterCache& plan);
// The numbers of the flags that are on, "6 7" (for flags 0 to 55).
[[nodiscard]] std::string flags_on(const import::FileFilterCache& plan);
// A plan over the volumes named, each drive holding one whole region.
[[nodiscard]] import::FileFilterCache plan_over(std::initializer_list<const char*> volumes);
// A drive of the volume "Disk" from regions written as in regions_text.
[[nodiscard]] import::FileFilterDrive drive_of(const std::string& regions);

}
