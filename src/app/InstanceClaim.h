#pragma once

#include "framework/gui/SingleInstance.h"

#include <optional>

namespace movarn::app {

// Claims the program for this process, with the lock file "Movarn.lock" of
// the program folder; a later start hands the documents on its command
// line to the one running. Nothing when this process takes the program
// (the instance to keep, null when there is no lock to hold); otherwise the
// process's exit status, after a line on standard error when the running
// program did not take the documents.
struct InstanceClaim {
    std::unique_ptr<fw::SingleInstance> instance;
    std::optional<int> exit_status;
};

[[nodiscard]] InstanceClaim claim_program_instance(int argc, char** argv);

// The lock file of the program folder.
[[nodiscard]] fw::FolderItem instance_lock_file();

}
