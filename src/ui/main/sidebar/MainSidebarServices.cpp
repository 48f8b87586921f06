#include "ui/main/sidebar/MainSidebarServices.h"

#include "ui/main/sidebar/MainSidebar.h"

namespace movarn::ui {

std::int32_t MainSidebarServices::listIndex() const
{
    return m_sidebar.listIndex();
}

void MainSidebarServices::setListIndex(std::int32_t row)
{
    m_sidebar.setListIndex(row);
}

std::int32_t MainSidebarServices::PrevIndex() const
{
    return m_sidebar.PrevIndex;
}

void MainSidebarServices::SetPrevIndex(std::int32_t row)
{
    m_sidebar.PrevIndex = row;
}

std::int32_t MainSidebarServices::curIndex() const
{
    return m_sidebar.curIndex;
}

void MainSidebarServices::SetcurIndex(std::int32_t row)
{
    m_sidebar.curIndex = row;
}

void MainSidebarServices::reload()
{
    m_sidebar.reload();
}

std::int32_t MainSidebarServices::numberOfVisibleChildren(std::int32_t row)
{
    return m_sidebar.numberOfVisibleChildren(row);
}

std::int32_t MainSidebarServices::num_shared_playlists() const
{
    return m_sidebar.num_shared_playlists;
}

void MainSidebarServices::Setnum_shared_playlists(std::int32_t count)
{
    m_sidebar.num_shared_playlists = count;
}

void MainSidebarServices::SetshouldHaveFocus(bool should)
{
    m_sidebar.shouldHaveFocus = should;
}

}
