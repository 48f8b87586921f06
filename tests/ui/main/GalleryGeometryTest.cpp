#include "GalleryFixture.h"

#include "model/CellRecords.h"
#include "ui/main/browser/gallery/GalleryGeometry.h"

#include <gtest/gtest.h>

#include <string>

namespace movarn::test {
namespace {

using ui::BoxPlacement;

TEST(GalleryGeometry, ThumbnailsShrinkToTheirBoxAndAreCentredNeverEnlarged)
{
    struct Case {
        int width, height;
        BoxPlacement expected;
    };
    // T = 160: the box is 160 x 120.
    const Case cases[] = {
        { 320, 180, { 0, 15, 160, 90, 0.5 } },
        { 100, 60, { 30, 30, 100, 60, 1 } },
        { 90, 160, { 46, 0, 67, 120, 0.75 } },
        { 320, 240, { 0, 0, 160, 120, 0.5 } },
        { 400, 100, { 0, 40, 160, 40, 0.4 } },
        { 200, 400, { 50, 0, 60, 120, 0.3 } },
        { 160, 120, { 0, 0, 160, 120, 1 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const BoxPlacement place = ui::place_in_box(160, 160 * 0.75, c.width, c.height);
        EXPECT_EQ(place.x_offset, c.expected.x_offset);
        EXPECT_EQ(place.y_offset, c.expected.y_offset);
        EXPECT_EQ(place.width, c.expected.width);
        EXPECT_EQ(place.height, c.expected.height);
        EXPECT_DOUBLE_EQ(place.scale, c.expected.scale);
    }
}

TEST(GalleryGeometry, AKeptItemPictureServesCanvasesUpTo100PixelsNarrower)
{
    EXPECT_EQ(ui::gallery_picture_width(800), 900);
    const std::pair<int, bool> cases[] = { { 799, false }, { 800, true }, { 850, true }, { 900, true }, { 901, false } };
    for (const auto& [canvas, reused] : cases)
        EXPECT_EQ(ui::gallery_picture_reusable(900, canvas), reused) << canvas;
}

TEST(GalleryGeometry, TheRowsMeetingTheViewIncludeTheOneStartingAtItsBottomEdge)
{
    struct Case {
        int scroll, height, row_height, last_position;
        ui::GalleryRows expected;
    };
    const Case cases[] = {
        { 0, 300, 100, 20, { 0, 3 } },
        { 0, 300, 100, 1, { 0, 1 } },     // fewer videos
        { 150, 300, 100, 20, { 1, 5 } },
        { 200, 300, 100, 20, { 2, 5 } },
    };
    for (const Case& c : cases) {
        const ui::GalleryRows rows = ui::visible_gallery_rows(c.scroll, c.height, c.row_height, c.last_position);
        EXPECT_EQ(rows.first, c.expected.first) << c.scroll;
        EXPECT_EQ(rows.last, c.expected.last) << c.scroll;
    }
}

class GalleryRowGeometry : public GalleryFixture { };

TEST_F(GalleryRowGeometry, HeaderAndRowHeightsFollowTheViewOptions)
{
    struct Case {
        bool names, rating, paths;
        int header, row, rating_offset;
    };
    // T = 160: the box is 120 high.
    const Case cases[] = {
        { true, true, true, 36, 177, 70 },
        { true, false, true, 36, 177, 0 },
        { true, false, false, 20, 161, 0 },
        { true, true, false, 20, 161, 70 },
        { false, true, false, 20, 161, 70 },
        { false, false, true, 21, 162, 0 },
        { false, false, false, 2, 143, 0 },
    };
    auto& model = Variables::state();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.names) + std::to_string(c.rating) + std::to_string(c.paths));
        model.ShowNames = c.names;
        model.ShowRating = c.rating;
        model.ShowFilePaths = c.paths;
        EXPECT_EQ(window->GetPicture_gallery_header_offset(), c.header);
        EXPECT_EQ(window->GetPicture_gallery_offset(-1), c.row);
        EXPECT_EQ(window->GetPicture_gallery_offset(160), c.row);
        EXPECT_EQ(window->GetPicture_gallery_rating_offset(), c.rating_offset);
    }
    model.ShowNames = false;
    model.ShowRating = false;
    model.ShowFilePaths = false;
    EXPECT_EQ(window->GetPicture_gallery_offset(126), static_cast<int>(126 * 0.75 + 23));
}

TEST_F(GalleryRowGeometry, ItemPicturesAreMadeWiderThanTheCanvasAndKeptWhileTheyServe)
{
    model::MovieObject& movie = add_shown("Beach", 320, 180);
    struct Step {
        int canvas;
        bool same_picture;
    };
    window->GetPicture_gallery("normal", 0, true, false, movie, 800, 160, true);
    const auto first = movie.drawPicture;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Width(), 900);
    EXPECT_EQ(first->Height(), 161);
    EXPECT_TRUE(movie.last_gallery_blue);
    const Step steps[] = { { 850, true }, { 900, true }, { 800, true }, { 799, false } };
    for (const Step& step : steps) {
        window->GetPicture_gallery("normal", 0, false, false, movie, step.canvas, 160, true);
        EXPECT_EQ(*movie.drawPicture == *first, step.same_picture) << step.canvas;
        EXPECT_FALSE(movie.last_gallery_blue);
    }
    EXPECT_EQ(movie.drawPicture->Width(), 899);
    window->GetPicture_gallery("normal", 0, false, false, movie, 1000, 160, true);
    EXPECT_EQ(movie.drawPicture->Width(), 1100);
}

