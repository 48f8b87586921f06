#include "framework/base/ProgramContext.h"
#include "ui/main/adding/AddMenuCommands.h"

namespace movarn::ui {

AddMenuCommands& add_menu_commands() { return fw::program_context().service<AddMenuCommands>(); }

}
