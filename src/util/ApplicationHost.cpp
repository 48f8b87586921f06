#include "util/ApplicationHost.h"

#include "framework/base/ProgramContext.h"

namespace movarn::Variables {

ApplicationHost& application_host()
{
    return fw::program_context().service<ApplicationHost>();
}

}
