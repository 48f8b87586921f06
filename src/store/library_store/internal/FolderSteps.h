#pragma once

#include "framework/files/FolderItem.h"

#include <string_view>

// Small steps of working out and creating the library folders.
namespace movarn::store {

// The item of that name in the folder, an alias standing for itself.
// Raises fw::NilObjectException for a name that cannot name an item ("",
// ".", "..", or one holding "/"), as library names from a damaged list may.
[[nodiscard]] fw::FolderItem child_of(const fw::FolderItem& folder, std::string_view name);

// Creates the folder when missing; a folder that cannot be made raises
// fw::IOException.
void ensure_folder(fw::FolderItem folder);

}
