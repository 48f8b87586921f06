#include "GridWindow.h"

#include "framework/base/Exceptions.h"
#include "framework/gui/Desktop.h"
#include "model/CellRecords.h"
#include "model/ListBoxHeading.h"
#include "store/SidebarServices.h"
#include "support/gui/GuiDriver.h"
#include "ui/artwork/Artwork.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/browser/BrowserPaintValues.h"
#include "ui/main/browser/ListViewStep.h"
#include "ui/main/layout/MainLayoutServices.h"
#include "ui/main/sidebar/PreviewPanelServices.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace movarn::test {
namespace {

const fw::Color kBackground { 50, 50, 50 };
const fw::Color kRed { 255, 0, 0 };
const fw::Color kInactive { 160, 160, 160 };

using ThumbnailCellPicture = GridWindow;

// A 120 x 90 thumbnail in a 140-wide cell lies at (13, 7).
TEST_F(ThumbnailCellPicture, TheThumbnailSitsCentredOnTheBackgroundAndRatingsLengthenTheCell)
{
    add_shown("Clip.mov", 120, 90, kRed);
    for (const bool ratings : { false, true }) {
        SCOPED_TRACE(ratings);
        Variables::state().ShowRating = ratings;
        const fw::Picture cell = window->GetPicture_thumbnail("normal", 0, 140);
        EXPECT_EQ(cell.Width(), 146);
        EXPECT_EQ(cell.Height(), ratings ? 131 : 111);
        // Inside the shadow's one-pixel edge over the thumbnail.
        EXPECT_EQ(cell.Pixel(14, 8), kRed);
        EXPECT_EQ(cell.Pixel(130, 94), kRed);
        EXPECT_NE(cell.Pixel(13, 7), kRed) << "the shadow's corner";
        EXPECT_EQ(cell.Pixel(1, 50), kBackground);
        EXPECT_EQ(cell.Pixel(140, 50), kBackground);
    }
}

// An hour-long video with its size and format shown: the size badge takes
// the line under the length badge instead of covering it.
TEST_F(ThumbnailCellPicture, ALongLengthPushesTheSizeBadgeOntoTheNextLine)
{
    model::MovieObject& movie = add_shown("Feature.mp4", 120, 90, kRed);
    movie.time = 4739;
    movie.width = 1920;
    movie.height = 1080;
    movie.type = 3;
    auto& model = Variables::state();
    model.ShowLengths = true;
    model.ShowDimensions = true;
    model.ShowFormats = true;
    const fw::Picture cell = window->GetPicture_thumbnail("normal", 0, 140);
    (void)save_screenshot(cell, "thumbnail_cell_long_length");
    // The thumbnail at (13, 7), too narrow for the size badge, which would
    // go to the cell's top edge over the length badge (y 10 to 23).
    EXPECT_EQ(cell.Pixel(80, 12), kRed) << "the length's line is free right of it";
    EXPECT_NE(cell.Pixel(80, 30), kRed) << "the size badge lies on the next line";
}

TEST_F(ThumbnailCellPicture, TheNameBandShowsWithNamesOnForAPlaceholderOrAProtectedVideoButNotWhileEdited)
{
    struct Case {
        const char* what;
        bool picture, names, is_protected, edited;
        std::size_t rectangles;
        bool band;
    };
    const Case cases[] = {
        { "names shown", true, true, false, false, 1, true },
        { "names hidden", true, false, false, false, 0, false },
        { "a placeholder shows its name", false, false, false, false, 1, true },
        { "a protected video shows its name", true, false, true, false, 1, true },
        { "the name being edited is left undrawn", true, true, false, true, 1, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model::MovieObject& movie = add_shown("Clip.mov", c.picture ? 120 : 0, 90, kRed);
        const auto number = static_cast<std::int32_t>(LibraryRows::library().itemMovs.size()) - 1;
        Variables::state().ShowNames = c.names;
        movie.is_protected = c.is_protected;
        window->state.editing.InlineEditMovie = c.edited ? LibraryRows::library().itemMovs.back() : nullptr;
        window->state.editing.InlineEditProperty
            = c.edited ? std::make_shared<model::InlineEditRect>(1, 2, 11, false, 0, 0, 0, 0, 0, 0) : nullptr;
        window->state.pictures.BlankThumbnailPic = fw::Picture();
        const fw::Picture cell = window->GetPicture_thumbnail("normal", number, 140);
        EXPECT_EQ(movie.inline_edits.size(), c.rectangles);
        // Under the band the red is darkened; the placeholder is not red.
        if (c.picture) {
            const fw::Color under_band = cell.Pixel(15, 95);
            EXPECT_EQ(under_band.red < 200, c.band) << int(under_band.red);
        } else {
            EXPECT_NE(cell.Pixel(15, 95), cell.Pixel(15, 20)) << "the band over the placeholder";
        }
    }
}

TEST_F(ThumbnailCellPicture, AShortNameGetsACentredOneLineEditorALongOneAWrappingEditor)
{
    Variables::state().ShowNames = true;
    model::MovieObject& short_one = add_shown("Clip.mov", 120, 90, kRed);
    model::MovieObject& long_one = add_shown(std::string(60, 'W') + ".mov", 120, 90, kRed);
    (void)window->GetPicture_thumbnail("normal", 0, 140);
    (void)window->GetPicture_thumbnail("normal", 1, 140);
    ASSERT_EQ(short_one.inline_edits.size(), 1U);
    ASSERT_EQ(long_one.inline_edits.size(), 1U);
    const model::InlineEditRect& one_line = short_one.inline_edits.front();
    EXPECT_EQ(one_line.heading, 1);
    EXPECT_EQ(one_line.align, 2);
    EXPECT_EQ(one_line.max_height, 0);
    EXPECT_EQ(one_line.max_width, 112);
    EXPECT_EQ(one_line.size, 11);
    const model::InlineEditRect& wrapping = long_one.inline_edits.front();
    EXPECT_EQ(wrapping.align, 1);
    EXPECT_EQ(wrapping.left, 17);
    EXPECT_EQ(wrapping.width, 112);
    EXPECT_EQ(wrapping.max_height, 82);
    EXPECT_GT(wrapping.height, one_line.height) << "the shortened name still takes more than one line";
}

TEST_F(ThumbnailCellPicture, TheCachingFormKeepsThePictureAtTheCurrentSize)
{
    add_shown("Clip.mov", 120, 90, kRed);
    window->state.browser.ThumbnailSize = 100;
    window->GetPicture_thumbnail("normal", 0);
    const auto& movie = *LibraryRows::library().itemMovs.front();
    ASSERT_TRUE(movie.drawPicture);
    EXPECT_EQ(movie.drawPicture->Width(), 106);
    EXPECT_EQ(movie.drawPicture->Height(), 81);
    EXPECT_THROW(window->GetPicture_thumbnail("normal", 5), fw::OutOfBoundsException);
}

TEST_F(ThumbnailCellPicture, TheSelectedStripIsBuiltOnlyWithRatingsInEachFocusLook)
{
    model::MovieObject& movie = add_shown("Clip.mov", 120, 90, kRed);
    window->GetPicture_thumbnail_selected("normal", 0, true);
    EXPECT_FALSE(movie.selectedPicture) << "nothing while ratings are hidden";

    Variables::state().ShowRating = true;
    window->GetPicture_thumbnail_selected("normal", 0, true);
    window->GetPicture_thumbnail_selected("normal", 0, false);
    ASSERT_TRUE(movie.selectedPicture);
    ASSERT_TRUE(movie.disabledPicture);
    EXPECT_EQ(movie.selectedPicture->Width(), 150);
    EXPECT_EQ(movie.selectedPicture->Height(), 20);
    EXPECT_EQ(movie.selectedPicture->Pixel(2, 2), fw::HighlightColor());
    EXPECT_EQ(movie.disabledPicture->Pixel(2, 2), kInactive);
    EXPECT_EQ(movie.disabledPicture->Pixel(0, 19), kBackground) << "the bottom corners are rounded";
    EXPECT_EQ(movie.disabledPicture->Pixel(0, 0), kInactive) << "the top corners are not";
}

TEST_F(ThumbnailCellPicture, ARatingOutOfRangeFromADamagedLibraryShowsAsTheNearestOne)
{
    Variables::state().ShowRating = true;
    for (const std::int32_t rating : { 9, -2 }) {
        SCOPED_TRACE(rating);
        model::MovieObject& damaged = add_shown("Damaged.mov", 120, 90, kRed);
        model::MovieObject& fitting = add_shown("Fitting.mov", 120, 90, kRed);
        damaged.rating = rating;
        fitting.rating = rating > 0 ? 5 : 0;
        const auto last = static_cast<std::int32_t>(LibraryRows::library().itemMovs.size()) - 1;
        const fw::Picture shown = window->GetPicture_thumbnail("normal", last - 1, 140);
        const fw::Picture expected = window->GetPicture_thumbnail("normal", last, 140);
        for (int x = 0; x < 146; ++x)
            ASSERT_EQ(shown.Pixel(x, 120), expected.Pixel(x, 120)) << x;
        window->GetPicture_thumbnail_selected("normal", last - 1, true);
        EXPECT_TRUE(damaged.selectedPicture);
    }
}

TEST_F(ThumbnailCellPicture, ThePlaceholderIsKeptAtItsFirstSizeUntilThePicturesAreDropped)
{
    const fw::Picture first = window->GetPicture_blank_thumbnail(140, false);
    EXPECT_EQ(first.Width(), 140);
    EXPECT_EQ(first.Height(), 105);
    EXPECT_EQ(window->GetPicture_blank_thumbnail(200, false), first);
    window->ClearDrawPictures();
    EXPECT_EQ(window->GetPicture_blank_thumbnail(200, false).Width(), 200);
}

// Another computer's playlist, counted by the sidebar.
class SharedRows final : public store::SidebarServices {
public:
    std::int32_t num_shared_playlists() const override { return 1; }
};

class RemotePlaylist final : public model::RendezvousItem { };

TEST_F(ThumbnailCellPicture, DroppingPicturesReachesTheLibraryTheTrashAndOtherComputersPlaylists)
{
    // Rows: library, Other, the own shared row, a remote playlist, Trash.
    auto& model = Variables::state();
    model.MovieData.erase(model.MovieData.begin() + trash_row);
    model.UnsupportedFolder = model.MovieData.at(static_cast<std::size_t>(LibraryRows::add_row(1)));
    LibraryRows::add_row(2);
    const std::int32_t remote = LibraryRows::add_row(3);
    model.MovieData[static_cast<std::size_t>(remote)]->rendezvous = std::make_shared<RemotePlaylist>();
    LibraryRows::add_row(4);
    SharedRows shared;
    install_unowned<store::SidebarServices>(shared);

    const auto cached = [] {
        auto movie = std::make_shared<model::MovieObject>();
        movie->drawPicture = std::make_shared<fw::Picture>(1, 1);
        movie->selectedPicture = std::make_shared<fw::Picture>(1, 1);
        movie->list_view_images.front() = std::make_shared<model::ListViewImage>();
        return movie;
    };
    for (const std::int32_t view : { 0, 1 }) {
        SCOPED_TRACE(view);
        model.ViewType = view;
        std::vector<std::shared_ptr<model::MovieObject>> videos;
        for (std::size_t row = 0; row < model.MovieData.size(); ++row) {
            model.MovieData[row]->itemMovs = { cached() };
            videos.push_back(model.MovieData[row]->itemMovs.front());
        }
        auto strips_only = cached();
        strips_only->drawPicture = nullptr;
        model.MovieData.front()->itemMovs.push_back(strips_only);
        window->state.pictures.BlankThumbnailPic = fw::Picture(1, 1);

        // The way the layout passes and the activation ask for it.
        ui::layout_services().ClearDrawPictures();

        const bool list = view == 1;
        const std::size_t dropped_rows[] = { 0, 3, 4 };
        for (std::size_t row : dropped_rows) {
            SCOPED_TRACE(row);
            EXPECT_EQ(videos[row]->drawPicture == nullptr, !list);
            EXPECT_EQ(videos[row]->selectedPicture == nullptr, !list);
            EXPECT_EQ(videos[row]->list_view_images.front() == nullptr, list);
        }
        EXPECT_TRUE(videos[2]->drawPicture) << "the program's own shared row holds no videos of its own";
        EXPECT_TRUE(videos[2]->list_view_images.front());
        EXPECT_TRUE(strips_only->selectedPicture) << "strips stay where no item picture was cached";
        EXPECT_EQ(!window->state.pictures.BlankThumbnailPic, !list);
    }
}

class ThumbnailGridPaint : public GridWindow {
protected:
    ThumbnailGridPaint()
    {
        for (int i = 0; i < 10; ++i)
            add_shown("Clip " + std::to_string(i) + ".mov", 120, 90, kRed);
        window->SetWindowActivated(true);
        window->state.activity.FocusOn = 1;
    }
};

// 4 columns of 140 in 640 pixels: gaps of 16, cells from x 16, 172, 328,
// 484; rows 122 apart (105 + 15 + 2) from y 15.
TEST_F(ThumbnailGridPaint, CellsAreDrawnWhereTheGridPutsThemAndRememberWhereForTheEditors)
{
    Variables::state().ShowNames = true;
    const fw::Picture canvas = paint();
    const auto& library = LibraryRows::library();
    // The thumbnails 10 pixels in from the cells' left edges, 7 down.
    EXPECT_EQ(canvas.Pixel(16 + 20, 15 + 20), kRed);
    EXPECT_EQ(canvas.Pixel(172 + 20, 137 + 20), kRed) << "position 5: second row, second column";
    EXPECT_EQ(canvas.Pixel(172 + 20, 259 + 20), kRed) << "position 9, the last";
    EXPECT_EQ(canvas.Pixel(328 + 20, 259 + 20), kBackground);
    ASSERT_TRUE(library.itemMovs[5]->drawPicture);
    ASSERT_EQ(library.itemMovs[5]->inline_edits.size(), 1U);
    EXPECT_EQ(library.itemMovs[5]->inline_edits.front().image_left, 169);
    EXPECT_EQ(library.itemMovs[5]->inline_edits.front().image_top, 137);
}

TEST_F(ThumbnailGridPaint, ASelectedCellIsFramedInTheSelectionColourOnlyWhileTheBrowserHasTheFocus)
{
    Variables::state().SelectedMovies = { 2 };
    struct Case {
        bool active;
        std::int32_t focus;
        bool ratings;
        fw::Color frame;
    };
    const Case cases[] = { { true, 1, false, fw::HighlightColor() }, { true, 0, false, kInactive },
        { false, 1, false, kInactive }, { true, 1, true, fw::HighlightColor() }, { true, 0, true, kInactive } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.active << c.focus << c.ratings);
        window->SetWindowActivated(c.active);
        window->state.activity.FocusOn = c.focus;
        Variables::state().ShowRating = c.ratings;
        window->ClearDrawPictures();
        const fw::Picture canvas = paint();
        // Position 1: cell at x 172, y 15; the frame 5 pixels outside it.
        EXPECT_EQ(canvas.Pixel(240, 10), c.frame) << "top edge";
        EXPECT_EQ(canvas.Pixel(167, 60), c.frame) << "left side";
        EXPECT_EQ(canvas.Pixel(315, 60), c.frame) << "right side";
        // Without ratings the bottom edge closes it; with them the strip.
        EXPECT_EQ(canvas.Pixel(240, c.ratings ? 125 : 123), c.frame) << "bottom";
        EXPECT_EQ(canvas.Pixel(88, 10), kBackground) << "position 0 is not selected";
    }
}

TEST_F(ThumbnailGridPaint, DropMarkersAreWhiteBeforeAPositionAndGreyAfterTheLastVideo)
{
    auto& assets = Variables::start_assets();
    assets.DragInsertNum = 5;
    fw::Picture canvas = paint();
    EXPECT_EQ(canvas.Pixel(163, 140), fw::grey(255)) << "in the gap left of position 5";
    EXPECT_EQ(canvas.Pixel(164, 140), fw::grey(255));
    EXPECT_EQ(canvas.Pixel(165, 140), kBackground);
    assets.DragInsertNum = 10;
    canvas = paint();
    EXPECT_EQ(canvas.Pixel(319, 262), fw::grey(220)) << "right of the last video, in its row";
    EXPECT_EQ(canvas.Pixel(163, 140), kBackground);
    assets.DragInsertNum = -1;
    canvas = paint();
    EXPECT_EQ(canvas.Pixel(319, 262), kBackground);
}

TEST_F(ThumbnailGridPaint, ADragSelectPicksTheBoxedCellsAnnouncesTheChangeAndDrawsTheBox)
{
    auto& selection = window->state.selection;
    selection.SelectionBox = true;
    selection.StartDragX = 100;
    selection.StartDragY = 20;
    mouse_at(200, 30);
    const fw::Picture canvas = paint();
    EXPECT_EQ(Variables::state().SelectedMovies, (std::vector<std::int32_t> { 1, 2 }));
    // The box's edges in light grey; its inside a translucent grey over the red.
    EXPECT_EQ(canvas.Pixel(150, 20), fw::grey(200));
    EXPECT_EQ(canvas.Pixel(100, 25), fw::grey(200));
    const fw::Color inside = canvas.Pixel(120, 25);
    EXPECT_GT(inside.green, 0);
    EXPECT_LT(inside.green, 200);
}

TEST_F(ThumbnailGridPaint, OnlineVideosGetTheirBadgeAndDuplicatesTheirCountInTheThumbnailsCorner)
{
    const fw::Color green { 0, 160, 0 };
    auto& model = Variables::state();
    model::MovieObject& first = *LibraryRows::library().itemMovs.front();
    first.pic = std::make_shared<fw::Picture>(120, 90);
    first.pic->Graphics().SetForeColor(green);
    first.pic->Graphics().FillRect(0, 0, 120, 90);
    first.locations.resize(2);
    // Position 0's thumbnail lies at (26, 22) to (146, 112) on the canvas.
    const auto has_colour = [](const fw::Picture& canvas, fw::Color colour) {
        for (int y = 22; y < 112; ++y)
            for (int x = 26; x < 146; ++x)
                if (canvas.Pixel(x, y) == colour)
                    return true;
        return false;
    };
    const fw::Color red_badge { 255, 0, 0 };
    struct Case {
        const char* what;
        bool online, duplicates_row;
        bool icon, count;
    };
    const Case cases[] = {
        { "a local video", false, false, false, false },
        { "an online video", true, false, true, false },
        { "in the Duplicates row", false, true, false, true },
        { "an online video in the Duplicates row", true, true, true, false },
    };
    auto duplicates = std::make_shared<model::MovieDatabase>(true);
    LibraryRows::rows().insert(LibraryRows::rows().begin() + 1, duplicates);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        first.url = c.online ? "https://example.org/clip" : "";
        model.DuplicatesFolder = c.duplicates_row ? duplicates : nullptr;
        sidebar.row = c.duplicates_row ? 1 : 0;
        first.drawPicture = nullptr;
        const fw::Picture canvas = paint();
        // The icon stands 3 pixels in from the thumbnail's right edge, 2 up
        // from its bottom.
        const fw::Picture icon = artwork::OnlineIcon();
        const int icon_left = 26 + 120 - 3 - icon.Width();
        const int icon_top = 22 + 90 - 2 - icon.Height();
        const int cx = icon.Width() / 2;
        const int cy = icon.Height() / 2;
        EXPECT_EQ(canvas.Pixel(icon_left + cx, icon_top + cy) == icon.Pixel(cx, cy), c.icon);
        EXPECT_EQ(has_colour(canvas, red_badge), c.count);
        EXPECT_EQ(canvas.Pixel(40, 40), green);
    }
}

