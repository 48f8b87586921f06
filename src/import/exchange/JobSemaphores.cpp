#include "import/exchange/JobSemaphores.h"

#include "framework/runtime/NamedSemaphore.h"

namespace movarn::import {

JobSemaphoreNames job_semaphore_names(std::int32_t program_pid)
{
    const std::string pid = std::to_string(program_pid);
    return { fw::NamedSemaphore::name_for_user("movarn_read_" + pid),
        fw::NamedSemaphore::name_for_user("movarn_write_" + pid) };
}

}
