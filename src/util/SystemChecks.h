#pragma once

// Questions that windows all over the program ask of the system and of
// each other, and quitting once.
namespace movarn::Variables {

// The system-style answers, asked of the system once and kept for the run.
inline bool IsYosemiteOrNewerCached = false;
inline bool isYosemiteOrNewerValue = false;
inline bool IsMavericksOrNewerCached = false;
inline bool IsMavericksOrNewerValue = false;
// Whether playback is unavailable, as found when the preferences load.
inline bool QUICKTIME_FLASH_SUPPORT = false;
// A quit has been asked for; the main window's close handlers read it too.
inline bool IsAppQuitting = false;

// Windows that block commands while they are open; each window keeps its
// own flag.
inline bool PreviewOpen = false;
inline bool PreviewControlsOpen = false;
inline bool DragWinOpen = false;
inline bool SmartWinOpen = false;
inline bool ErrorModalWinOpen = false;

// Whether to use the newer-style artwork, colours and metrics. Callers that
// want the newer style whatever the system pass false and get true without
// a question. Linux always takes the newer style.
[[nodiscard]] bool IsYosemiteOrNewer(bool ask_system = true);
[[nodiscard]] bool IsMavericksOrNewer();

// Whether the graphite variants of the artwork show. Graphite stays off
// until desktop integration reads the desktop's setting.
[[nodiscard]] bool AppleGraphite();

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
