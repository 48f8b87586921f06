#pragma once

#include <cstdint>
#include <string>

namespace movarn::import {

// The names of the two semaphores of a running program's imports: "read"
// guards the job file, "write" is held by a helper while it writes a file
// into the library. They belong to the user and to one program process, so
// two programs running at once never share them.
struct JobSemaphoreNames {
    std::string read;
    std::string write;
};

[[nodiscard]] JobSemaphoreNames job_semaphore_names(std::int32_t program_pid);

}
