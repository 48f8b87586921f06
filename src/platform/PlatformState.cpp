#include "platform/PlatformState.h"

#include "framework/base/ProgramContext.h"

namespace movarn::Core_Cocoa {

State& state()
{
    return fw::program_context().state<platform::PlatformState>().cocoa;
}

}

namespace movarn::CarbonDeclares {

State& state()
{
    return fw::program_context().state<platform::PlatformState>().carbon;
}

}

namespace movarn::platform {

OpenPanelRegistry& open_panel_registry()
{
    return fw::program_context().state<PlatformState>().panels;
}

}
