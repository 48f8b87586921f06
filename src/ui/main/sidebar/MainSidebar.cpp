#include "ui/main/sidebar/MainSidebar.h"

#include "framework/base/ProgramContext.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "ui/main/sidebar/MainSidebarServices.h"

#include <algorithm>

namespace movarn::ui {

MainSidebar::MainSidebar()
    : m_services(std::make_shared<MainSidebarServices>(*this))
{
    fw::ProgramContext& context = fw::program_context();
    context.install<model::SidebarServices>(m_services);
    context.install<store::SidebarServices>(m_services);
}

MainSidebar::~MainSidebar()
{
    fw::ProgramContext& context = fw::program_context();
    context.uninstall<model::SidebarServices>(m_services.get());
    context.uninstall<store::SidebarServices>(m_services.get());
}

void MainSidebar::Event_Open()
{
    RowHeight = 18;
    PrevIndex = -1;
    curIndex = -1;
    scrollPos = 0;
    AllowNoSelection = false;
    CanUpdate = true;
    LastClick = 0;
    DoubleClick = false;
    rowPictureOffset = 0;
    textOffset = 0;
    ejectPressedNum = -1;
    togglePressedNum = -1;
    icons.build();
    UpdateCanvas::Event_Open();
}

void MainSidebar::setListIndex(std::int32_t row)
{
    select(row, false);
}

void MainSidebar::forceSetListIndex(std::int32_t row)
{
    select(row, true);
}

void MainSidebar::select(std::int32_t row, bool force)
{
    const std::int32_t last = last_row();
    const std::int32_t chosen = last < 0 ? -1 : std::clamp(row, 0, last);
    if (!force && chosen == curIndex)
        return;
    // Taking the focus from the inline name editor commits its edit before
    // the window switches to the new row.
    if (InlineEditorFocused())
        SetFocus();
    curIndex = chosen;
    if (force || CanUpdate)
        Invalidate();
    // The handler still reads the row shown before through getLastIndex.
    Change();
    PrevIndex = chosen;
}

fw::Picture MainSidebar::replaceRowPicture(const fw::Picture& picture, std::int32_t /*row*/) const
{
    return icons.replaceRowPicture(picture);
}

std::string MainSidebar::text() const
{
    const auto& rows = Variables::state().MovieData;
    if (curIndex < 0 || static_cast<std::size_t>(curIndex) >= rows.size())
        return {};
    return rows[static_cast<std::size_t>(curIndex)]->name;
}

void MainSidebar::setScrollPosition(std::int32_t pixels)
{
    scrollPos = pixels;
    Invalidate();
}

void MainSidebar::setDefaultRowHeight(std::int32_t pixels)
{
    RowHeight = pixels;
    Invalidate();
}

void MainSidebar::setTextSize(std::int32_t points)
{
    FontSize = points;
    Invalidate();
}

}
