// The list view's geometry: its rows, selected rows, count badges and edit
// places as arithmetic, its cell pictures as built, and its header.
#include "LibraryRows.h"
#include "MainWindowTest.h"

#include "framework/gui/Desktop.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "model/ModelState.h"
#include "model/CellRecords.h"
#include "model/FileLocation.h"
#include "model/ListBoxHeading.h"
#include "store/Settings.h"
#include "support/InstallUnowned.h"
#include "ui/artwork/Artwork.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/browser/BrowserPaint.h"
#include "ui/main/browser/BrowserPaintValues.h"
#include "ui/main/browser/ListRows.h"
#include "ui/main/browser/ListViewStep.h"
#include "ui/main/listview/HeaderColumns.h"
#include "ui/main/listview/ListCells.h"
#include "ui/main/sidebar/PreviewPanelServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace movarn::test {
namespace {

model::ListBoxHeading column_of(std::int32_t type, std::int32_t width, std::int32_t alignment = 0)
{
    model::ListBoxHeading heading(type, width, true);
    heading.width = width;
    heading.alignment = alignment;
    heading.max_width = 2000;
    return heading;
}

TEST(ListRows, RowsCutByEitherEdgeArePaintedAndTheLastStopsAtTheLastVideo)
{
    struct Case {
        std::int32_t scroll, height, count;
        std::int32_t first, last;
    };
    // Rows of 18 over a visible height of 100.
    const Case cases[] = {
        { 0, 100, 30, 0, 6 },     // 100 / 18 = 5.6: row 5 cut at the bottom, row 6 as well
        { 9, 100, 30, 0, 7 },     // row 0 cut at the top
        { 18, 100, 30, 1, 7 },    // row 0 wholly above
        { 0, 100, 3, 0, 2 },      // fewer videos than rows
        { 200, 100, 5, 11, 4 },   // scrolled past the last video: none
    };
    for (const Case& c : cases) {
        const ui::ListRowSpan span = ui::list_rows(c.scroll, c.height, 18, c.count);
        EXPECT_EQ(span.first, c.first) << c.scroll << " " << c.count;
        EXPECT_EQ(span.last, c.last) << c.scroll << " " << c.count;
    }
}

TEST(ListRows, CellPicturesTheirFillsAndEditPlacesFollowTheAlignment)
{
    struct Case {
        std::int32_t type, alignment;
        std::int32_t picture_x;
        ui::CellFill fill;
        ui::InlineFieldPlace place;
    };
    // A column at x 100, 80 wide, a picture 30 wide, a row at 36.
    const Case cases[] = {
        { 6, 0, 100, { { 130, 50 }, { 0, 0 } }, { 105, 39, 70 } },
        { 6, 2, 149, { { 100, 50 }, { 0, 0 } }, { 154, 39, 70 } },
        { 6, 1, 125, { { 100, 25 }, { 155, 25 } }, { 130, 39, 70 } },
        { 1, 0, 100, { { 130, 50 }, { 0, 0 } }, { 105, 39, 48 } },   // the name's thumbnail takes 22 more
    };
    for (const Case& c : cases) {
        const model::ListBoxHeading column = column_of(c.type, 80, c.alignment);
        SCOPED_TRACE(c.alignment);
        EXPECT_EQ(ui::list_cell_picture_x(column, 100, 30), c.picture_x);
        const ui::CellFill fill = ui::list_cell_fill(column, 100, 30);
        EXPECT_EQ(fill.first.x, c.fill.first.x);
        EXPECT_EQ(fill.first.width, c.fill.first.width);
        EXPECT_EQ(fill.second.x, c.fill.second.x);
        EXPECT_EQ(fill.second.width, c.fill.second.width);
        const ui::InlineFieldPlace place = ui::list_inline_field(column, 100, 36, 30);
        EXPECT_EQ(place.left, c.place.left);
        EXPECT_EQ(place.top, c.place.top);
        EXPECT_EQ(place.max_width, c.place.max_width);
    }
}

TEST(ListRows, SelectedRowColoursStayWithinTheirRange)
{
    struct Case {
        fw::Color selection;
        bool focused;
        fw::Color backdrop, fill, edge, bottom;
    };
    const Case cases[] = {
        { { 56, 117, 215 }, true, { 56, 117, 215 }, { 56, 117, 215 }, { 31, 92, 190 }, { 66, 127, 225 } },
        // Components below 25 and above 220 are held at 0 and 255.
        { { 10, 240, 100 }, true, { 10, 240, 100 }, { 10, 240, 100 }, { 0, 215, 75 }, { 35, 250, 110 } },
        { { 250, 0, 230 }, true, { 250, 0, 230 }, { 250, 0, 230 }, { 225, 0, 205 }, { 255, 35, 240 } },
        // Without the focus: grey cells, 200 beside the last column.
        { { 56, 117, 215 }, false, fw::grey(200), fw::grey(160), fw::grey(135), fw::grey(170) },
    };
    for (const Case& c : cases) {
        const ui::SelectedRowColours colours = ui::selected_row_colours(c.selection, c.focused);
        EXPECT_EQ(colours.backdrop, c.backdrop);
        EXPECT_EQ(colours.fill, c.fill);
        EXPECT_EQ(colours.edge, c.edge);
        EXPECT_EQ(colours.bottom, c.bottom);
    }
}

TEST(ListRows, TheDuplicatesBadgeEndsThreePixelsFromTheNameCellsRightEdge)
{
    struct Case {
        std::int32_t x, width, top, row_height, text_width;
        ui::CountBadge badge;
    };
    const Case cases[] = {
        { 0, 200, 18, 18, 5, { 184, 22, 13, 11, 187, 31 } },
        { -40, 300, 0, 22, 11, { 238, 8, 19, 11, 241, 17 } },
    };
    for (const Case& c : cases) {
        const ui::CountBadge badge = ui::duplicates_badge(c.x, c.width, c.top, c.row_height, c.text_width);
        EXPECT_EQ(badge.box_x, c.badge.box_x);
        EXPECT_EQ(badge.box_y, c.badge.box_y);
        EXPECT_EQ(badge.box_width, c.badge.box_width);
        EXPECT_EQ(badge.box_height, c.badge.box_height);
        EXPECT_EQ(badge.text_x, c.badge.text_x);
        EXPECT_EQ(badge.text_y, c.badge.text_y);
        EXPECT_EQ(badge.box_x + badge.box_width, c.x + c.width - 3);
    }
}

TEST(ListRows, TheDropMarkerIsTwoPixelsUnderTheLastRow)
{
    EXPECT_TRUE(ui::list_drop_bars(-1, 5, 18, 0).empty());
    EXPECT_EQ(ui::list_drop_bars(0, 5, 18, 0), (std::vector<std::int32_t> { 0 }));
    EXPECT_EQ(ui::list_drop_bars(2, 5, 18, 10), (std::vector<std::int32_t> { 26 }));
    EXPECT_EQ(ui::list_drop_bars(5, 5, 18, 10), (std::vector<std::int32_t> { 80, 79 }));
}

TEST(ListCells, AlbumsLoseTheirAuthorsNameOnlyWhenSomethingFollowsTheComma)
{
    const std::pair<const char*, const char*> cases[] = {
        { "Alice, Holidays", "Holidays" },
        { "Alice", "Alice" },
        { "Alice,", "Alice," },
        { "alice, Holidays", "Holidays" },
        { "Alice,Trip", "Trip" },
        { "Alice; Holidays", "Alice; Holidays" },
        { "Bob, Holidays", "Bob, Holidays" },
    };
    for (const auto& [album, shown] : cases)
        EXPECT_EQ(ui::album_without_author("Alice", album), shown) << album;
    EXPECT_EQ(ui::album_without_author("Zoë", "ZOË, Été"), "Été");
}

TEST(ListCells, LocationsShowTheAddressThePlaylistOrThePath)
{
    const std::string playlist = "Den";
    const std::string path = "Macintosh HD:Movies:Trip.mov";
    EXPECT_EQ(ui::list_location_text("http://example.com/v", &playlist, "Trip", &path), "http://example.com/v");
    EXPECT_EQ(ui::list_location_text("", &playlist, "Trip", &path), "Den \u25B8 Trip");
    EXPECT_EQ(ui::list_location_text("", nullptr, "Trip", &path), "Macintosh HD \u25B8 Movies \u25B8 Trip.mov");
    EXPECT_EQ(ui::list_location_text("", nullptr, "Trip", nullptr), "");
}

TEST(ListCells, ThumbnailsFitASixteenPixelSquare)
{
    struct Case {
        std::int32_t width, height, row_height;
        ui::IconPlace place;
    };
    const Case cases[] = {
        { 160, 90, 18, { 6, 4, 16, 9 } },
        { 90, 160, 18, { 9, 1, 9, 16 } },
        { 100, 100, 18, { 6, 1, 16, 16 } },
        { 160, 90, 22, { 6, 6, 16, 9 } },
        { 2000, 10, 18, { 6, 8, 16, 1 } },   // never 0 pixels high
    };
    for (const Case& c : cases) {
        const ui::IconPlace place = ui::list_icon_place(c.width, c.height, c.row_height);
        EXPECT_EQ(place.x, c.place.x) << c.width << "x" << c.height;
        EXPECT_EQ(place.y, c.place.y) << c.width << "x" << c.height;
        EXPECT_EQ(place.width, c.place.width) << c.width << "x" << c.height;
        EXPECT_EQ(place.height, c.place.height) << c.width << "x" << c.height;
    }
}

TEST(HeaderColumns, TitlesAndTheSortArrowArePinnedInsideTheRightEdge)
{
    struct Case {
        const char* what;
        std::int32_t x, width, alignment;
        bool sorted, name, whole;
        ui::HeaderColumnPlace place;
    };
    // A header 250 wide; titles 40 wide.
    const Case cases[] = {
        { "left, inside", 10, 100, 0, false, false, false, { 104, 6, 16 } },
        { "right, sorted, inside", 10, 100, 2, true, false, false, { 94, 16, 54 } },
        { "centred", 10, 100, 1, false, false, false, { 104, 6, 40 } },
        { "sorted past the edge: arrow patch at W - 16", 100, 300, 2, true, false, false, { 234, 16, 194 } },
        { "the whole header pins nothing", 100, 300, 2, true, false, true, { 384, 16, 344 } },
        { "left title scrolled off stays at 6", -50, 100, 0, false, false, false, { 44, 6, 6 } },
        { "name title 23 further right", 10, 100, 0, false, true, false, { 104, 6, 39 } },
        { "name scrolled off stops at 6", -80, 100, 0, false, true, false, { 14, 6, 6 } },
        { "left edge at W - 1: no patch", 249, 100, 0, false, false, false, { 250, 0, 255 } },
        { "left edge at W: no patch", 250, 100, 0, true, false, false, { 251, -1, 256 } },
        { "narrower than its margin", 10, 12, 0, true, false, false, { 11, 16, 16 } },
    };
    for (const Case& c : cases) {
        const ui::HeaderColumnPlace place
            = ui::header_column_place(c.x, c.width, c.alignment, c.sorted, c.name, 40, 250, c.whole);
        EXPECT_EQ(place.patch_left, c.place.patch_left) << c.what;
        EXPECT_EQ(place.margin, c.place.margin) << c.what;
        EXPECT_EQ(place.title_x, c.place.title_x) << c.what;
    }
}

// The window's list over the library row, with a name column 100 wide and
// a right-aligned length column 60 wide.
class ListPaint : public MainWindowTest {
protected:
    ListPaint()
    {
        made();
        install_unowned<model::SidebarServices>(sidebar);
        install_unowned<ui::PreviewPanelServices>(panel);
        duplicates_row = LibraryRows::add_row(1);
        LibraryRows::add_row(2);   // the Trash
        window->control_as<fw::Control>("BackRect").SetBounds(199, 39, kWidth + 17, kHeight + 2);
        window->UpdateMainCanvas_move();
        window->state.browser.RowHeight = 18;
        window->state.list_view.ListBoxHeadings = { column_of(1, 100), column_of(2, 60, 2) };
        for (const char* name : { "Beach", "Canyon", "Desert", "Forest", "Glacier" })
            LibraryRows::add_video(name).time = 90;
        window->state.search.SearchNames = { 0, 1, 2, 3, 4 };
        Variables::state().ViewType = 1;
        Variables::start_assets().DragInsertNum = -1;
        window->SetWindowActivated(true);
        window->state.activity.FocusOn = 1;
    }

