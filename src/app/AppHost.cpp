#include "app/AppHost.h"

#include "app/App.h"
#include "app/MainWindowAccess.h"
#include "framework/gui/Desktop.h"

namespace movarn::app {

bool AppHost::noDialogsOpen() { return main_window_access().noDialogsOpen(); }
void AppHost::close_preview_controls() { main_window_access().close_preview_controls(); }
void AppHost::close_preview() { main_window_access().close_preview(); }
void AppHost::show_menu_bar() { main_window_access().show_menu_bar(); }
bool AppHost::player_showing() { return main_window_access().player_showing(); }
void AppHost::GoToList() { main_window_access().GoToList(); }
bool AppHost::crashing() { return m_app.crashing(); }

void AppHost::Quit(int)
{
    m_app.Quit();
}

void AppHost::Beep()
{
    fw::Beep();
}

}
