#include "BenchVideos.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <stdlib.h>

namespace movarn::bench {

namespace fs = std::filesystem;

int video_count()
{
    const char* wanted = std::getenv("MOVARN_BENCH_VIDEOS");
    return wanted ? std::max(1, std::atoi(wanted)) : 200;
}

std::string bench_video_folder(int count)
{
    return std::string(MOVARN_BENCH_VIDEOS_FOLDER) + "/bench-" + std::to_string(count);
}

std::vector<std::string> bench_videos(int count)
{
    const std::string folder = bench_video_folder(count);
    const std::string command = std::string("'") + MOVARN_MAKE_TEST_VIDEOS + "' bench '" + folder + "' " + std::to_string(count);
    if (std::system(command.c_str()) != 0)
        return {};
    std::vector<std::string> files;
    for (int i = 1; i <= count; ++i)
        files.push_back(folder + "/video " + std::to_string(i) + ".mp4");
    // A warm cache: every file read once.
    std::vector<char> buffer(1 << 20);
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()))) { }
    }
    return files;
}

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = (fs::temp_directory_path() / "movarn-import-bench-XXXXXX").string();
    m_path = ::mkdtemp(pattern.data());
}

TemporaryFolder::~TemporaryFolder()
{
    fs::remove_all(m_path);
}

}
