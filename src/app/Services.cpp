#include "app/MainWindowAccess.h"
#include "app/OpenDocument_LibraryClass.h"

#include "framework/base/ProgramContext.h"

namespace movarn::app {

MainWindowAccess& main_window_access()
{
    return fw::program_context().service<MainWindowAccess>();
}

OpenDocument_LibraryClass& opened_documents()
{
    return fw::program_context().service<OpenDocument_LibraryClass>();
}

}
