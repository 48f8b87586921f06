#include "MainWindowTest.h"

#include "ui/main/browser/BrowserLayout.h"
#include "ui/toolkit/controls/GraySlider.h"

#include <gtest/gtest.h>

using movarn::ui::thumbnail_grid;

TEST(ThumbnailGrid, ColumnsComeFromTheWidthAndTheSizeStretchesToFillTheRow)
{
    struct Case {
        int width;
        int slider;
        double ratio;
        int columns;
        int size;
    };
    const Case cases[] = {
        { 800, 126, 1.0, 5, 142 },
        { 800, 126, 0.5, 5, 134 },
        { 800, 126, 0.0, 5, 126 },
        { 800, 240, 1.0, 3, 240 },   // filling would be 246: held at the maximum
        { 100, 126, 1.0, 1, 70 },    // not one fits: one column
        { 100, 126, 0.0, 1, 126 },
    };
    for (const auto& c : cases) {
        const auto grid = thumbnail_grid(c.width, c.slider, 240, c.ratio);
        EXPECT_EQ(grid.columns, c.columns) << c.width << " " << c.slider << " " << c.ratio;
        EXPECT_EQ(grid.thumbnail_size, c.size) << c.width << " " << c.slider << " " << c.ratio;
    }
}

TEST(ThumbnailGrid, AnEmptyViewIsOneBorderHigh)
{
    const auto grid = thumbnail_grid(800, 126, 240, 1.0);
    EXPECT_EQ(movarn::ui::thumbnail_grid_height(0, grid, 2), 15.0);
    EXPECT_EQ(movarn::ui::thumbnail_grid_height(6, grid, 2), 2 * (142 * 0.75 + 2 + 15) + 15);
}

class ThumbnailSize : public movarn::test::MainWindowTest { };

TEST_F(ThumbnailSize, TheSliderTakesTheSizeWithinItsRange)
{
    auto& main = made();
    // The range the window's start-up gives the slider.
    auto& slider = main.control_as<movarn::ui::GraySlider>("MainSlider");
    slider.setMinimum(100);
    slider.setMaximum(240);
    for (const auto& [given, held] : { std::pair { 126, 126 }, { 20, 100 }, { 999, 240 }, { 240, 240 } }) {
        main.state.browser.ThumbnailResizeRatio = 0.3;
        main.SetThumbnailSize(given);
        EXPECT_EQ(main.MainSlider_Value(), held) << given;
        EXPECT_EQ(main.state.browser.ThumbnailResizeRatio, 1.0);
    }
}
