#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace movarn::bench {

// The library sizes to measure: "--videos=N[,N...]" on the command line
// (taken out of argv, so the benchmark library does not see it), else the
// defaults.
inline std::vector<std::int64_t> take_video_counts(int& argc, char** argv, std::vector<std::int64_t> defaults)
{
    constexpr std::string_view kOption = "--videos=";
    std::vector<std::int64_t> counts;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!argument.starts_with(kOption)) {
            argv[kept++] = argv[i];
            continue;
        }
        std::string list(argument.substr(kOption.size()));
        for (std::size_t start = 0; start < list.size();) {
            const std::size_t comma = std::min(list.find(',', start), list.size());
            counts.push_back(std::strtoll(list.substr(start, comma - start).c_str(), nullptr, 10));
            start = comma + 1;
        }
    }
    argc = kept;
    return counts.empty() ? defaults : counts;
}

}
