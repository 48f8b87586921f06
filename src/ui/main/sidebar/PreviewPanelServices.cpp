#include "ui/main/sidebar/PreviewPanelServices.h"

#include "framework/base/ProgramContext.h"

namespace movarn::ui {

PreviewPanelServices& preview_panel()
{
    return fw::program_context().service<PreviewPanelServices>();
}

}