    model::MovieObject& video(std::size_t i) { return *LibraryRows::library().itemMovs.at(i); }

    // The list step alone, scrolled so far down and sideways.
    fw::Picture paint_step(std::int32_t scroll, std::int32_t sideways = 0)
    {
        fw::Picture picture(kWidth, kHeight);
        ui::BrowserPaintValues values;
        values.vertical_scroll = scroll;
        values.horizontal_scroll = sideways;
        values.holder = { 0, "normal" };
        values.shown_videos = &LibraryRows::library().itemMovs;
        values.selection_colour = fw::HighlightColor();
        values.columns = ui::list_column_range(window->state.list_view.ListBoxHeadings, sideways, kWidth, -1);
        ui::list_view_step().paint(picture.Graphics(), values);
        rebuilt = values.rebuilt;
        return picture;
    }

    // The whole paint pass, as the canvas paints.
    fw::Picture paint_pass()
    {
        fw::Picture picture(kWidth, kHeight);
        window->UpdateMainCanvas2(picture.Graphics(), false);
        return picture;
    }

    struct Panel final : ui::PreviewPanelServices {
        void setToZoomWithRect(int left, int top, int width, int height) override
        {
            zooms.push_back({ left, top, width, height });
        }
        const model::MovieObject* active_movie() const override { return shown.get(); }
        std::shared_ptr<model::MovieObject> shown;
        std::vector<std::vector<int>> zooms;
    };

