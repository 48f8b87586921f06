#include "store/Settings.h"

#include "framework/base/ProgramContext.h"

#include <algorithm>

namespace movarn::store {

StoreState& store_state()
{
    return fw::program_context().state<StoreState>();
}

}

namespace movarn::Variables {

Settings& settings()
{
    return store::store_state().variables;
}

std::int32_t Settings::movie_volume() const
{
    return std::clamp(MovieVolume, 0, 256);
}

std::int32_t Settings::scrub_setting() const
{
    return scrubSeconds >= 0 && scrubSeconds <= 7 ? scrubSeconds : 1;
}

std::int32_t Settings::full_screen_monitor(std::int32_t screen_count) const
{
    if (FullScreen_MonitorIndex < 0 || screen_count <= 0)
        return -1;
    return std::min(FullScreen_MonitorIndex, screen_count - 1);
}

std::int32_t Settings::rename_rows() const
{
    return std::clamp(BatchRename_NumCriteria, 1, static_cast<std::int32_t>(BatchRename_Criteria.size()));
}

}

namespace movarn::SharingStuff {

Settings& settings()
{
    return store::store_state().sharing;
}

}
