#pragma once

#include "ImportDriver.h"

#include <string>

namespace movarn::test {

// The folder of small test videos made by tools/make-test-videos in the
// build folder; made on first use, by whichever test process comes first.
[[nodiscard]] const std::string& test_videos();
[[nodiscard]] std::string test_video(const std::string& name);

// Driver options for the helper built beside the program.
[[nodiscard]] tools::ImportDriver::Options helper_options(int library_type, int list_index = 0);

// Runs the driver until every file has ended and the helpers are gone.
[[nodiscard]] bool run_import(tools::ImportDriver& driver);

}
