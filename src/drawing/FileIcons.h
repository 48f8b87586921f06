#pragma once

namespace fw {
class FolderItem;
class Picture;
}

namespace movarn::Variables {

// The icon the desktop shows for the file or folder (from the icon theme,
// by its content type), 32 by 32 pixels with its mask; nil when the theme
// has no icon for it.
[[nodiscard]] fw::Picture GetFolderItemIcon32(const fw::FolderItem& item);

}
