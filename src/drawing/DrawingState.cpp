#include "drawing/DrawingState.h"

#include "framework/base/ProgramContext.h"

namespace movarn::Variables {

DrawingState& drawing()
{
    return fw::program_context().state<DrawingState>();
}

}
