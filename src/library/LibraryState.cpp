#include "library/LibraryState.h"

#include "framework/base/ProgramContext.h"

namespace movarn::library {

LibraryState& library_state()
{
    return fw::program_context().state<LibraryState>();
}

}
