#pragma once

#include <string>
#include <vector>

namespace movarn::bench {

struct LoopResult {
    double seconds { 0 };
    int failures { 0 };
    double peak_rss_mib { 0 };   // the largest of the commands run
};

// What a user's script does for each file: ffprobe for its details, then
// ffmpeg for one frame 10 % in, scaled to 240 pixels wide, into out_folder.
// With two workers, two files are in work at a time.
[[nodiscard]] LoopResult run_command_loop(const std::vector<std::string>& files, const std::string& out_folder,
    int workers);

}
