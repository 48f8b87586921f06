#include "framework/gui/PagePanel.h"

#include "framework/gui/backend/ControlPeer.h"
#include "framework/gui/backend/GuiState.h"

#include <algorithm>

namespace fw {

PagePanel::PagePanel()
    : Control(backend::make_peer<backend::PeerWidget<QWidget>>())
{
}

int PagePanel::PanelCount() const { return m_count; }

void PagePanel::SetPanelCount(int count)
{
    m_count = std::max(count, 1);
    if (m_value >= m_count)
        SetValue(m_count - 1);
}

int PagePanel::Value() const { return m_value; }

void PagePanel::SetValue(int page)
{
    page = std::clamp(page, 0, m_count - 1);
    if (page == m_value)
        return;
    m_value = page;
    peer().apply_window_wide();
    Change();
}

}
