#include "ui/main/layout/MainLayoutServices.h"

#include "framework/base/ProgramContext.h"
#include "framework/gui/Picture.h"
#include "model/MainWindowServices.h"
#include "ui/main/listview/ColumnLayout.h"

namespace movarn::ui {

std::optional<fw::Picture> MainLayoutServices::GetInfoPane()
{
    return std::nullopt;
}

std::optional<fw::Picture> MainLayoutServices::window_screenshot(int /*left*/, int /*top*/, int /*width*/,
    int /*height*/)
{
    return std::nullopt;
}

int MainLayoutServices::CalculateListBoxHeaderWidth()
{
    return total_column_width(model::main_window().ListBoxHeadings());
}

MainLayoutServices& layout_services()
{
    return fw::program_context().service<MainLayoutServices>();
}

}
