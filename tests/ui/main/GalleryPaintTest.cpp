#include "GalleryFixture.h"

#include "model/CellRecords.h"
#include "ui/main/sidebar/PreviewPanelServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace movarn::test {
namespace {

const fw::Color kStripe { 62, 62, 62 };
const fw::Color kOddRow { 55, 55, 55 };
const fw::Color kInactive { 160, 160, 160 };
const fw::Color kWhite { 255, 255, 255 };

// Where the preview panel was told to zoom from.
class RecordingPreviewPanel final : public ui::PreviewPanelServices {
public:
    void setToZoomWithRect(int left, int top, int width, int height) override
    {
        zooms.push_back({ left, top, width, height });
    }
    const model::MovieObject* active_movie() const override { return active; }

    const model::MovieObject* active { nullptr };
    std::vector<std::vector<int>> zooms;
};

class GalleryPaint : public GalleryFixture {
protected:
    GalleryPaint()
    {
        install_unowned<ui::PreviewPanelServices>(panel);
        for (int i = 0; i < 6; ++i)
            add_shown("clip " + std::to_string(i), 320, 180);
    }

    RecordingPreviewPanel panel;
};

TEST_F(GalleryPaint, RowsAlternateStripesByPositionWhateverTheScroll)
{
    // Rows 161 high; (590, y) lies right of every thumbnail and frame.
    for (const int scroll : { 0, 161, 200 }) {
        SCOPED_TRACE(scroll);
        const fw::Picture picture = paint(scroll);
        for (int p = scroll / 161; p * 161 - scroll < 400; ++p) {
            const int y = std::max(p * 161 - scroll + 80, 0);
            if (y >= 400)
                break;
            EXPECT_EQ(picture.Pixel(590, y), p % 2 == 0 ? kStripe : kOddRow) << "row " << p;
        }
    }
}

TEST_F(GalleryPaint, ItemPicturesAreRebuiltOnlyWhenMissingOrMadeForAnotherStripeOrWidth)
{
    paint();
    auto& videos = LibraryRows::library().itemMovs;
    const auto kept = videos[1]->drawPicture;
    ASSERT_TRUE(kept);
    EXPECT_EQ(videos[1]->last_gallery_width, canvas_width);
    videos[1]->selectedPicture = std::make_shared<fw::Picture>(fw::NewPicture(2, 2));

    paint(161);   // scrolled: the same rows keep their pictures
    EXPECT_EQ(videos[1]->drawPicture, kept);
    EXPECT_TRUE(videos[1]->selectedPicture);

    // Moved to a position of the other parity: rebuilt, the strip dropped.
    std::swap(window->state.search.SearchNames[1], window->state.search.SearchNames[2]);
    paint();
    EXPECT_NE(videos[1]->drawPicture, kept);
    EXPECT_FALSE(videos[1]->selectedPicture);
    EXPECT_TRUE(videos[1]->last_gallery_blue);
}

TEST_F(GalleryPaint, SelectedRowsGetAFrameWithAHeaderStripInTheLooksColour)
{
    Variables::state().SelectedMovies = { 2 };
    struct Case {
        bool active, focused;
        bool uses_selection_colour;
    };
    const Case cases[] = { { true, true, true }, { false, true, false }, { true, false, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.active) + std::to_string(c.focused));
        window->SetWindowActivated(c.active);
        window->state.activity.FocusOn = c.focused ? 1 : 0;
        const fw::Picture picture = paint();
        const auto& movie = *LibraryRows::library().itemMovs[1];
        const fw::Color expected = c.uses_selection_colour ? fw::HighlightColor() : kInactive;
        // Row 1 starts at 161: the strip at (10, 164) is 18 high, the frame's
        // left edge at x 3 and 4 below it, the bottom edge 5 above the row's end.
        EXPECT_EQ(picture.Pixel(300, 166), expected) << "the strip";
        EXPECT_EQ(picture.Pixel(3, 250), expected) << "the left edge";
        EXPECT_EQ(picture.Pixel(canvas_width - 5, 250), expected) << "the right edge";
        EXPECT_EQ(picture.Pixel(300, 161 + 161 - 5), expected) << "the bottom edge";
        EXPECT_EQ(picture.Pixel(300, 161 + 161 - 3), kOddRow);
        EXPECT_EQ(picture.Pixel(3, 50), kStripe) << "row 0 is not selected";
        EXPECT_TRUE(c.uses_selection_colour ? movie.selectedPicture : movie.disabledPicture);
    }
}

TEST_F(GalleryPaint, EachLooksHeaderStripIsBuiltOnceAndThenReused)
{
    Variables::state().SelectedMovies = { 1 };
    const auto& movie = *LibraryRows::library().itemMovs[0];
    focus_browser(false);
    paint();
    const auto inactive = movie.disabledPicture;
    ASSERT_TRUE(inactive);
    EXPECT_EQ(inactive->Width(), canvas_width - 20);
    EXPECT_EQ(inactive->Height(), 18);
    focus_browser(true);
    paint();
    ASSERT_TRUE(movie.selectedPicture);
    focus_browser(false);
    paint();
    EXPECT_EQ(movie.disabledPicture, inactive);
}

