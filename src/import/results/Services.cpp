#include "framework/base/ProgramContext.h"
#include "import/results/ImportUndo.h"
#include "import/results/ImportWindowServices.h"
#include "import/results/ResultsCoordinator.h"
#include "import/results/ResultsMainWindow.h"
#include "import/results/ResultsPrefsWindow.h"

namespace movarn::import {

ResultsCoordinator& coordinator() { return fw::program_context().service<ResultsCoordinator>(); }
ResultsMainWindow& results_main_window() { return fw::program_context().service<ResultsMainWindow>(); }
ImportUndo& undo() { return fw::program_context().service<ImportUndo>(); }
ResultsPrefsWindow& results_prefs_window() { return fw::program_context().service<ResultsPrefsWindow>(); }
ImportWindowServices& import_window() { return fw::program_context().service<ImportWindowServices>(); }

}
