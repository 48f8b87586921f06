#include "framework/gui/Picture.h"

#include <gtest/gtest.h>

#include <string>

using fw::Color;
using fw::Picture;

namespace {

// An SVG document of view box w by h holding the given shapes.
std::string svg(int w, int h, const std::string& body)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" + std::to_string(h)
        + "' viewBox='0 0 " + std::to_string(w) + " " + std::to_string(h) + "'>" + body + "</svg>";
}

Picture rendered(const std::string& text, int width, int height)
{
    auto result = Picture::FromSVG(text, width, height);
    EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error().message);
    return result.ok() ? result.value() : Picture();
}

}

TEST(SvgPicture, RendersAtExactlyTheSizeAskedForScalingTheViewBox)
{
    // Left half blue, right half red, in a 10 by 10 view box.
    const std::string halves = svg(10, 10, "<rect width='5' height='10' fill='#0000ff'/><rect x='5' width='5' height='10' fill='#ff0000'/>");
    struct Case {
        int width;
        int height;
    };
    for (const Case& c : { Case { 10, 10 }, Case { 20, 4 }, Case { 3, 17 }, Case { 1, 1 } }) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const Picture picture = rendered(halves, c.width, c.height);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture.Width(), c.width);
        EXPECT_EQ(picture.Height(), c.height);
        if (c.width >= 4) {
            EXPECT_EQ(picture.Pixel(0, 0), (Color { 0, 0, 255 }));
            EXPECT_EQ(picture.Pixel(c.width - 1, c.height - 1), (Color { 255, 0, 0 }));
        }
    }
}

TEST(SvgPicture, ADrawingThatCoversEveryPixelHasNoMask)
{
    const Picture picture = rendered(svg(4, 3, "<rect width='4' height='3' fill='#3584e4'/>"), 4, 3);
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture.HasMask());
    EXPECT_EQ(picture.Pixel(2, 1), (Color { 0x35, 0x84, 0xe4 }));
    EXPECT_EQ(picture.Opacity(3, 2), 255);
}

TEST(SvgPicture, TransparencyBecomesTheMaskAndColoursStayStraight)
{
    // Column 0 opaque, column 1 half covered, column 2 left empty.
    const Picture picture = rendered(svg(3, 2, "<rect width='1' height='2' fill='#204080'/>"
                                                "<rect x='1' width='1' height='2' fill='#c06020' fill-opacity='0.5'/>"),
        3, 2);
    ASSERT_TRUE(picture);
    ASSERT_TRUE(picture.HasMask());
    EXPECT_EQ(picture.Opacity(0, 1), 255);
    EXPECT_EQ(picture.Mask().Pixel(0, 1), (Color { 0, 0, 0 })) << "black shows";
    EXPECT_NEAR(picture.Opacity(1, 0), 128, 1);
    EXPECT_EQ(picture.Opacity(2, 0), 0);
    EXPECT_EQ(picture.Mask().Pixel(2, 0), (Color { 255, 255, 255 })) << "white hides";
    const Color half = picture.Pixel(1, 0);
    EXPECT_NEAR(half.red, 0xc0, 2) << "the colour of a half covered pixel is not darkened";
    EXPECT_NEAR(half.green, 0x60, 2);
    EXPECT_NEAR(half.blue, 0x20, 2);
}

TEST(SvgPicture, RefusesTextThatIsNoSvgAndSizesBelowOnePixel)
{
    EXPECT_FALSE(Picture::FromSVG("not a drawing", 8, 8).ok());
    EXPECT_FALSE(Picture::FromSVG("", 8, 8).ok());
    const std::string square = svg(2, 2, "<rect width='2' height='2'/>");
    EXPECT_FALSE(Picture::FromSVG(square, 0, 8).ok());
    EXPECT_FALSE(Picture::FromSVG(square, 8, -1).ok());
    EXPECT_TRUE(Picture::FromSVG(square, 1, 1).ok());
}

TEST(SvgPicture, EachRenderingIsAPictureOfItsOwn)
{
    const std::string square = svg(2, 2, "<rect width='2' height='2'/>");
    const Picture first = rendered(square, 2, 2);
    const Picture second = rendered(square, 2, 2);
    EXPECT_FALSE(first == second);
}