TEST_F(GalleryPaint, WithoutNamesAndRatingsASelectedRowHasAPlainOutline)
{
    Variables::state().ShowNames = false;
    Variables::state().ShowRating = false;
    Variables::state().SelectedMovies = { 1 };
    focus_browser(false);
    const fw::Picture picture = paint();
    EXPECT_EQ(picture.Pixel(300, 3), kInactive) << "the top edge";
    EXPECT_EQ(picture.Pixel(300, 5), kStripe) << "no strip under it";
    EXPECT_FALSE(LibraryRows::library().itemMovs[0]->disabledPicture);
}

TEST_F(GalleryPaint, TheNameBeingEditedLeavesAPlainStrip)
{
    Variables::state().SelectedMovies = { 1, 2 };
    focus_browser(false);
    window->state.editing.InlineEditMovie = LibraryRows::library().itemMovs[0];
    window->state.editing.InlineEditProperty
        = std::make_shared<model::InlineEditRect>(1, 1, 13, true, 10, 4, 50, 17, 500, 0);
    const fw::Picture picture = paint();
    auto white_pixels = [&](int top) {
        int count = 0;
        for (int x = 10; x < 200; ++x)
            for (int y = top + 3; y < top + 21; ++y)
                count += picture.Pixel(x, y) == kWhite;
        return count;
    };
    EXPECT_EQ(white_pixels(0), 0) << "the edited name is not drawn";
    EXPECT_GT(white_pixels(161), 0) << "the other selected row shows its name";
}

TEST_F(GalleryPaint, TheDropMarkerGoesAboveItsRowOrBelowTheLast)
{
    struct Case {
        std::int32_t insert;
        int y;
    };
    // Two rows shown: 0 at 0, 1 at 161.
    window->state.search.SearchNames.resize(2);
    const Case cases[] = { { 0, 0 }, { 1, 161 }, { 2, 161 + 161 - 2 } };
    for (const Case& c : cases) {
        Variables::start_assets().DragInsertNum = c.insert;
        const fw::Picture picture = paint();
        EXPECT_EQ(picture.Pixel(300, c.y), kWhite) << c.insert;
        EXPECT_EQ(picture.Pixel(300, c.y + 1), kWhite) << c.insert;
        EXPECT_NE(picture.Pixel(300, c.y == 0 ? 2 : c.y - 1), kWhite) << c.insert;
        if (c.insert != 2) {
            EXPECT_NE(picture.Pixel(300, 161 + 161 - 2), kWhite) << c.insert << ": nothing under the last row";
        }
    }
}

TEST_F(GalleryPaint, EditRectanglesAreGivenTheRowsPlaceOnTheCanvas)
{
    Variables::state().ShowNames = false;
    paint(100);
    const auto& movie = *LibraryRows::library().itemMovs[1];
    ASSERT_FALSE(movie.inline_edits.empty());
    EXPECT_EQ(movie.inline_edits.front().image_left, 0);
    EXPECT_EQ(movie.inline_edits.front().image_top, 161 - 100);
}

TEST_F(GalleryPaint, ThePreviewPanelZoomsFromAWhollyVisibleThumbnailOfTheBrowserInFocus)
{
    // Row 1's 320 x 180 thumbnail is drawn 160 x 90 at (12, 161 + 29 + 15)
    // in the canvas.
    panel.active = LibraryRows::library().itemMovs[1].get();
    window->state.activity.FocusOn = 0;
    paint();
    EXPECT_TRUE(panel.zooms.empty()) << "the sidebar has the focus";

    window->state.activity.FocusOn = 1;
    paint();
    ASSERT_EQ(panel.zooms.size(), 1u);
    const auto& canvas = window->control_as<fw::Control>("MainCanvas");
    EXPECT_EQ(panel.zooms[0], (std::vector<int> { canvas.Left() + 12, canvas.Top() + 205, 160, 90 }));

    panel.zooms.clear();
    paint(300);   // its top above the canvas
    EXPECT_TRUE(panel.zooms.empty());
}

TEST_F(GalleryPaint, DuplicatesShowTheirCountAndOnlineVideosTheirBadge)
{
    auto& model = Variables::state();
    model.DuplicatesFolder = LibraryRows::rows().front();
    auto& videos = LibraryRows::library().itemMovs;
    videos[0]->locations.resize(3);
    videos[1]->url = "https://example.com/v";
    videos[1]->locations.resize(3);
    fw::Picture picture = paint();
    // Row 0's thumbnail: 160 x 90 at (12, 44); the count badge's red lies
    // 3 pixels inside its bottom right corner.
    auto red_pixels = [&](int top) {
        int count = 0;
        for (int x = 140; x < 172; ++x)
            for (int y = top + 44 + 70; y < top + 44 + 90; ++y)
                count += picture.Pixel(x, y) == fw::RGB(255, 0, 0);
        return count;
    };
    EXPECT_GT(red_pixels(0), 20);
    EXPECT_EQ(red_pixels(161), 0) << "an online video never shows the count";

    // Outside the Duplicates row the count is not shown, also on the video
    // the preview panel shows.
    model.DuplicatesFolder = nullptr;
    panel.active = videos[0].get();
    picture = paint();
    EXPECT_EQ(red_pixels(0), 0);
}

}
}