TEST_F(GalleryRowGeometry, TheThumbnailLiesInItsBoxUnderTheHeaderWithItsShadow)
{
    // Header 20 (names shown): the box starts at (12, 29).
    struct Case {
        int width, height;
        int left, top, drawn_width, drawn_height;
    };
    const Case cases[] = {
        { 320, 240, 12, 29, 160, 120 },
        { 100, 60, 42, 59, 100, 60 },
        { 400, 100, 12, 69, 160, 40 },
        { 200, 400, 62, 29, 60, 120 },
    };
    const fw::Color thumb = fw::RGB(200, 30, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        model::MovieObject& movie = add_shown("clip", c.width, c.height, thumb);
        window->GetPicture_gallery("normal", 0, true, false, movie, 600, 160, true);
        const fw::Picture& item = *movie.drawPicture;
        EXPECT_EQ(item.Pixel(c.left + 1, c.top + 1), thumb);
        EXPECT_EQ(item.Pixel(c.left + c.drawn_width - 2, c.top + c.drawn_height - 2), thumb);
        EXPECT_NE(item.Pixel(c.left + 1, c.top + c.drawn_height + 1), thumb);
        // The shadow darkens the row just below the thumbnail.
        const fw::Color below = item.Pixel(c.left + c.drawn_width / 2, c.top + c.drawn_height + 1);
        EXPECT_LT(below.red, 62);
        // Left of the shadow the row's background shows.
        EXPECT_EQ(item.Pixel(c.left - 5, c.top + c.drawn_height / 2), fw::RGB(62, 62, 62));
    }
}

TEST_F(GalleryRowGeometry, WithNamesHiddenTheNameLiesOnABandOverTheThumbnail)
{
    Variables::state().ShowNames = false;
    model::MovieObject& movie = add_shown("Beach", 320, 240, fw::RGB(255, 255, 255));
    window->GetPicture_gallery("normal", 0, true, false, movie, 600, 160, true);
    // Header 20 (ratings shown): the 160 x 120 thumbnail at (12, 29).
    ASSERT_EQ(movie.inline_edits.size(), 1u);
    const model::InlineEditRect& name = movie.inline_edits.front();
    EXPECT_EQ(name.heading, 1);
    EXPECT_EQ(name.align, 2) << "one line, centred";
    EXPECT_EQ(name.left, 12);
    EXPECT_EQ(name.max_width, 152);
    EXPECT_EQ(name.top + name.height + 2, 29 + 120) << "the band ends at the thumbnail's bottom";
    const fw::Color band = movie.drawPicture->Pixel(14, 29 + 118);
    EXPECT_LT(band.red, 255);
    EXPECT_GT(band.red, 100);

    Variables::state().ShowNames = true;
    window->GetPicture_gallery("normal", 0, true, false, movie, 600, 160, true);
    EXPECT_TRUE(movie.inline_edits.empty());
    EXPECT_EQ(movie.drawPicture->Pixel(14, 29 + 118), fw::RGB(255, 255, 255));
}

TEST_F(GalleryRowGeometry, TheFormatBadgeSitsInTheThumbnailsTopRightCorner)
{
    Variables::state().ShowFormats = true;
    model::MovieObject& movie = add_shown("Beach", 320, 240, fw::RGB(255, 255, 255));
    movie.type = 1;
    window->GetPicture_gallery("normal", 0, true, false, movie, 600, 160, true);
    // The badge ends 3 pixels left of the thumbnail's right edge (172) and
    // spans 13 rows from 3 below its top (29).
    const fw::Picture& item = *movie.drawPicture;
    EXPECT_LT(item.Pixel(165, 37).red, 200) << "inside the badge";
    EXPECT_EQ(item.Pixel(170, 37), fw::RGB(255, 255, 255)) << "right of the badge";
    EXPECT_EQ(item.Pixel(165, 30), fw::RGB(255, 255, 255)) << "above the badge";

    movie.type = 15;   // no name: no badge
    window->GetPicture_gallery("normal", 0, true, false, movie, 600, 160, true);
    EXPECT_EQ(movie.drawPicture->Pixel(165, 37), fw::RGB(255, 255, 255));
}

}
}
