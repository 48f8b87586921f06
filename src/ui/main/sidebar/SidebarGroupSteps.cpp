#include "ui/main/sidebar/SidebarGroupSteps.h"

#include "framework/base/ProgramContext.h"

namespace movarn::ui {

SidebarGroupSteps& sidebar_group_steps()
{
    return fw::program_context().service<SidebarGroupSteps>();
}

}
