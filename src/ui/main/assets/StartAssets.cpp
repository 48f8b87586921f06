#include "ui/main/assets/StartAssets.h"

#include "framework/base/ProgramContext.h"

namespace movarn::Variables {

StartAssets& start_assets()
{
    return fw::program_context().state<StartAssets>();
}

const fw::Picture& menu_icon(MenuIcon icon)
{
    return start_assets().menu_icons.at(static_cast<std::size_t>(icon));
}

}
