#pragma once

#include <cstdint>

namespace movarn::Variables {

// The Updates row keeps one row per recent import batch, newest first, ten
// of them. Count 0 opens the row of a new batch (the next batch number, with
// the library's videos of that batch), dropping the oldest row; any other
// count sets how many rows may be shown. Then the rows and the Updates row
// are shown or hidden by the settings and the sidebar is refreshed. Does
// nothing while no library has an Updates row.
void UpdateRecentImports(std::int32_t count);

}
