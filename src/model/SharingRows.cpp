#include "model/SharingRows.h"

#include "model/SidebarRows.h"

namespace movarn::SharingStuff {

std::int32_t shared_playlist_index()
{
    return Variables::getNumberOfDefaultPlaylists();
}

}
