#include "framework/image/JpegFile.h"

#include "framework/files/FolderItem.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using movarn::test::TempDir;

namespace {

fw::Picture red_square()
{
    fw::Picture picture(16, 16);
    picture.Graphics().SetForeColor({ 255, 0, 0 });
    picture.Graphics().FillRect(0, 0, 16, 16);
    return picture;
}

int byte_at(const std::string& bytes, std::size_t offset)
{
    return static_cast<unsigned char>(bytes.at(offset));
}

// The offset just after a JPEG marker (0xFF, code), or npos.
std::size_t after_marker(const std::string& bytes, int code)
{
    for (std::size_t i = 2; i + 1 < bytes.size(); ++i) {
        if (byte_at(bytes, i) == 0xFF && byte_at(bytes, i + 1) == code)
            return i + 2;
    }
    return std::string::npos;
}

// The first entry of the first quantisation table: libjpeg scales 16 by the
// quality (6 at quality 80, 16 at 50).
int first_quantiser(const std::string& bytes)
{
    const std::size_t dqt = after_marker(bytes, 0xDB);
    return byte_at(bytes, dqt + 3);
}

}

TEST(JpegFile, RecordsTheDensityInTheJfifHeader)
{
    TempDir dir;
    ASSERT_TRUE(fw::SaveJPEG(red_square(), dir.child("clip.jpg"), 80, 72).ok());
    const std::string bytes = movarn::test::read_file(dir.child("clip.jpg").NativePath());
    const std::size_t app0 = after_marker(bytes, 0xE0);
    ASSERT_NE(app0, std::string::npos);
    EXPECT_EQ(bytes.substr(app0 + 2, 5), std::string("JFIF\0", 5));
    EXPECT_EQ(byte_at(bytes, app0 + 9), 1) << "density in dots per inch";
    EXPECT_EQ(byte_at(bytes, app0 + 10) * 256 + byte_at(bytes, app0 + 11), 72);
    EXPECT_EQ(byte_at(bytes, app0 + 12) * 256 + byte_at(bytes, app0 + 13), 72);
}

TEST(JpegFile, WritesTheGivenQuality)
{
    TempDir dir;
    ASSERT_TRUE(fw::SaveJPEG(red_square(), dir.child("80.jpg"), 80, 72).ok());
    ASSERT_TRUE(fw::SaveJPEG(red_square(), dir.child("50.jpg"), 50, 72).ok());
    EXPECT_EQ(first_quantiser(movarn::test::read_file(dir.child("80.jpg").NativePath())), 6);
    EXPECT_EQ(first_quantiser(movarn::test::read_file(dir.child("50.jpg").NativePath())), 16);
    const auto back = fw::Picture::Open(dir.child("80.jpg"));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value().Width(), 16);
    const fw::Color centre = back.value().Pixel(8, 8);
    EXPECT_GT(centre.red, 240);
    EXPECT_LT(centre.green, 20);
}

TEST(JpegFile, FailuresAreReported)
{
    TempDir dir;
    EXPECT_FALSE(fw::SaveJPEG(red_square(), dir.child("missing folder/clip.jpg"), 80, 72).ok());
    EXPECT_FALSE(fw::SaveJPEG(fw::Picture(), dir.child("clip.jpg"), 80, 72).ok());
}
