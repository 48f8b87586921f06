#include "ImportBatchTest.h"
#include "TestVideos.h"
#include "import/exchange/ResultFileCodec.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using movarn::test::LibraryOnDataTest;

using namespace movarn;

namespace {

class WithRealHelper : public LibraryOnDataTest { };

std::vector<std::uint8_t> read_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

TEST_F(WithRealHelper, AFolderOfVideosEndsInOneResultRecordPerFile)
{
    const std::vector<std::string> videos { "tagged.mp4", "clip.webm", "clip.avi", "anamorphic.mkv", "rotated.mov" };
    const fw::FolderItem folder = make_folder("Data", "generated");
    for (const std::string& name : videos)
        std::filesystem::copy_file(test::test_video(name), folder.NativePath() + "/" + name);
    std::ofstream(folder.NativePath() + "/notes.txt") << "not a video";

    import::ImportManager manager;
    manager.updater_program = MOVARN_UPDATER;
    struct Completed {
        std::int32_t result, imported, errors;
    };
    std::vector<Completed> completed;
    manager.ImportCompleted = [&](std::int32_t result, std::int32_t imported, std::int32_t errors) {
        completed.push_back({ result, imported, errors });
    };
    std::vector<std::int32_t> failures;
    manager.FileError = [&](const fw::FileReference&, std::int32_t code, std::int32_t) { failures.push_back(code); };
    manager.import_item(folder, 1);
    manager.run();
    ASSERT_TRUE(test::run_loop_until([&] { return !completed.empty(); }, std::chrono::seconds(90)));
    EXPECT_EQ(completed[0].result, 1);
    EXPECT_EQ(completed[0].imported + completed[0].errors, static_cast<int>(videos.size()));
    EXPECT_EQ(completed[0].imported, static_cast<int>(videos.size())) << "failures: " << failures.size();

    std::size_t records = 0;
    for (int n = 1; std::filesystem::exists(data_folder() + "/Movarn Update " + std::to_string(n)); ++n)
        records += import::decode_result_file(read_bytes(data_folder() + "/Movarn Update " + std::to_string(n)), false).records.size();
    EXPECT_EQ(records, videos.size());
    EXPECT_FALSE(std::filesystem::exists(job_file()));
}

}