    static constexpr int kWidth = 300;
    static constexpr int kHeight = 200;
    LibraryRows rows;
    ShownRow sidebar;
    Panel panel;
    std::int32_t duplicates_row { 0 };
    bool rebuilt { false };
};

TEST_F(ListPaint, SelectedRowsAreFilledBesideTheirCellsAndEdgedAboveTheBands)
{
    const ui::SelectedRowColours focused = ui::selected_row_colours(fw::HighlightColor(), true);
    const ui::SelectedRowColours unfocused = ui::selected_row_colours(fw::HighlightColor(), false);
    struct Case {
        bool active;
        std::int32_t focus;
        const ui::SelectedRowColours& colours;
    };
    const Case cases[] = { { true, 1, focused }, { true, 0, unfocused }, { false, 1, unfocused } };
    Variables::state().SelectedMovies = { 2 };   // the second row, 18 to 35
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus + 10 * c.active);
        window->SetWindowActivated(c.active);
        window->state.activity.FocusOn = c.focus;
        const fw::Picture picture = paint_pass();
        EXPECT_EQ(picture.Pixel(250, 20), c.colours.backdrop);   // beyond the last column
        EXPECT_EQ(picture.Pixel(97, 20), c.colours.fill);        // beside the name's picture
        EXPECT_EQ(picture.Pixel(99, 20), c.colours.edge);        // the name cell's right edge
        EXPECT_EQ(picture.Pixel(159, 20), c.colours.edge);
        EXPECT_EQ(picture.Pixel(250, 35), c.colours.bottom);     // the bottom line across the canvas
        EXPECT_EQ(picture.Pixel(50, 35), c.colours.bottom);      // also over the pictures
        EXPECT_EQ(picture.Pixel(250, 5), fw::grey(62));          // unselected rows keep their bands
        EXPECT_EQ(picture.Pixel(250, 40), fw::grey(62));
    }
}

