#include "GalleryFixture.h"

#include "support/gui/GuiDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace movarn::test {
namespace {

class BrowserGalleryScreenshot : public GalleryFixture { };

// A thumbnail with a light frame and a diagonal, so that stretching or
// cropping shows.
std::shared_ptr<fw::Picture> framed(int width, int height, fw::Color colour)
{
    fw::Picture picture = fw::NewPicture(width, height);
    fw::Graphics& g = picture.Graphics();
    g.SetForeColor(colour);
    g.FillRect(0, 0, width, height);
    g.SetForeColor(fw::RGB(240, 240, 240));
    g.FillRect(0, 0, width, 3);
    g.FillRect(0, height - 3, width, 3);
    g.FillRect(0, 0, 3, height);
    g.FillRect(width - 3, 0, 3, height);
    g.DrawLine(0, 0, width - 1, height - 1);
    return std::make_shared<fw::Picture>(picture);
}

TEST_F(BrowserGalleryScreenshot, ThumbnailsShadowsStripesAndASelectedHeader)
{
    struct Shape {
        int width, height;
    };
    const Shape shapes[] = { { 320, 180 }, { 640, 480 }, { 90, 160 }, { 100, 60 }, { 400, 100 }, { 240, 240 } };
    for (int i = 0; i < 30; ++i) {
        model::MovieObject& movie = add_shown("Holiday clip " + std::to_string(i + 1) + ".mov", 0, 0);
        movie.rating = i % 6;
        movie.type = 1 + i % 4;
        if (i == 2)
            continue;   // no thumbnail: the placeholder
        const Shape& shape = shapes[i % 6];
        movie.pic = framed(shape.width, shape.height, fw::RGB(40 + 30 * (i % 5), 90, 160 - 20 * (i % 4)));
    }
    Variables::state().ShowFormats = true;
    Variables::state().SelectedMovies = { 2 };
    focus_browser(true);

    const fw::Picture picture = paint();
    EXPECT_FALSE(save_screenshot(picture, "browser_gallery").empty());

    // The selected row's header strip in the selection colour, the rows'
    // stripes beside the thumbnails.
    EXPECT_EQ(picture.Pixel(300, 166), fw::HighlightColor());
    EXPECT_EQ(picture.Pixel(590, 80), fw::RGB(62, 62, 62));
    EXPECT_EQ(picture.Pixel(590, 240), fw::RGB(55, 55, 55));
}

}
}
