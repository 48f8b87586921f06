#pragma once

#include <string>
#include <vector>

namespace movarn::bench {

// Seconds per file spent in each step of the helper's work, measured in
// this process on the same files: the check that the file is the one
// queued (identity and fingerprint), opening and probing it, choosing and
// scaling its frame, writing the thumbnail, linking it into the library
// and writing its result record.
struct StageTimes {
    double check { 0 };
    double probe { 0 };
    double frame { 0 };
    double thumbnail_file { 0 };
    double link { 0 };
    double record { 0 };
};

[[nodiscard]] StageTimes measure_stages(const std::vector<std::string>& files, const std::string& library_root);

}