TEST_F(ListPaint, RowsCutByTheTopArePaintedButGetNoZoomRectangle)
{
    panel.shown = LibraryRows::library().itemMovs[0];
    paint_step(9);
    EXPECT_TRUE(rebuilt);
    EXPECT_TRUE(panel.zooms.empty());
    EXPECT_TRUE(video(0).list_view_images[0] && video(0).list_view_images[0]->drawPicture);
    // 200 pixels from 9 reach row 11: every video is painted.
    EXPECT_TRUE(video(4).list_view_images[1] && video(4).list_view_images[1]->drawPicture);

    panel.shown = LibraryRows::library().itemMovs[3];
    paint_step(9);
    EXPECT_FALSE(rebuilt);   // nothing cached is built again
    const auto& canvas = window->control_as<fw::Control>("MainCanvas");
    ASSERT_EQ(panel.zooms.size(), 1u);
    EXPECT_EQ(panel.zooms[0], (std::vector<int> { canvas.Left() + 10, canvas.Top() + 3 * 18 - 9, 16, 16 }));

    // Moved by one row, a video's unselected pictures change their band.
    const auto before = video(1).list_view_images[0]->drawPicture;
    window->state.search.SearchNames = { 1, 2, 3, 4 };
    paint_step(0);
    EXPECT_TRUE(rebuilt);
    EXPECT_NE(video(1).list_view_images[0]->drawPicture, before);
    EXPECT_TRUE(video(1).list_view_images[0]->last_blue);
}

