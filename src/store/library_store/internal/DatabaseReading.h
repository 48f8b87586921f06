#pragma once

#include "framework/files/FolderItem.h"

#include <optional>

namespace movarn::store {

// Reads "Movarn Library" of the Data folder into the two permanent rows
// (see Variables::LoadDatabase) and repairs the video numbers of a good
// read. A missing file leaves the two rows. A file that does not load is
// kept aside under a dated name and the leftover of an interrupted save is
// read in its place when it loads; either way the user is told. When the
// file cannot be set aside, it stays where it is and saving the library is
// refused until the next load.
void read_library_database(const std::optional<fw::FolderItem>& data_folder);

}
