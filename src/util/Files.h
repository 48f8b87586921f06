#pragma once

#include "framework/files/FolderItem.h"

#include <optional>
#include <string_view>

// Everyday file operations with the program's rules. An alias is a symbolic
// link here; children are always taken as they are (TrueChild), so an alias
// standing where a name is wanted is itself replaced or deleted, never its
// target.
namespace movarn::Variables {

// The one existence test of the program: false for nil.
[[nodiscard]] bool FolderItemExists(const fw::FolderItem* item);
[[nodiscard]] bool FolderItemExists(const std::optional<fw::FolderItem>& item);

// The item itself when it is not an alias; the alias's target when it is;
// nil when the item or the target is missing, or the alias leads back to
// itself.
[[nodiscard]] std::optional<fw::FolderItem> ResolveAlias(const std::optional<fw::FolderItem>& item);

// Writes an alias named name in folder that leads to target, replacing an
// item of that name. It is made as "Movarn Temp File" (or a free variant)
// and renamed into place, so the old item stays until the new one is ready.
// Answers whether the alias now stands under the name.
bool CreateAlias(const fw::FolderItem* folder, const fw::FolderItem* target, std::string_view name);

// Deletes the folder with everything in it, when it exists.
void DeleteFolder(const fw::FolderItem* folder);

}
