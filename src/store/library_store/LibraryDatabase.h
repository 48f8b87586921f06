#pragma once

#include <string_view>

// Loading and saving the current library's database, "Movarn Library" in
// its "Data" folder. Main thread only.
namespace movarn::Variables {

// Loads the current library into Variables::State::MovieData: the library
// row and the Trash first, then the file read into them (a missing file
// gives a new library), older forms converted, and the sidebar completed
// with its default and fixed rows. A file that exists but does not load is
// never overwritten: it is kept aside under a dated name, the leftover of an
// interrupted save is tried in its place, and the user is told. Failures of
// the folder look-ups (LibraryNotFoundException) pass on.
void LoadDatabase();

// Writes the current library through the safe replacement of files, so a
// crash leaves the previous file or the new one whole. Does nothing while
// the program is crashing. A missing "Data" folder is created; a failure is
// reported to the user and logged. Answers whether the library in memory is
// now on disk.
bool SaveDatabase();

}

namespace movarn::store {

inline constexpr std::string_view kLibraryDatabaseName = "Movarn Library";

}
