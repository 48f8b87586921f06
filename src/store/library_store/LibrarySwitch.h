#pragma once

#include <cstdint>

namespace movarn::Variables {

// Makes the library at index of Variables::State::LibraryData the current
// one while the program runs: closes the current library in the main window
// (which saves it), marks the chosen one current, loads it, and brings the
// preferences window and the sharing service up to date. Other computers'
// shared playlists stay in the sidebar. Refused with a beep while a modal
// window is open (unless force) or an import runs. When the chosen
// library's folder cannot be found, the user is told and the previous
// library is loaded again; only when that fails too does
// library::LibraryNotFoundException pass on. An index outside the list
// raises fw::OutOfBoundsException before anything changes.
void SwitchToLibraryNow(std::int32_t index, bool force);

}
