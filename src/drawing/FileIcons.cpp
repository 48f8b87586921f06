#include "drawing/FileIcons.h"

#include "framework/gui/Picture.h"
#include "framework/image/ThemeIcon.h"
#include "framework/launch/LaunchServices.h"

namespace movarn::Variables {

fw::Picture GetFolderItemIcon32(const fw::FolderItem& item)
{
    fw::LaunchServices& services = fw::launch_services();
    return fw::ThemeIcon(services.icon_names_for(services.content_type_of(item)), 32);
}

}
