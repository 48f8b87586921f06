#include "drawing/PictureDecoding.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"

#include <gtest/gtest.h>

#include <string>

namespace movarn::test {
namespace {

std::string encoded(fw::PictureFormat format)
{
    fw::Picture picture = fw::NewPicture(24, 18);
    picture.Graphics().SetForeColor(fw::RGB(200, 0, 0));
    picture.Graphics().FillRect(0, 0, 24, 18);
    const auto bytes = picture.GetData(format);
    EXPECT_TRUE(bytes.ok());
    return std::string(bytes.value().begin(), bytes.value().end());
}

TEST(PictureDecoding, StoredThumbnailsDecode)
{
    const drawing::PictureDecoding decoding;
    for (const auto format : { fw::PictureFormat::PNG, fw::PictureFormat::JPEG }) {
        const auto picture = decoding.StringtoPicture(encoded(format), "image/png");
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Width(), 24);
        EXPECT_EQ(picture->Height(), 18);
        EXPECT_GT(picture->Pixel(12, 9).red, 180);
    }
}

TEST(PictureDecoding, BytesThatAreNoPictureGiveNone)
{
    const drawing::PictureDecoding decoding;
    const std::string png = encoded(fw::PictureFormat::PNG);
    for (const std::string& bytes : { std::string(), std::string("not a picture"), png.substr(0, png.size() / 2) })
        EXPECT_FALSE(decoding.StringtoPicture(bytes, "image/png")) << bytes.size();
}

}
}
