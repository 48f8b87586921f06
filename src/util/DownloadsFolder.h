#pragma once

#include "framework/files/FolderItem.h"


namespace movarn::Variables {

// The user's Downloads folder (the XDG download directory). It is looked up
// once and kept for the run, whether or not it exists.
[[nodiscard]] fw::FolderItem DownloadsFolder();

}
