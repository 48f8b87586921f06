#include "ui/main/adding/OtherLibraryVideos.h"

#include "framework/base/ProgramContext.h"

namespace movarn::ui {

OtherLibraryVideos& other_library_videos()
{
    return fw::program_context().service<OtherLibraryVideos>();
}

}
