#pragma once

#include "framework/files/FolderItem.h"

#include <string_view>

// The kinds of folders that location rules name by a word: hidden folders
// (a name beginning with ".", and everything inside one) and support folders
// (an application bundle "*.app", and everything inside one; on a system
// volume, the system's own folders). Names compare exactly, letter case
// counting.
namespace movarn::import {

[[nodiscard]] bool is_hidden_name(std::string_view name);
// At least four characters ending in ".app".
[[nodiscard]] bool ends_in_app(std::string_view name);

// A system volume laid out like Linux (its top level holds "usr" and
// "etc"). On it the top-level support folders are the system's (bin, etc,
// usr, var ...), not home, media, mnt, root, srv or tmp; its "Library"
// folders are nobody's support folders.
[[nodiscard]] bool has_linux_layout(const fw::FolderItem& volume_root);
[[nodiscard]] bool is_linux_system_folder(std::string_view top_level_name);

// On other system volumes (Mac and Windows layouts):
// the top-level folders of a Mac system;
[[nodiscard]] bool is_mac_system_folder(std::string_view top_level_name);
// the top-level folders a file's climb takes for support folders;
[[nodiscard]] bool is_known_system_folder(std::string_view top_level_name);
// the user folders at the top of a Windows system;
[[nodiscard]] bool is_user_folder(std::string_view top_level_name);
// a "Library" at depth 3 (inside a user's folder).
[[nodiscard]] bool is_library_folder(std::string_view name);

}
