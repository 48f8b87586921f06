#include "framework/base/ProgramContext.h"
#include "ui/toolkit/windows/CarbonDeclaresServices.h"
#include "ui/toolkit/windows/MainWindowFrame.h"
#include "ui/toolkit/windows/UnifiedWindowArtwork.h"

namespace movarn::ui {

MainWindowFrame& main_window_frame() { return fw::program_context().service<MainWindowFrame>(); }
CarbonDeclaresServices& carbon_declares() { return fw::program_context().service<CarbonDeclaresServices>(); }
UnifiedWindowArtwork& unified_window_artwork() { return fw::program_context().service<UnifiedWindowArtwork>(); }

}
