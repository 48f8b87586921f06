#include "import/results/ResultsState.h"

#include "core/HierarchyStream.h"
#include "framework/base/ProgramContext.h"

namespace movarn::import {

ResultsState::ResultsState() = default;
ResultsState::~ResultsState() = default;

ResultsState& results_state()
{
    return fw::program_context().state<ResultsState>();
}

}

namespace movarn::Variables {

fw::CriticalSection& MovieDatabase_mutex()
{
    return import::results_state().MovieDatabase_mutex;
}

}