TEST_F(ListPaint, TheDuplicatesRowBadgesEachNameWithItsCopies)
{
    video(0).locations = { model::FileLocation("Disk:a.mov"), model::FileLocation("Disk:b.mov") };
    const fw::Color red = fw::RGB(255, 0, 0);
    // The badge ends 3 pixels inside the name column, in the row's lower part.
    EXPECT_NE(paint_step(0).Pixel(95, 9), red);
    sidebar.row = duplicates_row;
    Variables::state().DuplicatesFolder = LibraryRows::rows()[static_cast<std::size_t>(duplicates_row)];
    const fw::Picture picture = paint_step(0);
    EXPECT_EQ(picture.Pixel(95, 9), red);
    EXPECT_EQ(picture.Pixel(95, 27), red);   // the next video's badge
    EXPECT_NE(picture.Pixel(95, 3), red);
    EXPECT_NE(picture.Pixel(155, 9), red);   // not in the other columns
}

TEST_F(ListPaint, EditablePlacesFollowTheCellsAndTheEditedRowSpansEveryColumn)
{
    paint_step(0);
    ASSERT_FALSE(video(1).inline_edits.empty());
    EXPECT_EQ(video(1).inline_edits[0].image_left, 5);
    EXPECT_EQ(video(1).inline_edits[0].image_top, 21);
    EXPECT_EQ(video(1).inline_edits[0].max_width, 68);

    // Scrolled sideways past the name column, the edited video still
    // places its name field (left of the canvas) and shows no picture but
    // the thumbnail strip.
    window->state.list_view.ListBoxHeadings[0].width = 100;
    window->state.editing.InlineEditMovie = LibraryRows::library().itemMovs[1];
    window->state.editing.InlineEditProperty = std::make_shared<model::InlineEditRect>(video(1).inline_edits[0]);
    paint_step(0, 120);
    EXPECT_EQ(video(1).inline_edits[0].image_left, -115);
    EXPECT_EQ(video(0).inline_edits[0].image_left, 5);   // other rows are not visited beyond the canvas

    // In view, the edited name shows its thumbnail strip and no text; the
    // name beside it in the next row is drawn.
    const auto drawn_in_name = [](const fw::Picture& picture, int top) {
        int count = 0;
        for (int y = top; y < top + 18; ++y)
            for (int x = 22; x < 99; ++x)
                count += picture.Pixel(x, y) != picture.Pixel(98, top);
        return count;
    };
    const fw::Picture picture = paint_step(0);
    EXPECT_EQ(drawn_in_name(picture, 18), 0);
    EXPECT_GT(drawn_in_name(picture, 36), 0);
}

// Builds one cell of a video as the list's paint does: the record first.
std::shared_ptr<model::ListViewImage> build_cell(ui::MainWindow& window, model::MovieObject& movie,
    std::int32_t column, std::int32_t variant, bool shade = true)
{
    const std::int32_t type = window.state.list_view.ListBoxHeadings.at(static_cast<std::size_t>(column)).type;
    auto& slot = movie.list_view_images.at(static_cast<std::size_t>(type - 1));
    if (!slot)
        slot = std::make_shared<model::ListViewImage>();
    window.GetPicture_list(0, 0, column, variant, shade, false);
    return slot;
}

const std::shared_ptr<fw::Picture>& variant_picture(const model::ListViewImage& cell, std::int32_t variant)
{
    return variant == 0 ? cell.selectedPicture : variant == 1 ? cell.disabledPicture : cell.drawPicture;
}

