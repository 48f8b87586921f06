#include "ui/main/browser/pictures/HolderVideo.h"

#include "framework/base/Exceptions.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/SidebarRows.h"

#include <string>

namespace movarn::ui {

namespace {

// The holding row's videos; nullptr when no row holds them.
const std::vector<std::shared_ptr<model::MovieObject>>* holder_videos()
{
    const auto& rows = Variables::state().MovieData;
    const std::int32_t row = Variables::GetCorrectIndex();
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size() || !rows[static_cast<std::size_t>(row)])
        return nullptr;
    return &rows[static_cast<std::size_t>(row)]->itemMovs;
}

}

const std::shared_ptr<model::MovieObject>& holder_video(std::int32_t index)
{
    const auto* videos = holder_videos();
    if (!videos)
        throw fw::OutOfBoundsException("no holding row " + std::to_string(Variables::GetCorrectIndex()));
    if (index < 0 || static_cast<std::size_t>(index) >= videos->size())
        throw fw::OutOfBoundsException("no video " + std::to_string(index));
    const auto& video = (*videos)[static_cast<std::size_t>(index)];
    if (!video)
        throw fw::NilObjectException("video " + std::to_string(index));
    return video;
}

model::MovieObject* find_holder_video(std::int32_t index)
{
    const auto* videos = holder_videos();
    if (!videos || index < 0 || static_cast<std::size_t>(index) >= videos->size())
        return nullptr;
    return (*videos)[static_cast<std::size_t>(index)].get();
}

model::MovieObject* find_shown_video(const std::vector<std::int32_t>& shown, std::int32_t position)
{
    if (position < 1 || static_cast<std::size_t>(position) > shown.size())
        return nullptr;
    return find_holder_video(shown[static_cast<std::size_t>(position - 1)]);
}

}
