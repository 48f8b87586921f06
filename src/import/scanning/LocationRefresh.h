#pragma once

#include "core/SortedCFStringList.h"

#include <functional>

namespace movarn::import {

// Before a library update or a search for missing files: marks each video of
// the library and of its Trash found or missing, adds the paths of the found
// videos' files to known (so the search does not offer them again), and
// brings the folders of the smart playlists' location rules up to date.
// Answers false when canceled stopped it early (the rules are then left).
[[nodiscard]] bool refresh_locations(core::SortedCFStringList& known, const std::function<bool()>& canceled);

}
