#include "util/SystemChecks.h"

#include "util/ApplicationHost.h"

namespace movarn::Variables {

namespace {

// The question is put to the system once. Linux has no system version to
// compare, and takes the newer style, as a system without the query does.
bool cached_answer(bool& cached, bool& value)
{
    if (!cached) {
        cached = true;
        value = true;
    }
    return value;
}

}

bool IsYosemiteOrNewer(bool ask_system)
{
    if (!ask_system)
        return true;
    return cached_answer(IsYosemiteOrNewerCached, isYosemiteOrNewerValue);
}

bool IsMavericksOrNewer()
{
    return cached_answer(IsMavericksOrNewerCached, IsMavericksOrNewerValue);
}

bool AppleGraphite()
{
    return false;
}

bool CheckQuickTimeObsoleted()
{
    // FIXME: ask the media backend once it exists; until then playback
    // counts as available.
    return false;
}

void CheckQuickTimeFlashSupport()
{
    QUICKTIME_FLASH_SUPPORT = CheckQuickTimeObsoleted();
}

bool ModalWindowOpen()
{
    return !application_host().noDialogsOpen() || DragWinOpen || SmartWinOpen || ErrorModalWinOpen;
}

void TestEndMoviePlayback()
{
    ApplicationHost& host = application_host();
    if (PreviewOpen) {
        if (PreviewControlsOpen)
            host.close_preview_controls();
        host.close_preview();
        host.show_menu_bar();
    }
    if (host.player_showing())
        host.GoToList();
}

void AppQuit()
{
    if (IsAppQuitting)
        return;
    IsAppQuitting = true;
    application_host().Quit(0);
}

}
