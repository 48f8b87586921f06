#include "framework/base/ProgramContext.h"
#include "ui/toolkit/controls/MainWindowGlow.h"
#include "ui/toolkit/controls/PopoutGlow.h"

namespace movarn::ui {

MainWindowGlow& main_window_glow()
{
    return fw::program_context().service<MainWindowGlow>();
}

PopoutGlow& popout_glow()
{
    return fw::program_context().service<PopoutGlow>();
}

}
