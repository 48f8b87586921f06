#include "ui/main/browser/pictures/HolderVideo.h"

#include "framework/base/Exceptions.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/SidebarRows.h"

#include <string>

namespace movarn::ui {

const std::shared_ptr<model::MovieObject>& holder_video(std::int32_t index)
{
    const auto& rows = Variables::state().MovieData;
    const std::int32_t row = Variables::GetCorrectIndex();
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size() || !rows[static_cast<std::size_t>(row)])
        throw fw::OutOfBoundsException("no holding row " + std::to_string(row));
    const auto& videos = rows[static_cast<std::size_t>(row)]->itemMovs;
    if (index < 0 || static_cast<std::size_t>(index) >= videos.size())
        throw fw::OutOfBoundsException("no video " + std::to_string(index));
    const auto& video = videos[static_cast<std::size_t>(index)];
    if (!video)
        throw fw::NilObjectException("video " + std::to_string(index));
    return video;
}

}
