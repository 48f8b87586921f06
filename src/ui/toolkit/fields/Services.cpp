#include "framework/base/ProgramContext.h"
#include "ui/toolkit/fields/FakeComboBox_Menu.h"
#include "ui/toolkit/fields/FieldState.h"
#include "ui/toolkit/fields/FieldsMainWindow.h"
#include "ui/toolkit/fields/FieldsOtherWindows.h"
#include "ui/toolkit/fields/FieldsPrefsWindow.h"
#include "ui/toolkit/fields/FieldsSmartWindow.h"
#include "ui/toolkit/fields/StatusLineWindows.h"

namespace movarn::Variables {
FieldState& fields() { return fw::program_context().state<FieldState>(); }
}

namespace movarn::FakeComboBox_MenuGlobals {
State& state() { return fw::program_context().state<State>(); }
}

namespace movarn::ui {

FakeComboBox_MenuWindow& FakeComboBox_Menu() { return fw::program_context().service<FakeComboBox_MenuWindow>(); }
FieldsMainWindow& fields_main_window() { return fw::program_context().service<FieldsMainWindow>(); }
FieldsPrefsWindow& fields_prefs_window() { return fw::program_context().service<FieldsPrefsWindow>(); }
FieldsSmartWindow& fields_smart_window() { return fw::program_context().service<FieldsSmartWindow>(); }
FieldsOtherWindows& fields_other_windows() { return fw::program_context().service<FieldsOtherWindows>(); }
StatusLineWindows& status_line_windows() { return fw::program_context().service<StatusLineWindows>(); }

}
