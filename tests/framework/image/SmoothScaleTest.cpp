#include "framework/image/SmoothScale.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"

#include <gtest/gtest.h>

TEST(SmoothScale, BlendsNeighbouringPixels)
{
    fw::Picture picture(2, 1);
    picture.Graphics().SetForeColor({ 0, 0, 0 });
    picture.Graphics().FillRect(0, 0, 1, 1);
    const fw::Picture scaled = fw::SmoothScaled(picture, 8, 1);
    ASSERT_EQ(scaled.Width(), 8);
    EXPECT_EQ(scaled.Pixel(0, 0).red, 0);
    EXPECT_EQ(scaled.Pixel(7, 0).red, 255);
    const int middle = scaled.Pixel(4, 0).red;
    EXPECT_GT(middle, 0);
    EXPECT_LT(middle, 255);
}

TEST(SmoothScale, ScalesTheMaskAlike)
{
    fw::Picture picture(4, 4);
    picture.Mask().Graphics().SetForeColor({ 255, 255, 255 });
    picture.Mask().Graphics().FillRect(0, 0, 4, 2);
    const fw::Picture scaled = fw::SmoothScaled(picture, 8, 8);
    EXPECT_EQ(scaled.Opacity(4, 0), 0);
    EXPECT_EQ(scaled.Opacity(4, 7), 255);
}
