#include "framework/image/JpegFile.h"

#include "framework/files/FolderItem.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "support/JpegBytes.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using movarn::test::JpegBytes;
using movarn::test::read_file;
using movarn::test::TempDir;

namespace {

fw::Picture red_square()
{
    fw::Picture picture(16, 16);
    picture.Graphics().SetForeColor({ 255, 0, 0 });
    picture.Graphics().FillRect(0, 0, 16, 16);
    return picture;
}

}

TEST(JpegFile, RecordsTheDensityInTheJfifHeader)
{
    TempDir dir;
    ASSERT_TRUE(fw::SaveJPEG(red_square(), dir.child("clip.jpg"), 80, 72).ok());
    const JpegBytes jpeg(read_file(dir.child("clip.jpg").NativePath()));
    ASSERT_TRUE(jpeg.is_jfif());
    EXPECT_EQ(jpeg.density_unit(), 1) << "density in dots per inch";
    EXPECT_EQ(jpeg.x_density(), 72);
    EXPECT_EQ(jpeg.y_density(), 72);
}

TEST(JpegFile, WritesTheGivenQuality)
{
    TempDir dir;
    ASSERT_TRUE(fw::SaveJPEG(red_square(), dir.child("80.jpg"), 80, 72).ok());
    ASSERT_TRUE(fw::SaveJPEG(red_square(), dir.child("50.jpg"), 50, 72).ok());
    EXPECT_EQ(JpegBytes(read_file(dir.child("80.jpg").NativePath())).first_quantiser(), 6);
    EXPECT_EQ(JpegBytes(read_file(dir.child("50.jpg").NativePath())).first_quantiser(), 16);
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
