#pragma once

#include "framework/files/FolderItem.h"
#include "util/OpenWithOrder.h"

#include <optional>
#include <string>
#include <vector>

namespace movarn::Variables {

// The program-wide values of the shared helpers, each with its one home
// here: reached through helpers(), one instance in the program context.
struct HelperState {
    // The system-style answers, asked of the system once and kept for the run.
    bool IsYosemiteOrNewerCached { false };
    bool isYosemiteOrNewerValue { false };
    bool IsMavericksOrNewerCached { false };
    bool IsMavericksOrNewerValue { false };
    // Whether playback is unavailable, as found when the preferences load.
    bool QUICKTIME_FLASH_SUPPORT { false };
    // A quit has been asked for; the main window's close handlers read it too.
    bool IsAppQuitting { false };
    // Whether the graphite variants of the artwork show: off until desktop
    // integration reads the desktop's setting.
    bool AppleGraphite { false };
    // Whether a double click on a window's title bar minimises it: off until
    // desktop integration reads the desktop's setting.
    bool AppleDoubleClickMinimize { false };
    // Whether scrolling to a far place animates: on until desktop
    // integration reads the desktop's animation setting.
    bool AppleSmoothScroll { true };

    // Windows that block commands while they are open; each window keeps
    // its own flag.
    bool PreviewOpen { false };
    bool PreviewControlsOpen { false };
    bool DragWinOpen { false };
    bool SmartWinOpen { false };
    bool ErrorModalWinOpen { false };
    bool PrefsWinOpen { false };

    // How the user's locale writes dates and times, found once at start-up:
    // the positions (1 to 3) of the month, the day and the year in the short
    // date, 0 when the short date did not show that part.
    int MonthConstant { 0 };
    int DayConstant { 0 };
    int YearConstant { 0 };
    std::string DateConstant;   // the date separator
    std::string TimeConstant;   // the time separator
    std::string AMPMConstant;   // the evening marker, without blanks
    // The locale's short time of 17:15 ("5:15 PM", "17:15"), its no-break
    // spaces made plain blanks: it tells whether the clock counts 12 or 24
    // hours and whether the marker stands first.
    std::string short_time_probe;

    // The "Play With" entries in menu order. As built: the separator, this
    // program, the desktop's default application, then the others.
    std::vector<OpenWithMenuItem> OpenWithMenuItems;
    // 0 when no entry stands moved; otherwise the place, counted from 1,
    // that the entry now first held in the list as built.
    int SpotForOpenWithApp { 0 };

    // The user's Downloads folder once it has been looked up.
    std::optional<fw::FolderItem> DownloadsFolder_cached;
};

[[nodiscard]] HelperState& helpers();

}