// The preview panel showing one video, noting the rectangles it is given.
class PreviewPanel final : public ui::PreviewPanelServices {
public:
    void setToZoomWithRect(int left, int top, int width, int height) override
    {
        zooms.push_back({ left, top, width, height });
    }
    const model::MovieObject* active_movie() const override { return shown; }

    const model::MovieObject* shown { nullptr };
    std::vector<std::array<int, 4>> zooms;
};

TEST_F(ThumbnailGridPaint, ThePreviewPanelZoomsFromItsVideosThumbnailOnlyWhileItLiesWhollyOnTheCanvas)
{
    PreviewPanel panel;
    install_unowned<ui::PreviewPanelServices>(panel);
    const auto& canvas = window->control_as<fw::Control>("MainCanvas");
    auto& vertical = window->control_as<ui::NewScrollBar>("ScrollBar1");
    vertical.set_maximum(500);
    struct Case {
        std::int32_t position, focus, scroll;
        bool zoomed;
        int left, top;
    };
    // Position 1's thumbnail: 120 x 90 at (182, 22) on the canvas.
    const Case cases[] = {
        { 1, 1, 0, true, 182, 22 },
        { 1, 0, 0, false, 0, 0 },          // the sidebar has the focus
        { 1, 1, 20, true, 182, 2 },
        { 1, 1, 23, false, 0, 0 },         // one pixel above the canvas
        { 9, 1, 0, true, 182, 266 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << " focus " << c.focus << " scroll " << c.scroll);
        panel.zooms.clear();
        panel.shown = LibraryRows::library().itemMovs[static_cast<std::size_t>(c.position)].get();
        window->state.activity.FocusOn = c.focus;
        vertical.set_value(c.scroll);
        (void)paint();
        if (!c.zoomed) {
            EXPECT_TRUE(panel.zooms.empty());
            continue;
        }
        ASSERT_EQ(panel.zooms.size(), 1U);
        EXPECT_EQ(panel.zooms.front(), (std::array<int, 4> { canvas.Left() + c.left, canvas.Top() + c.top, 120, 90 }));
    }
}

