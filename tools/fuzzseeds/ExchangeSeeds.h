#pragma once

#include <filesystem>

namespace movarn::tools {

// Seeds of the job file and result file readers, from their writers.
void write_exchange_seeds(const std::filesystem::path& fuzz_folder);

}
