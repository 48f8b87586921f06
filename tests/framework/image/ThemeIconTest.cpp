#include "framework/image/ThemeIcon.h"

#include "framework/gui/Picture.h"
#include "support/gui/ScopedIconTheme.h"

#include <gtest/gtest.h>

namespace {

class ThemeIcon : public ::testing::Test {
protected:
    movarn::test::ScopedIconTheme m_theme;
};

}

TEST_F(ThemeIcon, FirstIconTheThemeHasAtTheAskedSize)
{
    const fw::Picture icon = fw::ThemeIcon({ "video-x-movarn", "video-mp4", "video-x-generic" }, 32);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon.Width(), 32);
    EXPECT_EQ(icon.Height(), 32);
    EXPECT_EQ(icon.Opacity(16, 4), 0);
    EXPECT_EQ(icon.Opacity(16, 28), 255);
    EXPECT_EQ(icon.Pixel(16, 28), (fw::Color { 0, 0, 255 }));
}

TEST_F(ThemeIcon, NilWhenTheThemeHasNone)
{
    EXPECT_FALSE(fw::ThemeIcon({ "video-x-movarn" }, 32));
    EXPECT_FALSE(fw::ThemeIcon({}, 32));
}