TEST_F(ListPaint, RatingsShowOrangeStarsOrWhiteStarsAndDotsFourteenPixelsApart)
{
    window->state.list_view.ListBoxHeadings = { column_of(3, 100) };
    struct Case {
        std::int32_t rating, variant;
        bool larger_text;
        fw::Color background;
        // The marks' left edges: stars, then dots.
        std::vector<int> stars, dots;
    };
    const Case cases[] = {
        { 0, 2, false, fw::grey(62), {}, {} },
        { 3, 2, false, fw::grey(62), { 2, 16, 30 }, {} },
        { 0, 1, false, fw::grey(160), {}, { 2, 16, 30, 44, 58 } },
        { 3, 0, false, fw::HighlightColor(), { 2, 16, 30 }, { 44, 58 } },
        { 5, 1, false, fw::grey(160), { 2, 16, 30, 44, 58 }, {} },
        // Larger text: rows of 22, the marks 2 pixels lower.
        { 2, 0, true, fw::HighlightColor(), { 2, 16 }, { 30, 44, 58 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rating) + " in variant " + std::to_string(c.variant));
        Variables::settings().UseLargerText = c.larger_text;
        const int row_height = c.larger_text ? 22 : 18;
        const int top = c.larger_text ? 3 : 1;
        window->state.browser.RowHeight = row_height;
        video(0).rating = c.rating;
        const auto cell = build_cell(*window, video(0), 0, c.variant);
        const fw::Picture& built = *variant_picture(*cell, c.variant);
        EXPECT_EQ(cell->width, 76);
        fw::Picture expected(76, row_height);
        expected.Graphics().SetForeColor(c.background);
        expected.Graphics().FillRect(0, 0, 76, row_height);
        const fw::Picture star = c.variant == 2 ? artwork::OrangeStar() : artwork::WhiteStar();
        for (const int x : c.stars)
            expected.Graphics().DrawPicture(star, x, top);
        for (const int x : c.dots)
            expected.Graphics().DrawPicture(artwork::WhiteDot(), x, top);
        ASSERT_EQ(built.Width(), 76);
        ASSERT_EQ(built.Height(), row_height);
        int differing = 0;
        for (int y = 0; y < row_height; ++y)
            for (int x = 0; x < 76; ++x)
                differing += built.Pixel(x, y) != expected.Pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
    Variables::settings().UseLargerText = false;
}

TEST_F(ListPaint, MissingValuesReadUnknownAndDatesShowTheirTimeAbove120Pixels)
{
    const double date = 3'800'000'000.0;
    struct Case {
        std::int32_t type, width;
        std::string shown;
    };
    const Case cases[] = {
        { 2, 80, "Unknown" },   // length 0
        { 4, 80, "Unknown" },   // size 0
        { 11, 80, "Unknown" },  // width and height 0
        { 13, 80, "Unknown" },  // no location
        { 17, 80, "Unknown" },  // a format without a name
        { 5, 80, "0" },         // never played
        { 15, 200, "" },        // never played: no date
        { 12, 120, window->GetDateString(date, false) },
        { 12, 121, window->GetDateString(date, true) },
        { 14, 121, window->GetDateString(date, true) },
    };
    model::MovieObject& movie = video(0);
    movie.time = 0;
    movie.date = date;
    movie.date_added = date;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " at " + std::to_string(c.width));
        window->state.list_view.ListBoxHeadings = { column_of(c.type, c.width, 2) };
        const auto cell = build_cell(*window, movie, 0, 2);
        // The width kept is the text's, measured 5.5 pixels a character, and 8.
        EXPECT_EQ(cell->width, static_cast<std::int32_t>(measure.string_width(c.shown, 11, false) + 8));
        EXPECT_FALSE(cell->truncated);
    }
    EXPECT_NE(window->GetDateString(date, false), window->GetDateString(date, true));
}

