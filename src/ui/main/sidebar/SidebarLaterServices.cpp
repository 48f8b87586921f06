#include "ui/main/sidebar/SidebarLaterServices.h"

#include "framework/base/ProgramContext.h"

namespace movarn::ui {

SidebarLaterServices& sidebar_later()
{
    return fw::program_context().service<SidebarLaterServices>();
}

}
