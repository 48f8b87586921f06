#pragma once

#include <string>
#include <vector>

namespace movarn::bench {

// The number of videos to import: MOVARN_BENCH_VIDEOS, else 200.
[[nodiscard]] int video_count();

// The folder of that many generated videos of 10 s at 720p ("video N.mp4"),
// made by tools/make-test-videos on first use, and its files read once so
// the file cache is warm. Empty when they cannot be made.
[[nodiscard]] std::string bench_video_folder(int count);
[[nodiscard]] std::vector<std::string> bench_videos(int count);

// A temporary folder of its own, removed with its content.
class TemporaryFolder final {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    [[nodiscard]] const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

}
