#pragma once

#include "model/Forward.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace movarn::ui {

// The smallest spans of positions whose cached pictures stay: item and
// list cell pictures, and loaded thumbnails.
inline constexpr std::int32_t kItemPictureWindow = 100;
inline constexpr std::int32_t kThumbnailWindow = 200;

// Drops the pictures of a video that the view paints from: in the list
// view its cell pictures (the array keeps its length); in the other views
// its item picture with both selection strips, only where the item picture
// is cached (a video without one keeps its strips).
void drop_item_pictures(model::MovieObject& movie, bool list_view);

// How far from the painted positions first to last pictures are released
// for a window: positions first - margin and below, last + margin and above.
[[nodiscard]] std::int32_t release_margin(std::int32_t first, std::int32_t last, std::int32_t window);

// Releases the cached pictures of the shown videos that lie far from the
// painted positions: the list's cell pictures in the list view, else the
// item picture with its selection strips (only where the item picture is
// cached); and, in every view, the loaded thumbnails further out. So the
// cached pictures stay bounded however long the list.
void release_far_pictures(const std::vector<std::shared_ptr<model::MovieObject>>& videos,
    const std::vector<std::int32_t>& shown, std::int32_t first, std::int32_t last, bool list_view);

}
