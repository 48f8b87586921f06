#include "ui/main/shell/OverlayTasks.h"

#include "framework/base/ProgramContext.h"

namespace movarn::ui {

OverlayTasks& overlay_tasks()
{
    return fw::program_context().service<OverlayTasks>();
}

}
