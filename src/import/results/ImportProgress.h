#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace movarn::import {

// The two progress lines of a running batch: counts for the import sheet,
// a summary for the main window's overlay panel.
struct ProgressLines {
    std::string counts;
    std::string summary;

    friend bool operator==(const ProgressLines&, const ProgressLines&) = default;
};

// The lines of the counters: files added, files in the batch (negative
// while not known), files found by a search for missing files (source 5)
// and the number of recorded file problems.
[[nodiscard]] ProgressLines progress_lines(std::int32_t import_source, std::int32_t imported, std::int32_t files,
    std::int32_t found, std::size_t errors);

// Composes the lines of the coordinator's last report (files added, files in
// the batch, files found) and the file problem lists, and shows them in the
// import sheet when it is open.
void update_progress(std::int32_t imported, std::int32_t files, std::int32_t found);

}