TEST_F(ListPaint, NamesGetTheirEditPlaceOnceAndFitInTheMiddle)
{
    window->state.list_view.ListBoxHeadings = { column_of(1, 100) };
    build_cell(*window, video(0), 0, 2);
    const auto cell = build_cell(*window, video(0), 0, 0);
    ASSERT_EQ(video(0).inline_edits.size(), 1u);   // built twice, one place
    const model::InlineEditRect& field = video(0).inline_edits[0];
    EXPECT_EQ(field.heading, 1);
    EXPECT_EQ(field.left, 22);
    EXPECT_EQ(field.width, 27);   // "Beach": 5 x 5.5
    EXPECT_EQ(field.height, 14);
    EXPECT_EQ(field.max_width, 100);
    EXPECT_EQ(cell->selectedPicture->Width(), 35 + 22);

    // A name wider than the column is cut in the middle into 68 pixels:
    // 12 characters and the full stops.
    video(0).display_name = std::string(40, 'n');
    const auto long_cell = build_cell(*window, video(0), 0, 2);
    EXPECT_TRUE(long_cell->truncated);
    EXPECT_EQ(long_cell->width, 228);   // the full name's
    EXPECT_LE(long_cell->drawPicture->Width(), 68 + 8 + 22);
    EXPECT_EQ(video(0).inline_edits[0].width, 100);
}

TEST_F(ListPaint, AlbumsWithoutTheirAuthorCountAsShortened)
{
    window->state.list_view.ListBoxHeadings = { column_of(7, 200) };
    video(0).author_item = LibraryRows::item("Alice");
    video(0).album_item = LibraryRows::item("Alice, Holidays");
    EXPECT_TRUE(build_cell(*window, video(0), 0, 2)->truncated);
    video(0).album_item = LibraryRows::item("Holidays");
    EXPECT_FALSE(build_cell(*window, video(0), 0, 2)->truncated);
}

TEST_F(ListPaint, TheNameCellShowsTheThumbnailScaledBesideTheText)
{
    window->state.list_view.ListBoxHeadings = { column_of(1, 100) };
    fw::Picture thumbnail(160, 90);
    thumbnail.Graphics().SetForeColor(fw::RGB(200, 30, 30));
    thumbnail.Graphics().FillRect(0, 0, 160, 90);
    video(0).pic = std::make_shared<fw::Picture>(thumbnail);
    const fw::Picture& built = *build_cell(*window, video(0), 0, 2, false)->drawPicture;
    EXPECT_EQ(built.Pixel(6, 4), fw::RGB(200, 30, 30));
    EXPECT_EQ(built.Pixel(21, 12), fw::RGB(200, 30, 30));
    EXPECT_EQ(built.Pixel(5, 8), fw::grey(55));
    EXPECT_EQ(built.Pixel(22, 8), fw::grey(55));
    EXPECT_EQ(built.Pixel(10, 3), fw::grey(55));
    EXPECT_EQ(built.Pixel(10, 13), fw::grey(55));
}

TEST_F(ListPaint, ClearingDropsOneCellOrEveryCellOfTheVideo)
{
    for (auto& slot : video(1).list_view_images)
        slot = std::make_shared<model::ListViewImage>();
    window->ClearListViewImage(0, 1, 1);
    EXPECT_FALSE(video(1).list_view_images[0]);
    EXPECT_TRUE(video(1).list_view_images[1]);
    window->ClearListViewImage(0, 1, 9);
    EXPECT_FALSE(video(1).list_view_images[8]);
    window->ClearListViewImages(0, 1);
    EXPECT_EQ(video(1).list_view_images.size(), 18u);
    for (const auto& slot : video(1).list_view_images)
        EXPECT_FALSE(slot);
    EXPECT_TRUE(video(0).list_view_images.size() == 18u);
}

// The list's header as the window paints it.
class HeaderPaint : public ListPaint {
protected:
    HeaderPaint()
    {
        const auto& header = window->control_as<fw::Control>("HeaderCanvas");
        width = header.Width();
        height = header.Height();
    }

    fw::Picture paint_header(bool whole = false)
    {
        fw::Picture picture(width, height);
        window->UpdateHeaderCanvas2(picture.Graphics(), whole);
        return picture;
    }

    // A piece of artwork stretched over a picture that size.
    static fw::Picture stretched(const fw::Picture& piece, int w, int h)
    {
        fw::Picture picture(w, h);
        picture.Graphics().DrawPicture(piece, 0, 0, w, h, 0, 0, piece.Width(), piece.Height());
        return picture;
    }

