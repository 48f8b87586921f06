#include "util/SystemChecks.h"

#include "util/ApplicationHost.h"
#include "util/HelperState.h"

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
    HelperState& state = helpers();
    return cached_answer(state.IsYosemiteOrNewerCached, state.isYosemiteOrNewerValue);
}

bool IsMavericksOrNewer()
{
    HelperState& state = helpers();
    return cached_answer(state.IsMavericksOrNewerCached, state.IsMavericksOrNewerValue);
}

bool CheckQuickTimeObsoleted()
{
    // FIXME: ask the media backend once it exists; until then playback
    // counts as available.
    return false;
}

void CheckQuickTimeFlashSupport()
{
    helpers().QUICKTIME_FLASH_SUPPORT = CheckQuickTimeObsoleted();
}

bool ModalWindowOpen()
{
    const HelperState& state = helpers();
    return !application_host().noDialogsOpen() || state.DragWinOpen || state.SmartWinOpen || state.ErrorModalWinOpen;
}

void TestEndMoviePlayback()
{
    ApplicationHost& host = application_host();
    const HelperState& state = helpers();
    if (state.PreviewOpen) {
        if (state.PreviewControlsOpen)
            host.close_preview_controls();
        host.close_preview();
        host.show_menu_bar();
    }
    if (host.player_showing())
        host.GoToList();
}

void AppQuit()
{
    bool& quitting = helpers().IsAppQuitting;
    if (quitting)
        return;
    quitting = true;
    application_host().Quit(0);
}

}
