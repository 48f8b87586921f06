#pragma once

#include "framework/files/FolderItem.h"

#include <optional>

// Bringing libraries of older versions up to date while they load.
namespace movarn::store {

// Deletes the data files "Main Files" and "Trash Files" of older versions
// from the Data folder (an alias of that name itself, not its target).
void remove_legacy_data_files(const std::optional<fw::FolderItem>& data_folder);

// When the library row's author list was not read from the file, the videos
// of the library row and of the Trash keep their author, album and genre as
// plain texts and their tags as flags of Variables::State::old_keyword_names:
// these become entries of the holder row's own value lists.
void convert_old_value_lists();
void convert_old_tags();

// The library's media files folder still named "Movie Library" takes the
// name "All Videos"; the user is not asked where it is.
void rename_legacy_media_folder();

}
