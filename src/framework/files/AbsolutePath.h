#pragma once

#include "framework/files/FolderItem.h"

#include <optional>
#include <string>
#include <string_view>

// The colon form of a path, which every stored location uses: the volume's
// name, then the names below its mount point, joined by ":" ("Disk:Movies:
// Clip.mov"); a folder's path ends with ":". A ":" inside a name is written
// "/" (a name on this system cannot hold "/"), so the form splits at every
// ":". FolderItem::AbsolutePath gives it; the functions here go back.
namespace fw {

// The item for a colon path on the first mounted volume of that name, taken
// as it is (symbolic links not followed). Nil when no volume has the name or
// the path is malformed (an empty, "." or ".." name inside it).
[[nodiscard]] std::optional<FolderItem> GetTrueFolderItem(std::string_view absolute_path);
// The same path below the given volume root, whatever the volume's name.
[[nodiscard]] std::optional<FolderItem> item_below_volume(const FolderItem& volume_root, std::string_view absolute_path);

// The first field of a colon path: the volume's name ("/" turned back to ":").
[[nodiscard]] std::string volume_name_of_path(std::string_view absolute_path);

// The path as the user reads it: "Disk ▸ Movies ▸ Clip.mov".
[[nodiscard]] std::string display_path(std::string_view absolute_path);

}
