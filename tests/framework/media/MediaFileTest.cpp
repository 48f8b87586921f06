// What MediaFile refuses before it reads a picture; files it reads are
// tested through the import helper on the test videos.
#include "framework/media/MediaFile.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>

#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

TEST(MediaFile, RefusesWhatItShouldNotOrCannotRead)
{
    movarn::test::TempDir dir;
    movarn::test::write_file(dir.path() + "/text.mp4", std::string(4'096, 'x'));
    ASSERT_EQ(::mkfifo((dir.path() + "/pipe.mp4").c_str(), 0600), 0);
    const auto later = std::chrono::steady_clock::now() + 60s;
    const struct {
        const char* what;
        std::string path;
        std::chrono::steady_clock::time_point deadline;
        int code;
    } cases[] = {
        // A named pipe without a writer would hold the open for ever.
        { "a named pipe", dir.path() + "/pipe.mp4", later, EINVAL },
        { "a folder", dir.path(), later, EINVAL },
        { "a missing file", dir.path() + "/missing.mp4", later, ENOENT },
        { "a file whose time has run out", dir.path() + "/text.mp4", std::chrono::steady_clock::now(), ETIMEDOUT },
    };
    for (const auto& c : cases) {
        const auto opened = fw::MediaFile::open(c.path, c.deadline);
        ASSERT_FALSE(opened) << c.what;
        EXPECT_EQ(opened.error().code, c.code) << c.what << ": " << opened.error().message;
    }
    const auto text = fw::MediaFile::open(dir.path() + "/text.mp4", later);
    ASSERT_FALSE(text);
    EXPECT_NE(text.error().code, ETIMEDOUT) << "not a media file: " << text.error().message;
}

}
