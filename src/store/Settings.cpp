#include "store/Settings.h"

#include <algorithm>

namespace movarn::store {

namespace {

StoreState* s_installed = nullptr;

}

StoreState& store_state()
{
    if (s_installed == nullptr) {
        static StoreState s_default;
        return s_default;
    }
    return *s_installed;
}

ScopedStoreState::ScopedStoreState()
    : m_state(std::make_unique<StoreState>())
    , m_previous(s_installed)
{
    s_installed = m_state.get();
}

ScopedStoreState::~ScopedStoreState()
{
    s_installed = m_previous;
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
