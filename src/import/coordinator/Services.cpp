#include "framework/base/ProgramContext.h"
#include "import/coordinator/ImportWindowState.h"

namespace movarn::import {

ImportWindowState& import_window_state() { return fw::program_context().service<ImportWindowState>(); }

}
