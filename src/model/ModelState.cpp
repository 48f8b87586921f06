#include "model/ModelState.h"

#include "framework/base/ProgramContext.h"

namespace movarn::Variables {

State& state()
{
    return fw::program_context().state<model::ModelState>().variables;
}

}

namespace movarn::SharingStuff {

State& state()
{
    return fw::program_context().state<model::ModelState>().sharing;
}

}
