#include "TestVideos.h"

#include "framework/runtime/Shell.h"
#include "support/EventLoop.h"

#include <stdexcept>

namespace movarn::test {

const std::string& test_videos()
{
    static const std::string folder = [] {
        fw::Shell maker;
        maker.Execute(MOVARN_MAKE_TEST_VIDEOS, { "corpus", MOVARN_TEST_VIDEOS });
        if (maker.ErrorCode() != 0)
            throw std::runtime_error("cannot make the test videos: " + maker.Result());
        return std::string(MOVARN_TEST_VIDEOS);
    }();
    return folder;
}

std::string test_video(const std::string& name)
{
    return test_videos() + "/" + name;
}

tools::ImportDriver::Options helper_options(int library_type, int list_index)
{
    tools::ImportDriver::Options options;
    options.updater = MOVARN_UPDATER;
    options.library_type = library_type;
    options.list_index = list_index;
    return options;
}

bool run_import(tools::ImportDriver& driver)
{
    return run_loop_until([&] { return driver.finished(); }, std::chrono::seconds(60));
}

}
