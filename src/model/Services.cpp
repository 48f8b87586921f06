#include "framework/base/ProgramContext.h"
#include "model/MainWindowServices.h"
#include "model/MediaFolderServices.h"
#include "model/SidebarArtwork.h"
#include "model/SidebarServices.h"

namespace movarn::model {

MainWindowServices& main_window()
{
    return fw::program_context().service<MainWindowServices>();
}

SidebarServices& sidebar()
{
    return fw::program_context().service<SidebarServices>();
}

MediaFolderServices& media_folders()
{
    return fw::program_context().service<MediaFolderServices>();
}

SidebarArtwork& sidebar_artwork()
{
    return fw::program_context().service<SidebarArtwork>();
}

}
