#include "framework/base/Log.h"
#include "framework/base/ProgramContext.h"
#include "store/ImportServices.h"
#include "store/MainWindowServices.h"
#include "store/MessageServices.h"
#include "store/OpenPanelServices.h"
#include "store/PictureServices.h"
#include "store/PrefsWindowServices.h"
#include "store/SidebarServices.h"
#include "store/WebLocationServices.h"

#include <string>

namespace movarn::store {

void MessageServices::ShowMessage(std::string_view key, std::string_view file_name)
{
    fw::log(fw::LogLevel::Warn, "movarn.messages",
        "message \"" + std::string(key) + "\"" + (file_name.empty() ? "" : ": " + std::string(file_name)));
}

MainWindowServices& main_window() { return fw::program_context().service<MainWindowServices>(); }
SidebarServices& sidebar() { return fw::program_context().service<SidebarServices>(); }
MessageServices& messages() { return fw::program_context().service<MessageServices>(); }
OpenPanelServices& open_panel() { return fw::program_context().service<OpenPanelServices>(); }
ImportServices& imports() { return fw::program_context().service<ImportServices>(); }
PrefsWindowServices& prefs_window() { return fw::program_context().service<PrefsWindowServices>(); }
PictureServices& pictures() { return fw::program_context().service<PictureServices>(); }
WebLocationServices& web_locations() { return fw::program_context().service<WebLocationServices>(); }

}
