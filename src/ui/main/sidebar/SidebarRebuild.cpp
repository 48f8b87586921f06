#include "ui/main/sidebar/SidebarRebuild.h"

#include "framework/base/Exceptions.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"

#include <algorithm>

namespace movarn::ui {

namespace {

bool is_everything(std::span<const std::int32_t> codes)
{
    return codes.empty() || (codes.size() == 1 && codes.front() == -1);
}

std::shared_ptr<model::MovieDatabase> library_row()
{
    const auto& rows = Variables::state().MovieData;
    if (rows.empty() || !rows.front())
        throw fw::NilObjectException("no library row");
    return rows.front();
}

}

ChangeTable::ChangeTable(std::span<const std::int32_t> codes)
    : m_all(is_everything(codes))
{
    if (m_all)
        return;
    // Negative codes name no attribute.
    for (const std::int32_t code : codes) {
        if (code >= 0)
            m_codes.push_back(code);
    }
    m_codes.push_back(kMemberOfPlaylist);
    std::sort(m_codes.begin(), m_codes.end());
}

bool ChangeTable::changed(std::int32_t code) const
{
    if (m_all)
        return code >= 0 && code <= kUpperBound;
    return std::binary_search(m_codes.begin(), m_codes.end(), code);
}

SidebarRebuild::SidebarRebuild(std::span<const std::int32_t> changed_videos_, std::span<const std::int32_t> codes,
    std::int32_t smart_row_)
    : changes(codes)
    , smart_row(smart_row_)
    , library(library_row())
{
    // [-1] names no particular video.
    if (!(changed_videos_.size() == 1 && changed_videos_.front() == -1))
        changed_videos.assign(changed_videos_.begin(), changed_videos_.end());
}

const std::vector<std::shared_ptr<model::MovieObject>>& SidebarRebuild::videos() const
{
    return library->itemMovs;
}

bool SidebarRebuild::is_video(std::int32_t number) const
{
    return number >= 0 && static_cast<std::size_t>(number) < library->itemMovs.size();
}

}
