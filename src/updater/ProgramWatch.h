#pragma once

#include <cstdint>

namespace movarn::updater {

// No helper outlives the program that started it: the system ends the
// helper when its parent ends, and the helper looks for the program's
// process while it waits.
void end_with_parent();
[[nodiscard]] bool program_runs(std::int32_t program_pid);

}
