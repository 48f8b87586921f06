#include "drawing/FrontRowScene.h"

#include "drawing/DrawingState.h"
#include "drawing/PictureTextMeasure.h"
#include "drawing/ReflectionPicture.h"
#include "framework/base/ProgramContext.h"
#include "framework/files/FolderItem.h"
#include "framework/gui/Graphics.h"
#include "support/FixedWidthMeasure.h"
#include "support/InstallUnowned.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace movarn;

namespace {

class FakeSceneHost final : public Variables::FrontRowSceneHost {
public:
    fw::Color PLAYBACK_COLOR() override { return playback_color; }
    fw::Picture FrontRowMissingCoverMask() override { return missing_cover_mask; }

    fw::Color playback_color { 20, 20, 30 };
    fw::Picture missing_cover_mask;
};

class FrontRowScene : public ::testing::Test {
protected:
    FrontRowScene() { test::install_unowned<Variables::FrontRowSceneHost>(m_host); }

    fw::ScopedProgramContext m_context;
    FakeSceneHost m_host;
};

// Sizes with the fixed-width measure: a character is half the size wide,
// one pixel more in bold.
class FrontRowLayout : public FrontRowScene {
protected:
    FrontRowLayout() { test::install_unowned<core::TextWidthMeasure>(m_measure); }

    test::FixedWidthMeasure m_measure;
};

const Variables::FrontRowVideo kClip { "Title", "clip.mov", "Author", "Album", true };

}

TEST_F(FrontRowLayout, BoxIsTwoAndAHalfToOneInTheMiddle)
{
    struct Case {
        int width, height, left, top, right, bottom, margin;
    };
    const Case cases[] = {
        { 1000, 300, 125, 0, 875, 300, 50 },   // wider than 2.5 : 1
        { 500, 400, 0, 100, 500, 300, 25 },
        { 1000, 400, 0, 0, 1000, 400, 50 },    // exactly 2.5 : 1
    };
    for (const Case& c : cases) {
        const auto layout = Variables::front_row_layout(kClip, fw::Picture(), c.width, c.height);
        EXPECT_EQ(layout.box_left, c.left) << c.width << " x " << c.height;
        EXPECT_EQ(layout.box_top, c.top) << c.width << " x " << c.height;
        EXPECT_EQ(layout.box_right, c.right) << c.width << " x " << c.height;
        EXPECT_EQ(layout.box_bottom, c.bottom) << c.width << " x " << c.height;
        EXPECT_EQ(layout.margin, c.margin) << c.width << " x " << c.height;
    }
}

TEST_F(FrontRowLayout, CoverFillsASquareAtTheBoxLeftWithTextsBeside)
{
    // Box 750 x 300, margin 50: the cover's square is 200 wide; the line
    // unit is 40 and the text size 20 (16 for author and album).
    const auto wide = Variables::front_row_layout(kClip, fw::Picture(400, 200), 1000, 300);
    EXPECT_EQ(wide.cover_x, 175);
    EXPECT_EQ(wide.cover_y, 100);
    EXPECT_EQ(wide.cover_width, 200);
    EXPECT_EQ(wide.cover_height, 100);

    const auto tall = Variables::front_row_layout(kClip, fw::Picture(100, 200), 1000, 300);
    EXPECT_EQ(tall.cover_width, 100);
    EXPECT_EQ(tall.cover_height, 200);
    EXPECT_EQ(tall.cover_x, 125 + 150 - 50);
    EXPECT_EQ(tall.cover_y, 50);

    const auto square = Variables::front_row_layout(kClip, fw::Picture(100, 100), 1000, 300);
    ASSERT_EQ(square.lines.size(), 3u);
    const Variables::FrontRowLine expected[] = {
        { "Title", 20, true, 425, 103 },
        { "Author", 16, false, 425, 143 },
        { "Album", 16, false, 425, 181 },
    };
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(square.lines[i].text, expected[i].text);
        EXPECT_EQ(square.lines[i].size, expected[i].size) << expected[i].text;
        EXPECT_EQ(square.lines[i].bold, expected[i].bold) << expected[i].text;
        EXPECT_EQ(square.lines[i].x, expected[i].x) << expected[i].text;
        EXPECT_EQ(square.lines[i].baseline, expected[i].baseline) << expected[i].text;
    }
}

TEST_F(FrontRowLayout, OtherVideosCentreCoverAndTextsInTheBox)
{
    Variables::FrontRowVideo video = kClip;
    video.is_overlay_movie = false;
    const auto layout = Variables::front_row_layout(video, fw::Picture(100, 100), 1000, 300);
    // The widest text is the title, 55 wide: the group of 50 + 200 + 55 is
    // centred in the box.
    EXPECT_EQ(layout.cover_x, 347);
    EXPECT_EQ(layout.lines[0].x, layout.cover_x + 250);
}

TEST_F(FrontRowLayout, WithoutAuthorTheAlbumTakesTheSecondLine)
{
    Variables::FrontRowVideo video = kClip;
    video.author = "  ";
    const auto layout = Variables::front_row_layout(video, fw::Picture(100, 100), 1000, 300);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[1].text, "Album");
    EXPECT_EQ(layout.lines[1].baseline, 143);
}

