#include "framework/base/ProgramContext.h"
#include "ui/dialogs/ImportServices.h"
#include "ui/dialogs/MainWindowServices.h"
#include "ui/dialogs/PrefsWindowServices.h"

namespace movarn::dialogs {

MainWindowServices& main_window() { return fw::program_context().service<MainWindowServices>(); }
ImportServices& imports() { return fw::program_context().service<ImportServices>(); }
PrefsWindowServices& prefs_window() { return fw::program_context().service<PrefsWindowServices>(); }

}
