#include "ui/main/browser/BrowserKeyServices.h"

#include "framework/base/ProgramContext.h"

namespace movarn::ui {

BrowserKeyServices& browser_keys()
{
    return fw::program_context().service<BrowserKeyServices>();
}

}
