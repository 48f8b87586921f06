#include "ui/main/sidebar/SidebarValues.h"

#include "framework/base/ProgramContext.h"

namespace movarn::Variables {

SidebarValues& sidebar_values()
{
    return fw::program_context().state<SidebarValues>();
}

}
