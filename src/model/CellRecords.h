#pragma once

#include "model/Forward.h"

#include <cstdint>
#include <memory>

namespace movarn::model {

// The cached pictures of one list-view cell of one video, so that a cell is
// drawn again only when its content, width or row shading changes.
struct ListViewImage {
    std::shared_ptr<fw::Picture> drawPicture;       // unselected row
    std::shared_ptr<fw::Picture> selectedPicture;   // selected, browser active
    std::shared_ptr<fw::Picture> disabledPicture;   // selected, browser inactive
    std::int32_t width { 0 };                       // column width drawn for
    bool last_blue { false };                       // drawn for a row at an even position
    bool truncated { false };                       // the text had to be shortened
};

// One place inside a video's picture where a value can be edited in place,
// with the font of the drawn value. heading is the column code of the value
// (1 name, 6 author, 7 album, 8 genre, 9 notes, 10 tags, 12 date).
class InlineEditRect final {
public:
    InlineEditRect(std::int32_t heading, std::int32_t align, std::int32_t size, bool bold, std::int32_t left,
        std::int32_t top, std::int32_t width, std::int32_t height, std::int32_t max_width,
        std::int32_t max_height);

    std::int32_t left { 0 };
    std::int32_t top { 0 };
    std::int32_t width { 0 };
    std::int32_t height { 0 };
    std::int32_t max_width { 0 };
    std::int32_t max_height { 0 };   // 0: none given
    bool bold { false };
    std::int32_t size { 0 };         // points
    std::int32_t align { 0 };        // 1 from left, 2 centred
    std::int32_t image_left { 0 };
    std::int32_t image_top { 0 };
    std::int32_t heading { 0 };
};

// One sample of the mouse position, with the moment it was taken in seconds
// of the monotonic clock.
class MousePoint final {
public:
    MousePoint(std::int32_t x, std::int32_t y);

    std::int32_t x { 0 };
    std::int32_t y { 0 };
    double time { 0 };
};

}