    // How many pixels of the region at (x, 0) differ from the picture.
    static int differing(const fw::Picture& painted, int x, const fw::Picture& expected)
    {
        int count = 0;
        for (int y = 0; y < expected.Height(); ++y)
            for (int i = 0; i < expected.Width(); ++i)
                count += painted.Pixel(x + i, y) != expected.Pixel(i, y);
        return count;
    }

    int width { 0 };
    int height { 0 };
};

TEST_F(HeaderPaint, AnEmptyHeaderIsTheDarkStripWithItsLeftEdgeLine)
{
    ASSERT_GT(width, 20);
    const fw::Color edge = window->BackRect_TopLeftColor();
    for (const bool all_hidden : { false, true }) {
        SCOPED_TRACE(all_hidden);
        window->state.list_view.ListBoxHeadings.clear();
        if (all_hidden) {
            window->state.list_view.ListBoxHeadings = { column_of(1, 100), column_of(2, 60) };
            for (auto& column : window->state.list_view.ListBoxHeadings)
                column.visible = false;
        }
        const fw::Picture painted = paint_header();
        for (int y = 0; y < height; ++y)
            EXPECT_EQ(painted.Pixel(0, y), edge) << y;
        EXPECT_EQ(differing(painted, 1, stretched(artwork::DarkHeading(), width - 1, height)), 0);
    }
}

TEST_F(HeaderPaint, TheSortArrowIsPinnedInsideTheRightEdgeOnItsColumnsPatch)
{
    // One column running 100 pixels past the header's right edge.
    window->state.list_view.ListBoxHeadings = { column_of(2, width + 100, 2) };
    window->state.list_view.ListBoxHeadings[0].sort_type = 77;
    struct Case {
        const char* what;
        bool active, sorted, reversed, pressed;
        fw::Picture patch_piece;
        int margin;
    };
    const Case cases[] = {
        { "sorted", true, true, false, false, artwork::DarkSelectedHeading(), 16 },
        { "sorted, reversed", true, true, true, false, artwork::DarkSelectedHeading(), 16 },
        { "sorted, pressed", true, true, false, true, artwork::DarkSelectedPushedHeading(), 16 },
        { "sorted, inactive window", false, true, false, false, artwork::DarkHeading(), 16 },
        { "pressed", true, false, false, true, artwork::DarkPushedHeading(), 6 },
        { "pressed, inactive window", false, false, false, true, artwork::DarkHeading(), 6 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window->SetWindowActivated(c.active);
        Variables::state().SortType = c.sorted ? 77 : 5;
        Variables::state().SortReversed = c.reversed;
        window->state.list_view.HeaderPushed = c.pressed;
        window->state.list_view.HeaderDown = 1;
        fw::Picture patch = stretched(c.patch_piece, c.margin, height);
        if (c.sorted) {
            if (c.reversed)
                patch.Graphics().DrawPicture(artwork::WhiteSortArrowReversed(), 4, 6);
            else
                patch.Graphics().DrawPicture(artwork::WhiteSortArrow(), 4, 5);
        }
        EXPECT_EQ(differing(paint_header(), width - c.margin, patch), 0);
    }
}

TEST_F(HeaderPaint, TheWholeHeaderNeverLooksPressedAndLeavesTheDraggedColumnEmpty)
{
    window->state.list_view.ListBoxHeadings = { column_of(2, 60), column_of(4, 60) };
    Variables::state().SortType = 5;
    window->state.list_view.HeaderPushed = true;
    window->state.list_view.HeaderDown = 1;
    const fw::Picture pushed = stretched(artwork::DarkPushedHeading(), 6, height);
    const fw::Picture plain = stretched(artwork::DarkHeading(), 6, height);
    EXPECT_EQ(differing(paint_header(false), 54, pushed), 0);
    EXPECT_EQ(differing(paint_header(true), 54, plain), 0);

    auto& assets = Variables::start_assets();
    assets.DragHeadingOpen = true;
    assets.DragOffsetY = 2;
    const fw::Picture dragged = paint_header();
    for (int y = 1; y < height; ++y)
        EXPECT_EQ(dragged.Pixel(90, y), fw::grey(50)) << y;
    EXPECT_EQ(dragged.Pixel(90, 0), window->BackRect_TopLeftColor());
    assets.DragHeadingOpen = false;
}

}
}
