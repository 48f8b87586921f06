#pragma once

#include "framework/files/FolderItem.h"

// The user's standard folders, from the XDG base and user directories.
// Nothing here creates a folder.
namespace fw::SpecialFolder {

// $XDG_DATA_HOME or ~/.local/share: where the program keeps its own folder
// (what other systems call Application Support).
[[nodiscard]] FolderItem ApplicationSupport();
// $XDG_CONFIG_HOME or ~/.config.
[[nodiscard]] FolderItem Preferences();
// $TMPDIR or /tmp.
[[nodiscard]] FolderItem Temporary();
[[nodiscard]] FolderItem UserHome();
// The XDG user directories; each falls back to its usual name in the home folder.
[[nodiscard]] FolderItem Movies();
[[nodiscard]] FolderItem Desktop();
[[nodiscard]] FolderItem Downloads();
[[nodiscard]] FolderItem Documents();
[[nodiscard]] FolderItem Music();
[[nodiscard]] FolderItem Pictures();

}
