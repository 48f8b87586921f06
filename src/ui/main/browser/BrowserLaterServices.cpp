#include "ui/main/browser/BrowserLaterServices.h"

#include "framework/base/ProgramContext.h"

namespace movarn::ui {

BrowserLaterServices& browser_later()
{
    return fw::program_context().service<BrowserLaterServices>();
}

}
