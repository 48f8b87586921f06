#include "core/ThumbnailBox.h"

#include <gtest/gtest.h>

namespace {

using movarn::core::thumbnail_box;
using movarn::core::ThumbnailSize;

TEST(ThumbnailBox, KeepsTheProportionsInsideItsBox)
{
    const struct {
        int width;
        int height;
        bool has_picture;
        ThumbnailSize expected;
    } cases[] = {
        { 320, 180, true, { 240, 135 } },      // wider than the box: its width is filled
        { 640, 480, true, { 240, 180 } },      // exactly the box's proportions
        { 180, 320, true, { 101, 180 } },      // taller: its height is filled, 180 / (320 / 180) = 101.25
        { 160, 120, true, { 240, 180 } },      // smaller pictures are enlarged
        { 200, 200, false, { 375, 375 } },     // no picture of its own: the larger box
        { 1920, 800, false, { 500, 208 } },    // 500 × 0.41666 = 208.33
        { 1, 100'000, true, { 1, 180 } },      // a sliver keeps a column of pixels
        { 0, 0, true, { 240, 180 } },          // no size: the whole box
    };
    for (const auto& c : cases)
        EXPECT_EQ(thumbnail_box(c.width, c.height, c.has_picture), c.expected) << c.width << " x " << c.height;
}

}
