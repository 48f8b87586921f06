#include "framework/base/Exceptions.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using fw::Color;
using fw::Picture;

namespace {

constexpr Color white { 255, 255, 255 };
constexpr Color black { 0, 0, 0 };
constexpr Color red { 255, 0, 0 };
constexpr Color green { 0, 255, 0 };
constexpr Color blue { 0, 0, 255 };

void fill(Picture& picture, Color color)
{
    picture.Graphics().SetForeColor(color);
    picture.Graphics().FillRect(0, 0, picture.Width(), picture.Height());
}

// A red background with the picture drawn over it at 0, 0.
Picture drawn_over_red(const Picture& picture)
{
    Picture target(picture.Width(), picture.Height());
    fill(target, red);
    target.Graphics().DrawPicture(picture, 0, 0);
    return target;
}

}

TEST(Picture, NewPictureIsWhiteAndItsMaskStartsBlack)
{
    Picture picture = fw::NewPicture(4, 3, 32);
    EXPECT_EQ(picture.Width(), 4);
    EXPECT_EQ(picture.Height(), 3);
    EXPECT_EQ(picture.Pixel(3, 2), white);
    EXPECT_FALSE(picture.HasMask());
    const Picture mask = picture.Mask();
    EXPECT_TRUE(picture.HasMask());
    EXPECT_EQ(mask.Pixel(0, 0), black);
    EXPECT_EQ(picture.Opacity(0, 0), 255);
    EXPECT_EQ(picture.Mask(), mask) << "the mask is made once";
}

TEST(Picture, MaskGreyLevelsDecideHowMuchShows)
{
    Picture picture(3, 1);
    fill(picture, blue);
    Picture mask = picture.Mask();
    mask.Graphics().SetForeColor(white);
    mask.Graphics().FillRect(0, 0, 1, 1);
    mask.Graphics().SetForeColor(fw::grey(128));
    mask.Graphics().FillRect(1, 0, 1, 1);

    EXPECT_EQ(picture.Opacity(0, 0), 0);
    EXPECT_EQ(picture.Opacity(1, 0), 127);
    EXPECT_EQ(picture.Opacity(2, 0), 255);
    const Picture result = drawn_over_red(picture);
    EXPECT_EQ(result.Pixel(0, 0), red) << "white hides";
    EXPECT_EQ(result.Pixel(2, 0), blue) << "black shows";
    const Color half = result.Pixel(1, 0);
    EXPECT_NEAR(half.red, 128, 2);
    EXPECT_EQ(half.green, 0);
    EXPECT_NEAR(half.blue, 127, 2);
}

TEST(Picture, DrawingIntoTheMaskAgainChangesLaterDraws)
{
    Picture picture(2, 1);
    fill(picture, green);
    EXPECT_EQ(drawn_over_red(picture).Pixel(0, 0), green);
    picture.Mask().Graphics().SetForeColor(white);
    picture.Mask().Graphics().FillRect(0, 0, 1, 1);
    EXPECT_EQ(drawn_over_red(picture).Pixel(0, 0), red);
    EXPECT_EQ(drawn_over_red(picture).Pixel(1, 0), green);
}

TEST(Picture, TransparentHidesPureWhiteOnly)
{
    Picture picture(2, 1);
    picture.Graphics().SetForeColor(fw::RGB(254, 255, 255));
    picture.Graphics().FillRect(1, 0, 1, 1);
    picture.SetTransparent(true);
    const Picture result = drawn_over_red(picture);
    EXPECT_EQ(result.Pixel(0, 0), red);
    EXPECT_EQ(result.Pixel(1, 0), fw::RGB(254, 255, 255));
    picture.SetTransparent(false);
    EXPECT_EQ(drawn_over_red(picture).Pixel(0, 0), white);
}

TEST(Picture, StretchedSliceRepeatsItsOnePixelColumnExactly)
{
    // Artwork strip: a 2-pixel red cap, the blue column at x 2, a green column
    // at x 3 that must never show, and a 2-pixel red cap at the right end.
    Picture art(6, 2);
    fill(art, red);
    art.Graphics().SetForeColor(blue);
    art.Graphics().FillRect(2, 0, 1, 2);
    art.Graphics().SetForeColor(green);
    art.Graphics().FillRect(3, 0, 1, 2);

    Picture target(40, 2);
    auto& g = target.Graphics();
    g.DrawPicture(art, 0, 0, 2, 2, 0, 0, 2, 2);
    g.DrawPicture(art, 2, 0, 36, 2, 2, 0, 1, 2);
    g.DrawPicture(art, 38, 0, 2, 2, 4, 0, 2, 2);
    for (int x = 0; x < 40; ++x) {
        const Color expected = x < 2 || x >= 38 ? red : blue;
        EXPECT_EQ(target.Pixel(x, 0), expected) << "x " << x;
        EXPECT_EQ(target.Pixel(x, 1), expected) << "x " << x;
    }
}

TEST(Picture, ScaledDrawHonoursTheMask)
{
    Picture art(2, 1);
    fill(art, blue);
    art.Mask().Graphics().SetForeColor(white);
    art.Mask().Graphics().FillRect(1, 0, 1, 1);
    Picture target(8, 1);
    fill(target, red);
    target.Graphics().DrawPicture(art, 0, 0, 8, 1, 0, 0, 2, 1);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(target.Pixel(x, 0), x < 4 ? blue : red) << "x " << x;
}

