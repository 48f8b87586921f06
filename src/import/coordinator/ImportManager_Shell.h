#pragma once

#include "import/coordinator/UpdaterProcesses.h"

#include <cstdint>
#include <memory>
#include <string>

namespace movarn::import {

// One helper slot of the coordinator.
struct ImportManager_Shell {
    std::unique_ptr<UpdaterProcess> import_shell;   // the running helper; none when the slot has none
    double start_time { 0 };   // seconds: its start, then when it was first seen on its job slot
    std::int32_t access_index { -1 };   // the job slot it was last seen on; -1 right after a start
    std::string copy_fs_ref;   // the file it writes into the library (status 3), for progress; empty for none
    bool cached_running { false };   // its process ran at the start of the tick
    std::int32_t cached_pid { 0 };
    bool importing { false };   // it works on a job slot
};

}
