#include "ui/main/browser/CachedPictureRelease.h"

#include "framework/runtime/Thread.h"
#include "model/MovieObject.h"

#include <algorithm>
#include <functional>

namespace movarn::ui {

namespace {

using Release = std::function<void(model::MovieObject&)>;

// Both sweeps: from first - margin down to 0, and from last + margin up to
// the last shown position. A position past the list, or naming no video,
// is passed over.
void sweep(const std::vector<std::shared_ptr<model::MovieObject>>& videos, const std::vector<std::int32_t>& shown,
    std::int32_t first, std::int32_t last, std::int32_t margin, const Release& release)
{
    const auto count = static_cast<std::int32_t>(shown.size());
    const auto release_at = [&](std::int32_t p) {
        const std::int32_t index = shown[static_cast<std::size_t>(p)];
        if (index >= 0 && static_cast<std::size_t>(index) < videos.size() && videos[static_cast<std::size_t>(index)])
            release(*videos[static_cast<std::size_t>(index)]);
        fw::yield();
    };
    for (std::int32_t p = std::min(first - margin, count - 1); p >= 0; --p)
        release_at(p);
    for (std::int32_t p = std::max(last + margin, 0); p < count; ++p)
        release_at(p);
}

}

void drop_item_pictures(model::MovieObject& movie, bool list_view)
{
    if (list_view) {
        for (auto cell = movie.list_view_images.rbegin(); cell != movie.list_view_images.rend(); ++cell) {
            *cell = nullptr;
            fw::yield();
        }
    } else if (movie.drawPicture) {
        movie.drawPicture = nullptr;
        movie.selectedPicture = nullptr;
        movie.disabledPicture = nullptr;
    }
}

std::int32_t release_margin(std::int32_t first, std::int32_t last, std::int32_t window)
{
    const std::int32_t span = last - first;
    return static_cast<std::int32_t>((std::max(window, span + 20) - span) / 2.0);
}

void release_far_pictures(const std::vector<std::shared_ptr<model::MovieObject>>& videos,
    const std::vector<std::int32_t>& shown, std::int32_t first, std::int32_t last, bool list_view)
{
    sweep(videos, shown, first, last, release_margin(first, last, kItemPictureWindow),
        [list_view](model::MovieObject& movie) { drop_item_pictures(movie, list_view); });
    sweep(videos, shown, first, last, release_margin(first, last, kThumbnailWindow),
        [](model::MovieObject& movie) { movie.pic = nullptr; });
}

}
