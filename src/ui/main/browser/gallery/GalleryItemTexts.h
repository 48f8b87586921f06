#pragma once

#include "model/Forward.h"

#include <cstdint>

namespace fw {
class Graphics;
}

namespace movarn::ui {

// One gallery item while its picture is built: what the text steps draw
// into and the geometry they draw to (item coordinates, y downwards from
// the picture's top left corner).
struct GalleryItem {
    fw::Graphics& g;
    model::MovieObject& movie;
    std::int32_t canvas_width { 0 };
    std::int32_t thumbnail_size { 0 };
    bool stripe { false };
    bool show_played { true };
    // The shown row, taken once as the build starts.
    std::int32_t shown_row { 0 };
    std::int32_t header_height { 0 };
    double box_height { 0 };
    std::int32_t item_height { 0 };
    std::int32_t thumbnail_left { 0 };
    std::int32_t thumbnail_top { 0 };
    std::int32_t thumbnail_right { 0 };
    std::int32_t thumbnail_bottom { 0 };
    // Where the right-aligned labels of the fact rows end.
    std::int32_t label_edge { 0 };
};

// The texts of a gallery item: its facts, tags and notes, then its name,
// rating and file path in the header band, with their edit rectangles.
// Until they install themselves nothing is drawn.
class GalleryItemTexts {
public:
    virtual ~GalleryItemTexts() = default;

    virtual void draw(GalleryItem& /*item*/) { }
};

// The implementation in the program context.
[[nodiscard]] GalleryItemTexts& gallery_item_texts();

}