TEST(Picture, CopiesShareAndCompareByIdentity)
{
    Picture a(2, 2);
    Picture b = a;
    const Picture other(2, 2);
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a == other) << "same content, another picture";
    fill(b, green);
    EXPECT_EQ(a.Pixel(1, 1), green);
    EXPECT_FALSE(Picture().operator bool());
    EXPECT_THROW((void)Picture().Graphics(), fw::NilObjectException);
    EXPECT_THROW((void)a.Pixel(2, 0), fw::OutOfBoundsException);
}

TEST(Picture, DrawingAPictureIntoItselfUsesItsFormerPixels)
{
    Picture picture(4, 1);
    picture.Graphics().SetForeColor(blue);
    picture.Graphics().FillRect(0, 0, 1, 1);
    picture.Graphics().DrawPicture(picture, 1, 0);
    EXPECT_EQ(picture.Pixel(0, 0), blue);
    EXPECT_EQ(picture.Pixel(1, 0), blue);
    EXPECT_EQ(picture.Pixel(2, 0), white) << "no smearing of pixels already moved";
    EXPECT_EQ(picture.Pixel(3, 0), white);
}

TEST(Picture, PngKeepsTheMaskAsAlphaAndJpegReadsBack)
{
    movarn::test::TempDir dir;
    Picture picture(3, 2);
    fill(picture, blue);
    picture.Mask().Graphics().SetForeColor(white);
    picture.Mask().Graphics().FillRect(0, 0, 1, 2);

    ASSERT_TRUE(picture.Save(dir.child("p.png"), fw::PictureFormat::PNG).ok());
    auto png = Picture::Open(dir.child("p.png"));
    ASSERT_TRUE(png.ok()) << png.error().message;
    EXPECT_EQ(png.value().Width(), 3);
    EXPECT_TRUE(png.value().HasMask());
    EXPECT_EQ(png.value().Opacity(0, 0), 0);
    EXPECT_EQ(png.value().Opacity(2, 1), 255);
    EXPECT_EQ(png.value().Pixel(2, 1), blue);

    auto jpeg_bytes = picture.GetData(fw::PictureFormat::JPEG, 90);
    ASSERT_TRUE(jpeg_bytes.ok());
    auto jpeg = Picture::FromData(jpeg_bytes.value());
    ASSERT_TRUE(jpeg.ok()) << jpeg.error().message;
    EXPECT_FALSE(jpeg.value().HasMask());
    EXPECT_NEAR(jpeg.value().Pixel(2, 1).blue, 255, 8);
}

TEST(Picture, UnreadableDataIsAnErrorNotAPicture)
{
    const std::vector<std::uint8_t> garbage { 0x89, 'P', 'N', 'G', 1, 2, 3 };
    EXPECT_FALSE(Picture::FromData(garbage).ok());
    movarn::test::TempDir dir;
    EXPECT_FALSE(Picture::Open(dir.child("missing.png")).ok());
}

TEST(Picture, SetPixelChangesOnePixelAndLaterDrawsShowIt)
{
    Picture picture(3, 2);
    fill(picture, green);
    (void)picture.Mask(); // with a mask, what draws is made once and kept
    EXPECT_EQ(drawn_over_red(picture).Pixel(1, 1), green) << "drawn once before the change";
    picture.SetPixel(1, 1, blue);
    EXPECT_EQ(picture.Pixel(1, 1), blue);
    EXPECT_EQ(picture.Pixel(0, 1), green);
    EXPECT_EQ(drawn_over_red(picture).Pixel(1, 1), blue);

    // Through the mask: a white mask pixel hides what lies there.
    picture.Mask().SetPixel(2, 0, white);
    EXPECT_EQ(picture.Opacity(2, 0), 0);
    EXPECT_EQ(drawn_over_red(picture).Pixel(2, 0), red);
}

TEST(Picture, SetPixelOutsideThePictureThrows)
{
    Picture picture(3, 2);
    for (auto [x, y] : { std::pair { -1, 0 }, std::pair { 3, 0 }, std::pair { 0, 2 }, std::pair { 0, -1 } }) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_THROW(picture.SetPixel(x, y, black), fw::OutOfBoundsException);
    }
}

TEST(Picture, FromRGBTakesPackedRowsOfThreeBytes)
{
    // Two rows of three pixels: no padding between the rows.
    const std::vector<std::uint8_t> pixels {
        255, 0, 0,   0, 255, 0,   0, 0, 255,
        0, 0, 0,     255, 255, 255, 10, 20, 30,
    };
    const Picture picture = Picture::FromRGB(3, 2, pixels);
    ASSERT_EQ(picture.Width(), 3);
    ASSERT_EQ(picture.Height(), 2);
    const Color expected[2][3] = { { red, green, blue }, { black, white, { 10, 20, 30 } } };
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(picture.Pixel(x, y), expected[y][x]) << x << ", " << y;
    }
    EXPECT_EQ(picture.Opacity(1, 1), 255) << "no mask, not transparent";
}

TEST(Picture, FromRGBRefusesPixelsThatDoNotMatchTheSize)
{
    const std::vector<std::uint8_t> six(6, 0);
    EXPECT_NO_THROW((void)Picture::FromRGB(2, 1, six));
    EXPECT_THROW((void)Picture::FromRGB(3, 1, six), fw::OutOfBoundsException);
    EXPECT_THROW((void)Picture::FromRGB(1, 1, six), fw::OutOfBoundsException);
    EXPECT_THROW((void)Picture::FromRGB(0, 6, {}), fw::OutOfBoundsException);
}
