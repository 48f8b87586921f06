#include "framework/base/ProgramContext.h"
#include "ui/toolkit/windows/CarbonDeclaresServices.h"
#include "ui/toolkit/windows/MainWindowFrame.h"

namespace movarn::ui {

MainWindowFrame& main_window_frame() { return fw::program_context().service<MainWindowFrame>(); }
CarbonDeclaresServices& carbon_declares() { return fw::program_context().service<CarbonDeclaresServices>(); }

}
