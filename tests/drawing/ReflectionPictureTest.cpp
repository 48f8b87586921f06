#include "drawing/ReflectionPicture.h"

#include "drawing/DrawingState.h"
#include "framework/base/ProgramContext.h"
#include "framework/gui/Graphics.h"

#include <gtest/gtest.h>

using namespace movarn;

namespace {

// Each row its own colour, so that rows can be told apart after mirroring.
fw::Color row_colour(int row)
{
    return fw::RGB(row % 256, row / 256 * 100, 50);
}

fw::Picture striped_cover(int width, int height)
{
    fw::Picture cover(width, height);
    for (int row = 0; row < height; ++row) {
        cover.Graphics().SetForeColor(row_colour(row));
        cover.Graphics().FillRect(0, row, width, 1);
    }
    return cover;
}

class ReflectionPicture : public ::testing::Test {
protected:
    fw::ScopedProgramContext m_context;
};

}

TEST_F(ReflectionPicture, FitsTheCoverInto500By500)
{
    struct Case {
        int width, height, reflection_width, reflection_height;
    };
    const Case cases[] = {
        { 1000, 500, 500, 250 },
        { 200, 400, 250, 500 },
        { 100, 100, 500, 500 },
        { 3, 1000, 2, 500 },
    };
    for (const Case& c : cases) {
        const fw::Picture cover(c.width, c.height);
        Variables::GenerateReflectionPic(cover);
        EXPECT_EQ(Variables::drawing().ReflectionPicCover, cover);
        ASSERT_TRUE(Variables::drawing().ReflectionPic);
        EXPECT_EQ(Variables::drawing().ReflectionPic.Width(), c.reflection_width) << c.width << " x " << c.height;
        EXPECT_EQ(Variables::drawing().ReflectionPic.Height(), c.reflection_height) << c.width << " x " << c.height;
    }
}

TEST_F(ReflectionPicture, ShortReflectionFadesOverAllItsRows)
{
    Variables::GenerateReflectionPic(striped_cover(500, 100));
    const fw::Picture& reflection = Variables::drawing().ReflectionPic;
    ASSERT_EQ(reflection.Height(), 100);
    EXPECT_EQ(reflection.Opacity(10, 0), 255 - 150);
    EXPECT_EQ(reflection.Opacity(10, 99), 255 - 229);
    EXPECT_EQ(reflection.Pixel(10, 0), row_colour(99));
    EXPECT_EQ(reflection.Pixel(10, 99), row_colour(0));
}

TEST_F(ReflectionPicture, TallReflectionIsInvisibleAfterRow132)
{
    Variables::GenerateReflectionPic(striped_cover(500, 500));
    const fw::Picture& reflection = Variables::drawing().ReflectionPic;
    ASSERT_EQ(reflection.Height(), 500);
    EXPECT_EQ(reflection.Pixel(250, 0), row_colour(499));
    EXPECT_EQ(reflection.Pixel(250, 132), row_colour(500 - 133));
    EXPECT_EQ(reflection.Opacity(250, 131), 1);
    EXPECT_EQ(reflection.Opacity(250, 132), 0);
    EXPECT_EQ(reflection.Opacity(250, 133), 0);
    EXPECT_EQ(reflection.Opacity(499, 499), 0);
    // The unwritten rows keep the new picture's white.
    EXPECT_EQ(reflection.Pixel(250, 300), fw::grey(255));
}

TEST_F(ReflectionPicture, NoCoverClearsBoth)
{
    Variables::GenerateReflectionPic(fw::Picture(10, 10));
    Variables::GenerateReflectionPic(fw::Picture());
    EXPECT_FALSE(Variables::drawing().ReflectionPicCover);
    EXPECT_FALSE(Variables::drawing().ReflectionPic);
}
