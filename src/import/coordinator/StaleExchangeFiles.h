#pragma once

#include <string>
#include <string_view>

namespace movarn::import {

// Removes the job semaphores of this user named after a program process
// that no longer runs (left by a crash), so that none pile up. shm_folder
// is where the system keeps named semaphores ("sem." + the name without
// its "/").
void remove_stale_semaphores(const std::string& shm_folder = "/dev/shm");

// The program pid a job semaphore's name carries, -1 for another name.
[[nodiscard]] int semaphore_owner_pid(std::string_view file_name);

}
