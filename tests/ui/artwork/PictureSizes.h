#pragma once

#include "ui/artwork/CatalogueTable.h"

#include <vector>

namespace movarn::test {

// Pictures of the catalogue with the size their users rely on (stated, or
// chosen within what they allow), in groups of one size.
struct SizeGroup {
    int width;
    int height;
    std::vector<artwork::PictureName> names;
};

// The window chrome, the controls and the first of the icons
// (CatalogueTest.cpp).
[[nodiscard]] const std::vector<SizeGroup>& control_sizes();
// The icons and content art of the sidebar, the browser, the player, the
// popouts and the preferences (IconCatalogueTest.cpp).
[[nodiscard]] const std::vector<SizeGroup>& icon_sizes();

}
