#include "util/HelperState.h"

#include "framework/base/ProgramContext.h"

namespace movarn::Variables {

HelperState& helpers()
{
    return fw::program_context().state<HelperState>();
}

}
