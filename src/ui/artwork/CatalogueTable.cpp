#include "ui/artwork/CatalogueTable.h"

#include <array>

namespace movarn::artwork {

namespace {

constexpr PictureEntry picture_table[] = {
#define MOVARN_ART_PICTURE(name, id) { #name, id, Shape::Plain, std::nullopt },
#define MOVARN_ART_WHITE(name, id) { #name, id, Shape::WhiteTransparent, std::nullopt },
#define MOVARN_ART_MASKED(name, id, mask) { #name, id, Shape::Masked, PictureName::mask },
#define MOVARN_ART_CURSOR(name, id)
#include "ui/artwork/CatalogueEntries.inc"
#undef MOVARN_ART_PICTURE
#undef MOVARN_ART_WHITE
#undef MOVARN_ART_MASKED
#undef MOVARN_ART_CURSOR
};

constexpr CursorEntry cursor_table[] = {
#define MOVARN_ART_PICTURE(name, id)
#define MOVARN_ART_WHITE(name, id)
#define MOVARN_ART_MASKED(name, id, mask)
#define MOVARN_ART_CURSOR(name, id) { #name, id },
#include "ui/artwork/CatalogueEntries.inc"
#undef MOVARN_ART_PICTURE
#undef MOVARN_ART_WHITE
#undef MOVARN_ART_MASKED
#undef MOVARN_ART_CURSOR
};

}

std::span<const PictureEntry> picture_entries() { return picture_table; }
std::span<const CursorEntry> cursor_entries() { return cursor_table; }
const PictureEntry& entry(PictureName name) { return picture_table[static_cast<int>(name)]; }
const CursorEntry& entry(CursorName name) { return cursor_table[static_cast<int>(name)]; }

}
