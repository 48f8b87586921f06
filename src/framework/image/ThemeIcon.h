#pragma once

#include <string>
#include <vector>

namespace fw {

class Picture;

// The first of the named icons that the desktop's icon theme has, as a
// picture of size by size pixels whose transparency is its mask; nil when
// the theme has none of them. Needs the windowed application.
[[nodiscard]] Picture ThemeIcon(const std::vector<std::string>& names, int size);

}
