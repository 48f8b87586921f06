#include "framework/base/ProgramContext.h"
#include "ui/main/adding/AddMenuCommands.h"
#include "ui/main/adding/AddingImports.h"

namespace movarn::ui {

AddingImports& adding_imports() { return fw::program_context().service<AddingImports>(); }

AddMenuCommands& add_menu_commands() { return fw::program_context().service<AddMenuCommands>(); }

}