TEST_F(ThumbnailGridPaint, APassThatBuiltPicturesReleasesThoseFarAwayAndOneThatBuiltNoneReleasesNothing)
{
    for (int i = 10; i < 300; ++i)
        add_shown("Clip " + std::to_string(i) + ".mov", 120, 90, kRed);
    auto& videos = LibraryRows::library().itemMovs;
    const auto far_one = videos[250];
    far_one->drawPicture = std::make_shared<fw::Picture>(1, 1);
    (void)paint();
    EXPECT_TRUE(videos[0]->drawPicture) << "painted";
    EXPECT_FALSE(far_one->drawPicture) << "released after a pass that built pictures";
    EXPECT_FALSE(far_one->pic);

    far_one->drawPicture = std::make_shared<fw::Picture>(1, 1);
    (void)paint();
    EXPECT_TRUE(far_one->drawPicture) << "the pictures were all there: nothing built, nothing released";
}

// A list step that builds pictures but tells no painted positions.
class UntoldList final : public ui::ListViewStep {
public:
    void paint(fw::Graphics& /*g*/, ui::BrowserPaintValues& values) override { values.rebuilt = true; }
};

TEST_F(ThumbnailGridPaint, NothingIsReleasedAroundPositionsNoStepReported)
{
    for (int i = 10; i < 300; ++i)
        add_shown("Clip " + std::to_string(i) + ".mov", 120, 90, kRed);
    UntoldList list;
    install_unowned<ui::ListViewStep>(list);
    Variables::state().ViewType = 1;
    auto& far_one = *LibraryRows::library().itemMovs[250];
    far_one.list_view_images.front() = std::make_shared<model::ListViewImage>();
    (void)paint();
    EXPECT_TRUE(far_one.list_view_images.front());
    EXPECT_TRUE(far_one.pic);
}

