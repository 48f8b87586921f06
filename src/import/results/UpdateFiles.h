#pragma once

#include "model/Forward.h"

#include <memory>
#include <vector>

// What an import batch leaves in the current library's Data folder, read
// after it has ended, and removed once the library holds it.
namespace movarn::import {

// Reads the duplicates list into results_state().duplicates_list, then
// answers the videos of the unsupported list followed by one video per file
// record of the result files "Movarn Update 1", "2", ... (one missing number
// is passed over, the second ends the reading), in file and record order.
// A record the end of its file cuts short is dropped; so are records that
// copy a video of a library, which nothing writes yet. The files stay in
// place: remove_update_files deletes them once the library holding their
// videos is saved. Sets Variables::state().RecentImportType to 3 (added
// files), or 1 for an Update Library scan.
[[nodiscard]] std::vector<std::shared_ptr<model::MovieObject>> open_update_files();

// Deletes the visible files of the Data folder whose names begin (letter
// case ignored) with "Movarn Update ", "Movarn Duplicates" or "Movarn
// Importing", and forgets the duplicates list. Never fails: an error ends
// the deletions.
void remove_update_files();

}
