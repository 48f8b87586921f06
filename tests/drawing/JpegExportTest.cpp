#include "drawing/JpegExport.h"

#include "framework/files/FolderItem.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "support/JpegBytes.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace movarn;

namespace {

fw::Picture filled(fw::Color colour)
{
    fw::Picture picture(32, 24);
    picture.Graphics().SetForeColor(colour);
    picture.Graphics().FillRect(0, 0, 32, 24);
    return picture;
}

int entries(const test::TempDir& dir)
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
        ++count;
    return count;
}

}

TEST(JpegExport, WritesQuality80At72DotsPerInch)
{
    test::TempDir dir;
    ASSERT_TRUE(Variables::exportAsMovarnJPEG(dir.child("thumb.jpg"), filled(fw::RGB(0, 128, 0))));
    const test::JpegBytes jpeg(test::read_file(dir.child("thumb.jpg").NativePath()));
    ASSERT_TRUE(jpeg.is_jfif());
    EXPECT_EQ(jpeg.density_unit(), 1);
    EXPECT_EQ(jpeg.x_density(), 72);
    EXPECT_EQ(jpeg.y_density(), 72);
    EXPECT_EQ(jpeg.first_quantiser(), 6);
    ASSERT_TRUE(Variables::exportAsMovarnJPEG(dir.child("low.jpg"), filled(fw::RGB(0, 128, 0)), 50));
    EXPECT_EQ(test::JpegBytes(test::read_file(dir.child("low.jpg").NativePath())).first_quantiser(), 16);
}

TEST(JpegExport, ReplacesAnExistingFileWithoutLeavingATemporaryOne)
{
    test::TempDir dir;
    test::write_file(dir.child("thumb.jpg").NativePath(), "old thumbnail");
    ASSERT_TRUE(Variables::exportAsMovarnJPEG(dir.child("thumb.jpg"), filled(fw::RGB(200, 0, 0))));
    const auto back = fw::Picture::Open(dir.child("thumb.jpg"));
    ASSERT_TRUE(back.ok());
    EXPECT_GT(back.value().Pixel(16, 12).red, 180);
    EXPECT_EQ(entries(dir), 1);
}

TEST(JpegExport, FailedWriteKeepsTheOldFile)
{
    test::TempDir dir;
    test::write_file(dir.child("thumb.jpg").NativePath(), "old thumbnail");
    EXPECT_FALSE(Variables::exportAsMovarnJPEG(dir.child("thumb.jpg"), fw::Picture()));
    EXPECT_EQ(test::read_file(dir.child("thumb.jpg").NativePath()), "old thumbnail");
    EXPECT_EQ(entries(dir), 1);
    EXPECT_FALSE(Variables::exportAsMovarnJPEG(dir.child("no folder/thumb.jpg"), filled(fw::RGB(0, 0, 0))));
}

// Every name a video file can have gives its thumbnail: names up to the
// system's 255 bytes, and names whose bytes are not UTF-8; nothing else is
// left beside it.
TEST(JpegExport, AnyFileNameGetsItsPicture)
{
    const struct {
        const char* what;
        std::string name;
    } cases[] = {
        { "253 bytes", std::string(253, 'n') },
        { "255 bytes", std::string(251, 'n') + ".mov" },
        { "255 bytes of two-byte characters", std::string(1, 'n') + [] {
              std::string accents;
              for (int i = 0; i < 127; ++i)
                  accents += "\xC3\xA9";
              return accents;
          }() },
        { "not UTF-8", "clip \xFF\xFE latin1 \xE9t\xE9.mov" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const fw::FolderItem file(dir.path() + "/" + c.name);
        ASSERT_TRUE(Variables::exportAsMovarnJPEG(file, filled(fw::RGB(0, 0, 200))));
        ASSERT_TRUE(std::filesystem::exists(file.NativePath()));
        EXPECT_TRUE(test::JpegBytes(test::read_file(file.NativePath())).is_jfif());
        EXPECT_EQ(entries(dir), 1) << "no temporary file stays";
    }
}