// The empty-library picture, 240 x 160, centred on a 580 x 360 canvas.
class EmptyBrowser : public GridWindow {
protected:
    EmptyBrowser()
        : GridWindow(580, 360)
    {
    }
};

TEST_F(EmptyBrowser, AnEmptyGridShowsTheEmptyLibraryPictureCentredOtherViewsAndSharedPlaylistsDoNot)
{
    const fw::Picture art = artwork::EmptyLibraryImage();
    ASSERT_EQ(art.Width(), 240);
    ASSERT_EQ(art.Height(), 160);
    fw::Picture expected(580, 360);
    expected.Graphics().SetForeColor(kBackground);
    expected.Graphics().FillRect(0, 0, 580, 360);
    expected.Graphics().DrawPicture(art, 170, 100);

    const fw::Picture canvas = paint();
    for (int y = 0; y < 360; y += 3)
        for (int x = 0; x < 580; x += 3)
            ASSERT_EQ(canvas.Pixel(x, y), expected.Pixel(x, y)) << x << ", " << y;

    // A point the picture marks.
    int mark_x = 170;
    int mark_y = 100;
    while (expected.Pixel(mark_x, mark_y) == kBackground && mark_x < 410) {
        ++mark_x;
        ++mark_y;
    }
    ASSERT_NE(expected.Pixel(mark_x, mark_y), kBackground);
    // Unmarked: as the background at the row's left end (bands in the gallery).
    const auto unmarked = [&](const fw::Picture& picture) {
        return picture.Pixel(mark_x, mark_y) == picture.Pixel(2, mark_y);
    };
    ASSERT_FALSE(unmarked(canvas));

    Variables::state().ViewType = 2;
    EXPECT_TRUE(unmarked(paint())) << "the gallery draws nothing";
    Variables::state().ViewType = 0;
    // A shared playlist before the Trash, all its videos arrived, none shown.
    auto shared = std::make_shared<model::MovieDatabase>(true);
    shared->rendezvous = std::make_shared<RemotePlaylist>();
    shared->rendezvous->loaded_movies = true;
    LibraryRows::rows().insert(LibraryRows::rows().begin() + 1, shared);
    sidebar.row = 1;
    EXPECT_TRUE(unmarked(paint())) << "an empty shared playlist";
}

}
}

