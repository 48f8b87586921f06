#include "framework/gui/Picture.h"
#include "model/CellRecords.h"
#include "model/MovieObject.h"
#include "ui/main/browser/CachedPictureRelease.h"
#include "ui/main/browser/ThumbnailGridGeometry.h"
#include "ui/main/browser/pictures/ThumbnailCellGeometry.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace movarn::ui {
namespace {

// 5 columns of 140 in 790 pixels: gaps of 15, cells from x 15, 170, 325...;
// rows 142 apart (105 + 15 + 22) from y 15.
GridMetrics five_columns(std::int32_t caption = 22)
{
    return grid_metrics(790, 140, 5, caption);
}

TEST(ThumbnailGridGeometry, TheGridSpreadsItsGapsAndStacksItsRows)
{
    const GridMetrics grid = five_columns();
    EXPECT_DOUBLE_EQ(grid.gap, 15);
    EXPECT_DOUBLE_EQ(grid.pitch, 142);
    struct Case {
        std::int32_t position;
        double x, y;
    };
    const Case cases[] = { { 0, 15, 15 }, { 4, 635, 15 }, { 5, 15, 157 }, { 12, 325, 299 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        const CellOrigin cell = cell_origin(grid, c.position);
        EXPECT_DOUBLE_EQ(cell.x, c.x);
        EXPECT_DOUBLE_EQ(cell.y, c.y);
    }
}

TEST(ThumbnailGridGeometry, TheFirstVisiblePositionStartsTheRowAtTheScrollOffset)
{
    struct Case {
        std::int32_t scroll, height, count;
        std::int32_t first, last;
    };
    const Case cases[] = {
        { 0, 200, 100, 0, 9 },       // rows 0 and 1 meet 200 pixels
        { 141, 200, 100, 0, 14 },    // still row 0 first, the height now reaching row 2
        { 142, 200, 100, 5, 14 },    // one pitch down: the second row's first position
        { 283, 200, 100, 5, 19 },
        { 284, 200, 100, 10, 19 },
        { 0, 200, 7, 0, 6 },         // the last position ends the range
        { 0, 0, 100, 0, -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scroll);
        const PositionRange range = visible_positions(five_columns(), c.scroll, c.height, c.count);
        EXPECT_EQ(range.first, c.first);
        EXPECT_EQ(range.last, c.last);
    }
    EXPECT_EQ(visible_positions(grid_metrics(100, 140, 0, 22), 0, 200, 10).last, -1) << "no columns: nothing shows";
}

TEST(ThumbnailGridGeometry, DropMarkersStandInTheGapBeforeTheirPositionOrAfterTheLastVideo)
{
    struct Case {
        std::int32_t insert, count, scroll;
        bool drawn;
        std::int32_t position, x, y;
        fw::Color colour;
    };
    const Case cases[] = {
        { 0, 7, 0, true, 0, 6, 15, kDropBeforeColour },           // 15 - 1 - 7.5
        { 6, 7, 0, true, 6, 161, 157, kDropBeforeColour },        // second row, second column
        { 4, 7, 10, true, 4, 626, 5, kDropBeforeColour },         // scrolled up by 10
        { 7, 7, 0, true, 6, 316, 157, kDropAfterLastColour },     // right of the last, in its row
        { 5, 5, 0, true, 4, 781, 15, kDropAfterLastColour },      // a full last row starts no new one
        { -1, 7, 0, false, 0, 0, 0, {} },
        { 8, 7, 0, false, 0, 0, 0, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.insert);
        const auto marker = drop_marker(five_columns(), c.insert, c.count, c.scroll);
        ASSERT_EQ(marker.has_value(), c.drawn);
        if (!marker)
            continue;
        EXPECT_EQ(marker->position, c.position);
        EXPECT_EQ(marker->x, c.x);
        EXPECT_EQ(marker->y, c.y);
        EXPECT_EQ(marker->colour, c.colour);
    }
    // Fractional gaps: the cell's left edge is rounded first, the marker's
    // place then truncated.
    const auto marker = drop_marker(grid_metrics(801, 140, 5, 22), 1, 7, 0);
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->x, 164);   // cell at 173.67 -> 174; 174 - 1 - 8.42
}

TEST(ThumbnailGridGeometry, TheDragSelectBoxTakesCellsItsEdgesReach)
{
    // Cells are 140 wide and 105 + 22 tall: cell 0 spans x 15-155, y 15-142;
    // cell 1 starts at x 170; the second row at y 157.
    struct Case {
        const char* what;
        SelectionBoxRect box;
        std::vector<std::int32_t> selected;
    };
    const Case cases[] = {
        { "right edge on a cell's left edge", { 100, 20, 170, 30 }, { 1 } },
        { "right edge one past it", { 100, 20, 171, 30 }, { 1, 2 } },
        { "left edge on a cell's right edge", { 155, 20, 160, 30 }, { 1 } },
        { "bottom edge on a row's top", { 20, 100, 30, 157 }, { 1, 6 } },
        { "bottom edge above it", { 20, 100, 30, 156 }, { 1 } },
        { "top edge on a caption's bottom", { 20, 142, 30, 150 }, { 1 } },
        { "zero width", { 20, 20, 20, 300 }, { 1, 6, 11 } },
        { "zero height", { 20, 20, 400, 20 }, { 1, 2, 3 } },
        { "in the gap", { 157, 20, 168, 30 }, {} },
        { "right edge on the first cell's left", { 0, 20, 15, 30 }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(drag_select(five_columns(), c.box, 12, {}, {}).selected, c.selected);
    }
}

TEST(ThumbnailGridGeometry, ADragSelectTogglesTheStartSelectionAndTellsWhetherTheSetChanged)
{
    const SelectionBoxRect first_two { 20, 20, 200, 30 };
    const SelectionBoxRect first_only { 20, 20, 30, 30 };
    struct Case {
        const char* what;
        SelectionBoxRect box;
        std::vector<std::int32_t> current, start;
        std::vector<std::int32_t> selected;
        bool changed;
    };
    const Case cases[] = {
        { "a fresh box", first_two, {}, {}, { 1, 2 }, true },
        { "the same box again", first_two, { 1, 2 }, {}, { 1, 2 }, false },
        { "the same set in another order", first_two, { 2, 1 }, {}, { 1, 2 }, false },
        { "shift over a selected video takes it out", first_two, { 4, 2 }, { 4, 2 }, { 4, 1 }, true },
        { "dragging back off it puts it back", first_only, { 4, 1 }, { 4, 2 }, { 4, 2, 1 }, true },
        { "a box that shrank drops what it left", first_only, { 1, 2 }, {}, { 1 }, true },
        { "entries outside the view are ignored", first_only, { 40, 2 }, { 0, 2, 99, -3 }, { 2, 1 }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DragSelection result = drag_select(five_columns(), c.box, 12, c.current, c.start);
        EXPECT_EQ(result.selected, c.selected);
        EXPECT_EQ(result.changed, c.changed);
    }
}

TEST(ThumbnailGridGeometry, WithoutColumnsTheDragSelectPutsEveryPositionInOneRow)
{
    const GridMetrics grid = grid_metrics(100, 140, 0, 22);   // gap 100, cells 240 apart
    EXPECT_EQ(drag_select(grid, { 0, 20, 1000, 30 }, 6, {}, {}).selected, (std::vector<std::int32_t> { 1, 2, 3, 4 }));
}

TEST(ThumbnailGridGeometry, TheDrawnBoxIsClippedToWhatTheCanvasShows)
{
    const SelectionBoxRect box = clipped_selection_box({ -10, 40, 900, 700 }, 100, 300, 500, 640);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, -1);      // one pixel above the canvas: its top line hides
    EXPECT_EQ(box.bottom, 301);  // the content's 700 clipped to 401, on the canvas
    EXPECT_EQ(box.right, 501);
}

TEST(ThumbnailCellGeometry, AThumbnailIsCentredAtItsSizeOrScaledDownNeverEnlargedNorToNothing)
{
    struct Case {
        std::int32_t width, height;
        CellImage image;
    };
    // Boxes 126 x 94.5 from x 3.
    const Case cases[] = {
        { 100, 60, { 16, 17, 100, 60, 1 } },
        { 126, 94, { 3, 0, 126, 94, 1 } },
        { 1920, 1080, { 3, 11, 126, 70, 126.0 / 1920 } },
        { 480, 640, { 30, 0, 70, 94, 94.5 / 640 } },
        { 2016, 1, { 3, 47, 126, 1, 0.0625 } },   // 0.0625 high: one pixel
        { 1, 4000, { 65, 0, 1, 94, 94.5 / 4000 } },   // 0.02 wide: one pixel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const CellImage image = cell_image(126, c.width, c.height);
        EXPECT_EQ(image.x, c.image.x);
        EXPECT_EQ(image.y, c.image.y);
        EXPECT_EQ(image.width, c.image.width);
        EXPECT_EQ(image.height, c.image.height);
        EXPECT_DOUBLE_EQ(image.scale, c.image.scale);
    }
    EXPECT_EQ(cell_picture_height(126, 22), 120);
    EXPECT_EQ(cell_picture_height(126, 2), 100) << "without ratings the cell is 20 pixels shorter";
}

// The length badge at the left and the format badge at the right never
// touch: the format badge takes the line under the length when they would.
TEST(ThumbnailCellGeometry, AFormatBadgeTouchingTheLengthBadgeTakesTheNextLine)
{
    struct Case {
        const char* what;
        BadgeOrigin format;
        std::int32_t format_width, length_width;
        BadgeOrigin expected;
    };
    // A 120-wide thumbnail at (3, 10): "0:42" is 20 wide, "1:18:59" 34,
    // "1920 x 1080" 56, "1920 x 1080 (MPEG-4)" 100.
    const Case cases[] = {
        { "m:ss beside a size", { 3 + 120 - 56 - 10, 10 }, 56, 20, { 57, 10 } },
        { "h:mm:ss beside a size: room enough", { 57, 10 }, 56, 34, { 57, 10 } },
        { "h:mm:ss beside a size and format", { 3 + 120 - 100 - 10, 10 }, 100, 34, { 13, 25 } },
        { "two pixels apart", { 3 + 34 + 6, 10 }, 20, 34, { 43, 10 } },
        { "one pixel apart", { 3 + 34 + 5, 10 }, 20, 34, { 42, 25 } },
        { "at the cell's top edge, over the length", { 13, -2 }, 100, 34, { 13, 25 } },
        { "a line further down already", { 13, 30 }, 100, 34, { 13, 30 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BadgeOrigin moved = format_badge_clear_of_length(c.format, c.format_width, { 3, 10 }, c.length_width);
        EXPECT_EQ(moved.x, c.expected.x);
        EXPECT_EQ(moved.y, c.expected.y);
    }
}

TEST(ThumbnailCellGeometry, BadgesMoveToTheCellsTopEdgeWhenTheThumbnailCannotHoldThem)
{
    struct Case {
        const char* what;
        std::int32_t width, height, text_width;
        bool outside;
        BadgeOrigin format, length;
    };
    // T 126; a 100 x 60 thumbnail lies at (16, 17).
    const Case cases[] = {
        { "room to spare", 100, 60, 40, false, { 66, 17 }, { 16, 17 } },
        { "text + 10 exactly the width", 100, 60, 90, false, { 16, 17 }, { 16, 17 } },
        { "one pixel too wide", 100, 60, 91, true, { 29, -2 }, { 1, -2 } },
        { "too flat", 100, 17, 20, true, { 100, -2 }, { 1, -2 } },
        { "scaled: the drawn size counts", 1920, 1080, 120, true, { 0, -2 }, { 1, -2 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CellImage image = cell_image(126, c.width, c.height);
        const bool outside = badge_outside(image, c.width, c.height, c.text_width);
        EXPECT_EQ(outside, c.outside);
        const BadgeOrigin format = format_badge_origin(126, image, outside, c.text_width);
        const BadgeOrigin length = length_badge_origin(image, outside);
        EXPECT_EQ(format.x, c.format.x);
        EXPECT_EQ(format.y, c.format.y);
        EXPECT_EQ(length.x, c.length.x);
        EXPECT_EQ(length.y, c.length.y);
    }
    EXPECT_EQ(rating_left(126, 3), 45) << "7 pixels a star left of the centre line";
    EXPECT_EQ(rating_left(126, 0), 66);
    EXPECT_EQ(strip_stars_left(126), 33);
}

// Videos 0 to n - 1 shown in reverse order, each with every cached picture.
std::vector<std::shared_ptr<model::MovieObject>> cached_videos(std::int32_t n)
{
    std::vector<std::shared_ptr<model::MovieObject>> videos;
    for (std::int32_t i = 0; i < n; ++i) {
        auto movie = std::make_shared<model::MovieObject>();
        movie->pic = std::make_shared<fw::Picture>(1, 1);
        movie->drawPicture = std::make_shared<fw::Picture>(1, 1);
        movie->selectedPicture = std::make_shared<fw::Picture>(1, 1);
        movie->disabledPicture = std::make_shared<fw::Picture>(1, 1);
        for (auto& cell : movie->list_view_images)
            cell = std::make_shared<model::ListViewImage>();
        videos.push_back(movie);
    }
    return videos;
}

std::vector<std::int32_t> reversed(std::int32_t n)
{
    std::vector<std::int32_t> shown;
    for (std::int32_t i = n - 1; i >= 0; --i)
        shown.push_back(i);
    return shown;
}

TEST(CachedPictureRelease, TheKeptWindowsGrowWithThePaintedSpan)
{
    EXPECT_EQ(release_margin(0, 10, kItemPictureWindow), 45);
    EXPECT_EQ(release_margin(0, 10, kThumbnailWindow), 95);
    EXPECT_EQ(release_margin(0, 100, kItemPictureWindow), 10);
    EXPECT_EQ(release_margin(0, 100, kThumbnailWindow), 50);
    EXPECT_EQ(release_margin(0, 300, kThumbnailWindow), 10) << "never fewer than 9 kept beyond each end";
}

TEST(CachedPictureRelease, PicturesFarFromThePaintedPositionsGo)
{
    const std::int32_t n = 500;
    for (const bool list_view : { true, false }) {
        SCOPED_TRACE(list_view ? "list" : "grid");
        const auto videos = cached_videos(n);
        const auto shown = reversed(n);
        release_far_pictures(videos, shown, 200, 210, list_view);
        const auto at = [&](std::int32_t position) -> model::MovieObject& {
            return *videos[static_cast<std::size_t>(shown[static_cast<std::size_t>(position)])];
        };
        struct Case {
            std::int32_t position;
            bool item_kept, thumbnail_kept;
        };
        const Case cases[] = { { 0, false, false }, { 105, false, false }, { 106, false, true }, { 155, false, true },
            { 156, true, true }, { 205, true, true }, { 254, true, true }, { 255, false, true }, { 304, false, true },
            { 305, false, false }, { 499, false, false } };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.position);
            model::MovieObject& movie = at(c.position);
            EXPECT_EQ(movie.pic != nullptr, c.thumbnail_kept);
            if (list_view) {
                EXPECT_EQ(movie.list_view_images.front() != nullptr, c.item_kept);
                EXPECT_EQ(movie.list_view_images.back() != nullptr, c.item_kept);
                EXPECT_TRUE(movie.drawPicture) << "the list leaves item pictures alone";
            } else {
                EXPECT_EQ(movie.drawPicture != nullptr, c.item_kept);
                EXPECT_EQ(movie.selectedPicture != nullptr, c.item_kept);
                EXPECT_EQ(movie.disabledPicture != nullptr, c.item_kept);
                EXPECT_TRUE(movie.list_view_images.front()) << "the grid leaves list cells alone";
            }
        }
    }
}

TEST(CachedPictureRelease, AVideoWithoutItsItemPictureKeepsItsStripsAndShortListsAreSafe)
{
    // Video 299 is shown at position 0, far from the painted 250 to 260.
    auto videos = cached_videos(300);
    videos[299]->drawPicture = nullptr;
    release_far_pictures(videos, reversed(300), 250, 260, false);
    EXPECT_FALSE(videos[299]->pic);
    EXPECT_TRUE(videos[299]->selectedPicture);
    EXPECT_TRUE(videos[299]->disabledPicture);

    // Painted positions past the list's end: the downward sweep starts at
    // its last position; 7 names no video and is passed over.
    auto few = cached_videos(3);
    release_far_pictures(few, { 0, 1, 2, 7 }, 60, 60, false);
    EXPECT_FALSE(few[0]->drawPicture);
    EXPECT_FALSE(few[2]->drawPicture);
}

}
}
