#include "updater/ProgramWatch.h"

#include <cerrno>
#include <csignal>

#include <sys/prctl.h>

namespace movarn::updater {

void end_with_parent()
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
}

bool program_runs(std::int32_t program_pid)
{
    return program_pid > 0 && (::kill(program_pid, 0) == 0 || errno == EPERM);
}

}
