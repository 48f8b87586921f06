#include "ui/dialogs/DialogState.h"

#include "framework/base/ProgramContext.h"

namespace movarn::Variables {

DialogState::DialogState()
    : DownloadPage(MOVARN_DOWNLOAD_PAGE)
{
}

DialogState& dialogs()
{
    return fw::program_context().state<DialogState>();
}

}
