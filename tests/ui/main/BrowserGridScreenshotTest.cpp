#include "GridWindow.h"

#include "drawing/PictureTextMeasure.h"
#include "support/gui/GuiDriver.h"
#include "util/HelperState.h"

#include <gtest/gtest.h>

#include <array>

namespace movarn::test {
namespace {

// A library of 30 videos with thumbnails of several shapes, one without a
// thumbnail and one selected, shown with names, lengths, sizes and ratings.
class BrowserGridScreenshot : public GridWindow {
protected:
    BrowserGridScreenshot()
        : GridWindow(800, 660)
    {
        fw::program_context().install<core::TextWidthMeasure>(std::make_shared<drawing::PictureTextMeasure>());
        // The locale's clock separator, which the start-up reads.
        Variables::helpers().TimeConstant = ":";
        struct Shape {
            int width, height;
        };
        const std::array<Shape, 6> shapes { { { 240, 135 }, { 240, 180 }, { 135, 180 }, { 180, 180 }, { 240, 100 },
            { 60, 40 } } };
        const std::array<const char*, 6> names { "Harbour at Dawn.mov", "Birthday 2009.mp4", "Phone Clip.mov",
            "Square Sample.mkv", "Panorama Walk Along the Old City Walls.avi", "Tiny.mpg" };
        for (int i = 0; i < 30; ++i) {
            const Shape shape = shapes[static_cast<std::size_t>(i % 6)];
            const bool without_thumbnail = i == 7;
            model::MovieObject& movie = add_shown(names[static_cast<std::size_t>(i % 6)],
                without_thumbnail ? 0 : shape.width, shape.height,
                fw::Color { static_cast<std::uint8_t>(40 + i * 7), static_cast<std::uint8_t>(90 + (i * 37) % 120),
                    static_cast<std::uint8_t>(200 - i * 5) });
            if (movie.pic)
                mark(*movie.pic);
            movie.width = shape.width * 8;
            movie.height = shape.height * 8;
            movie.time = 17 + i * 431;
            movie.rating = i % 6;
        }
        auto& model = Variables::state();
        model.ShowNames = true;
        model.ShowLengths = true;
        model.ShowRating = true;
        model.ShowDimensions = true;
        model.SelectedMovies = { 3 };
        window->SetWindowActivated(true);
        window->state.activity.FocusOn = 1;
    }

    // A light frame and a diagonal, so that stretching or squeezing shows.
    static void mark(fw::Picture& pic)
    {
        fw::Graphics& g = pic.Graphics();
        g.SetForeColor(fw::grey(235));
        g.DrawLine(0, 0, pic.Width() - 1, pic.Height() - 1);
        g.DrawLine(0, 0, pic.Width() - 1, 0);
        g.DrawLine(0, pic.Height() - 1, pic.Width() - 1, pic.Height() - 1);
        g.DrawLine(0, 0, 0, pic.Height() - 1);
        g.DrawLine(pic.Width() - 1, 0, pic.Width() - 1, pic.Height() - 1);
    }
};

TEST_F(BrowserGridScreenshot, SavesTheGridAtTheSmallestDefaultAndTheLargestSize)
{
    struct Case {
        std::int32_t size, columns;
        const char* name;
    };
    const Case cases[] = { { 126, 5, "browser_grid_126" }, { 240, 3, "browser_grid_240" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lay_out(c.size, c.columns);
        window->ClearDrawPictures();
        const fw::Picture canvas = paint();
        EXPECT_FALSE(save_screenshot(canvas, c.name).empty());
    }
}

}
}