namespace movarn::test {
namespace {

using DraggedColumnSlot = GridWindow;

model::ListBoxHeading column(std::int32_t width, bool visible = true)
{
    model::ListBoxHeading heading(2, width, visible);
    heading.width = width;
    return heading;
}

TEST_F(DraggedColumnSlot, TheDraggedListColumnsPlaceIsFilledDarkDownTheWholeCanvas)
{
    const fw::Color slot { 40, 40, 40 };
    Variables::state().ViewType = 1;
    auto& assets = Variables::start_assets();
    auto& scroll = window->control_as<ui::NewScrollBar>("ScrollBar4");
    scroll.set_maximum(1000);
    struct Case {
        const char* what;
        bool second_visible;
        std::int32_t dragged, scrolled;
        bool dragging;
        int left;   // -1: no slot
    };
    const Case cases[] = {
        { "the third column dragged", true, 3, 0, true, 200 },
        { "a hidden column before it takes no width", false, 3, 0, true, 120 },
        { "no heading dragged", true, 3, 0, false, -1 },
        { "the dragged column scrolled out of view", true, 1, 130, true, -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window->state.list_view.ListBoxHeadings = { column(120), column(80, c.second_visible), column(150), column(90) };
        assets.DragHeadingOpen = c.dragging;
        assets.DragOffsetY = c.dragged;
        scroll.set_value(c.scrolled);
        const fw::Picture canvas = paint();
        if (c.left < 0) {
            for (int x = 0; x < 640; x += 5)
                EXPECT_NE(canvas.Pixel(x, 30), slot) << x;
            continue;
        }
        EXPECT_NE(canvas.Pixel(c.left - 1, 30), slot);
        EXPECT_EQ(canvas.Pixel(c.left, 0), slot);
        EXPECT_EQ(canvas.Pixel(c.left + 149, 399), slot);
        EXPECT_NE(canvas.Pixel(c.left + 150, 30), slot);
    }
}

}
}
