// What MediaFile refuses before it reads a picture, and pictures of files
// whose keyframes a seek misses; other files it reads are tested through the
// import helper on the test videos.
#include "framework/media/MediaFile.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>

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


// One second of silence as 16-bit PCM at 8 kHz.
std::string wave_file()
{
    auto le = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i)
            out += static_cast<char>((value >> (8 * i)) & 0xff);
        return out;
    };
    const std::uint32_t data = 16'000;
    return "RIFF" + le(36 + data, 4) + "WAVE" + "fmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8'000, 4) + le(16'000, 4)
        + le(2, 2) + le(16, 2) + "data" + le(data, 4) + std::string(data, '\0');
}

TEST(MediaFile, NeverOpensAFileThatAContainerNames)
{
    movarn::test::TempDir dir;
    movarn::test::write_file(dir.path() + "/sound.wav", wave_file());
    movarn::test::write_file(dir.path() + "/list.mp4", "ffconcat version 1.0\nfile sound.wav\n");
    const auto later = std::chrono::steady_clock::now() + 60s;

    auto sound = fw::MediaFile::open(dir.path() + "/sound.wav", later);
    ASSERT_TRUE(sound) << sound.error().message;
    EXPECT_TRUE(sound.value().info().has_audio);
    EXPECT_NEAR(sound.value().info().length, 1.0, 0.01);
    EXPECT_TRUE(sound.value().audio_decodes());
    EXPECT_FALSE(fw::MediaFile::open(dir.path() + "/list.mp4", later)) << "the list would read sound.wav";
}

}

namespace {

// A camera's transport stream whose only keyframe is its first picture.
TEST(MediaFile, AVideoWithOneKeyframeGivesAPictureAtEveryTime)
{
    const movarn::test::TempDir dir;
    const std::string path = dir.path() + "/camera.m2ts";
    const std::string command = "ffmpeg -loglevel error -y -f lavfi -i testsrc2=size=320x180:rate=25 -t 3 -c:v libx264 "
                                "-g 1000 -keyint_min 1000 -sc_threshold 0 -bf 0 -f mpegts '" + path + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    auto file = fw::MediaFile::open(path, std::chrono::steady_clock::now() + 30s);
    ASSERT_TRUE(file) << file.error().message;
    for (const double seconds : { 0.0, 0.2, 0.5, 1.0, 2.5 }) {
        const auto picture = file.value().keyframe_before(seconds, 160, 90);
        ASSERT_TRUE(picture) << seconds << ": " << picture.error().message;
        EXPECT_EQ(picture.value().width, 160) << seconds;
    }
}

}
