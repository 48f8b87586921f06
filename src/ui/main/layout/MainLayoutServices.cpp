#include "ui/main/layout/MainLayoutServices.h"

#include "framework/base/ProgramContext.h"
#include "framework/gui/Picture.h"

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

MainLayoutServices& layout_services()
{
    return fw::program_context().service<MainLayoutServices>();
}

}
