#pragma once

// Questions that windows all over the program ask of the system and of
// each other, and quitting once. The answers and the windows' open flags
// they read are values of helpers() (util/HelperState.h).
namespace movarn::Variables {

// Whether to use the newer-style artwork, colours and metrics. Callers that
// want the newer style whatever the system pass false and get true without
// a question. Linux always takes the newer style.
[[nodiscard]] bool IsYosemiteOrNewer(bool ask_system = true);
[[nodiscard]] bool IsMavericksOrNewer();

// Whether the media playback the program needs is missing.
[[nodiscard]] bool CheckQuickTimeObsoleted();
// Keeps CheckQuickTimeObsoleted in QUICKTIME_FLASH_SUPPORT.
void CheckQuickTimeFlashSupport();

// A modal situation blocks commands: the main window has a sheet or its
// overlay up, or the drag, smart playlist or message windows are open.
[[nodiscard]] bool ModalWindowOpen();

// Leaves playback: closes the separate player with its controls and shows
// the menu bar again, and returns the main window from its player to the
// browser.
void TestEndMoviePlayback();

// Quits the program once; later calls while the quit is under way do
// nothing.
void AppQuit();

}
