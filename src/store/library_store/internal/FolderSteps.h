#pragma once

#include "framework/files/FolderItem.h"

#include <string>
#include <string_view>

// Small steps of working out and creating the library folders.
namespace movarn::store {

// The item of that name in the folder, an alias standing for itself.
// Raises fw::NilObjectException for a name that cannot name an item ("",
// ".", "..", or one holding "/"), as names from a damaged file may.
[[nodiscard]] fw::FolderItem child_of(const fw::FolderItem& folder, std::string_view name);

// The name of a library's folders: a "/" in the library's name, which no
// folder name can hold here, stands as ":", as the Mac stored it.
[[nodiscard]] std::string library_folder_name(std::string_view library_name);

// A library's cache folder, "Library Caches"/<its folder name> in the
// program folder. Raises as child_of for the names "", "." and "..".
[[nodiscard]] fw::FolderItem library_cache_folder(const fw::FolderItem& program_folder, std::string_view library_name);

// Creates the folder when missing; a folder that cannot be made raises
// fw::IOException.
void ensure_folder(fw::FolderItem folder);

}
