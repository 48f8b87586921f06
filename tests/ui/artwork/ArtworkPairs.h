#pragma once

#include "ui/artwork/CatalogueTable.h"

#include <vector>

namespace movarn::test {

// Masks that the pictures' users draw into the pictures' own masks (or into
// pictures they build from them), beside those the catalogue applies
// itself: each with the pictures it serves.
struct MaskedBy {
    artwork::PictureName mask;
    std::vector<artwork::PictureName> pictures;
};

[[nodiscard]] const std::vector<MaskedBy>& masks_drawn_by_users();

}
