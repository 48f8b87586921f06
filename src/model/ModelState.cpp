#include "model/ModelState.h"

#include "framework/base/ProgramContext.h"

namespace movarn::Variables {

State& state()
{
    return fw::program_context().state<model::ModelState>().variables;
}

void clear_file_errors()
{
    State& globals = state();
    globals.file_errors.clear();
    globals.file_error_names.clear();
    globals.file_error_strings.clear();
    globals.file_error_bad_format = false;
    globals.file_error_timed_out = false;
}

}

namespace movarn::SharingStuff {

State& state()
{
    return fw::program_context().state<model::ModelState>().sharing;
}

}
