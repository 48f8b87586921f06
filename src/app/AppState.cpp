#include "app/AppState.h"

#include "framework/base/ProgramContext.h"

namespace movarn::app {

AppState& state()
{
    return fw::program_context().state<AppState>();
}

}
