#include "ui/artwork/Artwork.h"

#include "ui/artwork/Catalogue.h"

namespace movarn::artwork {

#define MOVARN_ART_PICTURE(name, id) \
    fw::Picture name() { return catalogue().picture(PictureName::name); }
#define MOVARN_ART_WHITE(name, id) MOVARN_ART_PICTURE(name, id)
#define MOVARN_ART_MASKED(name, id, mask) MOVARN_ART_PICTURE(name, id)
#define MOVARN_ART_CURSOR(name, id) \
    fw::MouseCursor name() { return catalogue().cursor(CursorName::name); }
#include "ui/artwork/CatalogueEntries.inc"
#undef MOVARN_ART_PICTURE
#undef MOVARN_ART_WHITE
#undef MOVARN_ART_MASKED
#undef MOVARN_ART_CURSOR

}