TEST_F(FrontRowLayout, LongTitleAloneShrinksToThreeQuartersBeforeItIsShortened)
{
    const Variables::FrontRowVideo video { std::string(100, 'x'), "", "", "", true };
    const auto layout = Variables::front_row_layout(video, fw::Picture(100, 100), 1000, 300);
    EXPECT_EQ(layout.lines[0].size, 15);
    EXPECT_EQ(layout.lines[0].baseline, 35 / 3 + 50 + 20 + 15);
    // Room 400 at 8.5 pixels a character: 21 from each end fit half of 374.
    EXPECT_EQ(layout.lines[0].text, std::string(21, 'x') + "..." + std::string(21, 'x'));
}

TEST_F(FrontRowLayout, WithoutCoverTheTextsStandCentred)
{
    const auto layout = Variables::front_row_layout(kClip, fw::Picture(), 1000, 300);
    EXPECT_FALSE(layout.has_cover);
    ASSERT_EQ(layout.lines.size(), 3u);
    for (const auto& line : layout.lines) {
        const double width = m_measure.string_width(line.text, line.size, line.bold);
        EXPECT_EQ(line.x, static_cast<int>(500 - width / 2)) << line.text;
    }
    EXPECT_LT(layout.lines[0].baseline, layout.lines[1].baseline);
    EXPECT_LT(layout.lines[1].baseline, layout.lines[2].baseline);
}

TEST_F(FrontRowLayout, TinyAreasKeepPositiveTextSizes)
{
    for (int size : { 0, 1, 10, 40 }) {
        for (const fw::Picture& cover : { fw::Picture(), fw::Picture(50, 20) }) {
            const auto layout = Variables::front_row_layout(kClip, cover, size, size);
            for (const auto& line : layout.lines)
                EXPECT_GE(line.size, 1) << size;
        }
    }
}

TEST_F(FrontRowScene, DrawsCoverReflectionAndTexts)
{
    drawing::PictureTextMeasure measure;
    test::install_unowned<core::TextWidthMeasure>(measure);
    fw::Picture cover(300, 300);
    cover.Graphics().SetForeColor(fw::RGB(200, 120, 40));
    cover.Graphics().FillRect(0, 0, 300, 300);
    cover.Graphics().SetForeColor(fw::RGB(40, 90, 200));
    cover.Graphics().FillOval(60, 60, 180, 180);
    Variables::GenerateReflectionPic(cover);

    Variables::FrontRowVideo video { "Summer at the lake", "lake.mov", "Anna", "Holidays 2024", false };
    fw::Picture scene(800, 320);
    Variables::DrawFrontRowScene(scene.Graphics(), video, 0, 0, 800, 320);
    if (const char* folder = std::getenv("MOVARN_SAVE_PICTURES"))
        (void)scene.Save(fw::FolderItem(std::string(folder) + "/front-row-scene.png"), fw::PictureFormat::PNG);

    const auto layout = Variables::front_row_layout(video, cover, 800, 320);
    EXPECT_EQ(scene.Pixel(2, 2), fw::RGB(20, 20, 30)) << "the player's background";
    EXPECT_EQ(scene.Pixel(layout.cover_x + 3, layout.cover_y + 3), fw::RGB(200, 120, 40));
    // The reflection just below the cover shows its bottom edge, dimmed.
    const fw::Color below = scene.Pixel(layout.cover_x + 3, layout.cover_y + layout.cover_height + 1);
    EXPECT_GT(below.red, 20);
    EXPECT_LT(below.red, 200);
    EXPECT_EQ(scene.Graphics().ForeColor(), fw::grey(255));
    EXPECT_FALSE(scene.Graphics().Bold());
}

TEST_F(FrontRowScene, OverlayVideoWithoutCoverShowsTheMissingCover)
{
    fw::Picture artwork(40, 40);
    artwork.Graphics().SetForeColor(fw::grey(0));
    artwork.Graphics().FillRect(0, 0, 40, 40);
    m_host.missing_cover_mask = artwork;
    drawing::PictureTextMeasure measure;
    test::install_unowned<core::TextWidthMeasure>(measure);

    fw::Picture scene(500, 200);
    scene.Graphics().SetForeColor(fw::grey(0));
    scene.Graphics().FillRect(0, 0, 500, 200);
    Variables::DrawFrontRowScene(scene.Graphics(), kClip, 0, 0, 500, 200);
    ASSERT_TRUE(Variables::drawing().FrontRowMissingCoverImage);
    const auto layout = Variables::front_row_layout(kClip, Variables::drawing().FrontRowMissingCoverImage, 500, 200);
    EXPECT_EQ(scene.Pixel(layout.cover_x + 5, layout.cover_y + 5), fw::grey(255)) << "a new picture is white";
    // No reflection below it.
    EXPECT_EQ(scene.Pixel(layout.cover_x + 5, layout.cover_y + layout.cover_height + 2), fw::grey(0));
}

TEST_F(FrontRowScene, OtherVideoWithoutCoverShowsOnlyItsTexts)
{
    drawing::PictureTextMeasure measure;
    test::install_unowned<core::TextWidthMeasure>(measure);
    Variables::FrontRowVideo video = kClip;
    video.is_overlay_movie = false;
    fw::Picture scene(500, 200);
    Variables::DrawFrontRowScene(scene.Graphics(), video, 0, 0, 500, 200);
    EXPECT_FALSE(Variables::drawing().FrontRowMissingCoverImage);
    EXPECT_EQ(scene.Pixel(5, 100), fw::RGB(20, 20, 30));
}
