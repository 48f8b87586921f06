#pragma once

#include "ui/artwork/CatalogueTable.h"

#include <vector>

namespace movarn::test {

// The pictures sidebar rows carry, each with the grey mask its grey-icon
// form is made from and the white mask its selected form is drawn through
// (the newer look's Trash masks, which this program always takes).
struct SidebarRowIcon {
    artwork::PictureName icon;
    artwork::PictureName grey;
    artwork::PictureName white;
};

[[nodiscard]] const std::vector<SidebarRowIcon>& sidebar_row_icons();

}
