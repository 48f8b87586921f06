#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace movarn::artwork {

// Every named picture and cursor of the interface, in the order of
// CatalogueEntries.inc. The values are named like their accessors.
enum class PictureName : int {
#define MOVARN_ART_PICTURE(name, id) name,
#define MOVARN_ART_WHITE(name, id) name,
#define MOVARN_ART_MASKED(name, id, mask) name,
#define MOVARN_ART_CURSOR(name, id)
#include "ui/artwork/CatalogueEntries.inc"
#undef MOVARN_ART_PICTURE
#undef MOVARN_ART_WHITE
#undef MOVARN_ART_MASKED
#undef MOVARN_ART_CURSOR
};

enum class CursorName : int {
#define MOVARN_ART_PICTURE(name, id)
#define MOVARN_ART_WHITE(name, id)
#define MOVARN_ART_MASKED(name, id, mask)
#define MOVARN_ART_CURSOR(name, id) name,
#include "ui/artwork/CatalogueEntries.inc"
#undef MOVARN_ART_PICTURE
#undef MOVARN_ART_WHITE
#undef MOVARN_ART_MASKED
#undef MOVARN_ART_CURSOR
};

// What a picture gets after loading: nothing; its white made transparent;
// or its mask picture drawn into its mask.
enum class Shape { Plain, WhiteTransparent, Masked };

struct PictureEntry {
    std::string_view name;
    int id;
    Shape shape;
    std::optional<PictureName> mask;
};

struct CursorEntry {
    std::string_view name;
    int id;
};

[[nodiscard]] std::span<const PictureEntry> picture_entries();
[[nodiscard]] std::span<const CursorEntry> cursor_entries();
[[nodiscard]] const PictureEntry& entry(PictureName name);
[[nodiscard]] const CursorEntry& entry(CursorName name);
[[nodiscard]] inline int resource_id(PictureName name) { return entry(name).id; }
[[nodiscard]] inline int resource_id(CursorName name) { return entry(name).id; }

}
