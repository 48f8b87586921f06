#include "SidebarFixture.h"

#include "framework/gui/Color.h"
#include "drawing/PictureTextMeasure.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "model/SidebarArtwork.h"
#include "store/Settings.h"
#include "support/gui/GuiDriver.h"
#include "store/MainWindowServices.h"
#include "support/InstallUnowned.h"
#include "ui/artwork/Artwork.h"
#include "ui/artwork/CatalogueSidebarArtwork.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/assets/StartPictures.h"
#include "ui/main/sidebar/SidebarRowLook.h"
#include "ui/main/sidebar/SidebarValues.h"
#include "util/HelperState.h"

#include <optional>
#include <string>
#include <utility>

using movarn::test::SidebarTest;

namespace {

namespace art = movarn::artwork;

// The window as far as the list asks it: active or not.
class WindowLook final : public movarn::store::MainWindowServices {
public:
    bool WindowActivated() const override { return active; }
    bool active { false };
};

// A pixel the picture shows fully, or none.
std::optional<std::pair<int, int>> opaque_pixel(const fw::Picture& picture)
{
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.Opacity(x, y) == 255)
                return std::pair { x, y };
    return std::nullopt;
}

// The small library of the fixture with the program's row pictures.
class SidebarPaintTest : public SidebarTest {
protected:
    SidebarPaintTest()
    {
        fw::program_context().install<movarn::core::TextWidthMeasure>(std::make_shared<movarn::drawing::PictureTextMeasure>());
        movarn::artwork::CatalogueSidebarArtwork& art = *artwork;
        const std::shared_ptr<fw::Picture> pictures[] = { art.MovieLibrary(), art.RecentImportsIcon(), art.AuthorsIcon(),
            art.AuthorIcon(), art.UnsupportedIcon(), art.SharedPlaylistIcon(), art.PlaylistIcon(), art.FolderIcon(),
            art.SmartPlaylistIcon(), art.TrashIcon() };
        for (std::size_t position = 0; position < std::size(pictures); ++position)
            row(static_cast<std::int32_t>(position)).pic = pictures[position];
        row(6).name = "A playlist with a rather long name for the sidebar";
        list().setTextSize(11);

        // The triangles the window's start-up makes, and its handlers of the
        // row backgrounds and names.
        namespace sp = movarn::ui::start_pictures;
        auto& assets = movarn::Variables::start_assets();
        assets.Disclosure1 = sp::flat_shape(art::Disclosure1mask(), fw::grey(40));
        assets.Disclosure1Pressed = sp::flat_shape(art::Disclosure1mask(), fw::grey(0));
        assets.Disclosure2 = sp::flat_shape(art::Disclosure2mask(), fw::grey(40));
        assets.Disclosure3 = sp::flat_shape(art::Disclosure3mask(), fw::grey(40));
        assets.Disclosure3Pressed = sp::flat_shape(art::Disclosure3mask(), fw::grey(0));
        assets.DragInsertListIndex = -1;
        assets.DragListIndex = -1;
        movarn::test::install_unowned<movarn::store::MainWindowServices>(look);
        list().CellBackgroundPaint = [this](fw::Graphics& g, int painted, int position, int offset) {
            const movarn::ui::RowBackgroundWindow window { look.active, false, fw::HighlightColor() };
            return movarn::ui::paint_row_background(g, list(), window, painted, position, offset);
        };
        list().CellTextPaint = [this](fw::Graphics& g, int painted, int, int) {
            return movarn::ui::set_row_text_look(g, list(), painted);
        };
    }

    fw::Picture painted()
    {
        list().update();
        return list().capture();
    }

    std::shared_ptr<movarn::artwork::CatalogueSidebarArtwork> artwork { std::make_shared<movarn::artwork::CatalogueSidebarArtwork>() };
    WindowLook look;
};

TEST_F(SidebarPaintTest, RecordsTheSelectedRowWhereItIsShown)
{
    (void)painted();
    EXPECT_EQ(list().selected_row_top, -10000) << "no selection";
    list().setListIndex(3);
    (void)painted();
    EXPECT_EQ(list().selected_row_top, 21 + 3 * 20);
    EXPECT_EQ(list().selected_row_left, 38 + 2);
    row(2).expanded = false;
    list().reload();
    (void)painted();
    EXPECT_EQ(list().selected_row_top, -10000) << "below a collapsed row";
    EXPECT_EQ(list().contentHeight, 21 + 2 * 26 + 9 * 20);
}

TEST_F(SidebarPaintTest, InactiveBackgroundAndBadgesOnlyOnCountedRows)
{
    auto duplicates = add_row("Duplicates", 1);
    // Move it into the library, before Other.
    auto& rows = movarn::Variables::state().MovieData;
    rows.pop_back();
    rows.insert(rows.begin() + 4, duplicates);
    row(9).parent = 9;
    movarn::Variables::state().DuplicatesFolder = duplicates;
    list().reload();
    ASSERT_EQ(row(4).name, "Duplicates");
    ASSERT_EQ(row(5).name, "Other");

    const int badge_x = 180 - 8;
    const int duplicates_middle = 21 + 4 * 20 + 10;
    const int folder_middle = 21 + 52 + 9 * 20 + 10;
    fw::Picture empty = painted();
    EXPECT_EQ(empty.Pixel(badge_x, duplicates_middle), fw::RGB(245, 245, 245)) << "no videos, no badge";
    duplicates->itemNums = { 0, 1 };
    row(8).itemNums = { 0 };
    fw::Picture counted = painted();
    EXPECT_EQ(counted.Pixel(badge_x, duplicates_middle), fw::RGB(200, 200, 200));
    EXPECT_EQ(counted.Pixel(badge_x, folder_middle), fw::RGB(245, 245, 245)) << "folders show no count";
    EXPECT_FALSE(movarn::test::save_screenshot(counted, "sidebar_inactive").empty());
}

TEST_F(SidebarPaintTest, LargerTextAndAPlaylistSelected)
{
    list().setListIndex(6);
    EXPECT_FALSE(movarn::test::save_screenshot(painted(), "sidebar_playlists").empty());

    movarn::Variables::settings().UseLargerText = true;
    list().setDefaultRowHeight(24);
    list().setTextSize(13);
    (void)painted();
    EXPECT_EQ(list().selected_row_top, 21 + 52 + 7 * 24);
    EXPECT_FALSE(movarn::test::save_screenshot(painted(), "sidebar_larger_text").empty());
}


TEST_F(SidebarPaintTest, GreyFormsByPictureIdentity)
{
    const fw::Picture playlist = *row(6).pic;
    const fw::Picture grey = list().replaceRowPicture(playlist, 6);
    ASSERT_FALSE(grey == playlist);
    EXPECT_EQ(grey.Width(), art::GrayPlaylistMask().Width());
    const auto shown = opaque_pixel(grey);
    ASSERT_TRUE(shown);
    EXPECT_EQ(grey.Pixel(shown->first, shown->second), fw::grey(112));

    // Shared playlists look like folders; the classic and newer Trash share one.
    EXPECT_TRUE(list().replaceRowPicture(art::SharedPlaylistIcon(), 0) == list().replaceRowPicture(art::FolderIcon(), 0));
    EXPECT_TRUE(list().replaceRowPicture(art::TrashIconYosemite(), 0) == list().replaceRowPicture(art::TrashIcon(), 0));
    EXPECT_EQ(list().replaceRowPicture(art::TrashIcon(), 0).Width(), art::GrayTrashMask().Width());
    // A picture of the row's own is drawn as it is.
    const fw::Picture own(16, 16);
    EXPECT_TRUE(list().replaceRowPicture(own, 0) == own);
    EXPECT_EQ(list().icons.GraySelectedIcon.Width(), art::GraySmartPlaylistMask().Width());
}

TEST_F(SidebarPaintTest, RowPicturesGreyColouredOrWhite)
{
    // Playlist's picture at (20, 213); Folder's at (20, 233), selected.
    list().setListIndex(7);
    const fw::Picture grey = list().replaceRowPicture(*row(6).pic, 6);
    const auto grey_point = opaque_pixel(grey);
    const fw::Picture white_mask = art::WhiteFolderMask();
    std::optional<std::pair<int, int>> white_point;
    for (int y = 0; y < white_mask.Height() && !white_point; ++y)
        for (int x = 0; x < white_mask.Width() && !white_point; ++x)
            if (white_mask.Pixel(x, y) == fw::grey(0))
                white_point = std::pair { x, y };
    ASSERT_TRUE(grey_point && white_point);

    movarn::Variables::settings().GrayIcons = true;
    fw::Picture shot = painted();
    EXPECT_EQ(shot.Pixel(20 + grey_point->first, 213 + grey_point->second), fw::grey(112));
    EXPECT_EQ(shot.Pixel(20 + white_point->first, 233 + white_point->second), fw::RGB(255, 255, 255));

    movarn::Variables::settings().GrayIcons = false;
    shot = painted();
    const fw::Picture own = *row(6).pic;
    EXPECT_EQ(shot.Pixel(20 + grey_point->first, 213 + grey_point->second),
        own.Opacity(grey_point->first, grey_point->second) == 255 ? own.Pixel(grey_point->first, grey_point->second)
                                                                  : shot.Pixel(20 + grey_point->first, 213 + grey_point->second));
    EXPECT_NE(shot.Pixel(20 + grey_point->first, 213 + grey_point->second), fw::grey(112));
}

TEST_F(SidebarPaintTest, TrianglesOnRowsHoldingShownRows)
{
    const std::pair<std::int32_t, bool> shows[] = { { 0, true }, { 2, true }, { 3, false }, { 6, false }, { 7, true }, { 8, false } };
    for (const auto& [position, expected] : shows)
        EXPECT_EQ(list().shows_triangle(position), expected) << position;
    row(7).expanded = false;
    EXPECT_TRUE(list().shows_triangle(7)) << "closed, with a child";
    row(8).visible = false;
    EXPECT_FALSE(list().shows_triangle(7)) << "its only child hidden";
    row(7).expanded = true;
    row(8).visible = true;

    // Folder's open triangle at (8, 236): grey at rest, black held, white selected.
    const fw::Picture triangle = movarn::Variables::start_assets().Disclosure3;
    const auto point = opaque_pixel(triangle);
    ASSERT_TRUE(point);
    const int x = 8 + point->first;
    const int y = 233 + 3 + point->second;
    EXPECT_EQ(painted().Pixel(x, y), fw::grey(40));
    list().togglePressed = true;
    list().togglePressedNum = 7;
    EXPECT_EQ(painted().Pixel(x, y), fw::grey(0));
    list().togglePressed = false;
    list().setListIndex(7);
    EXPECT_EQ(painted().Pixel(x, y), fw::RGB(255, 255, 255));
}

TEST_F(SidebarPaintTest, SelectionGradientFromTheBaseColour)
{
    // Inactive, row height 20: the step is 3; Playlist's top is 213.
    list().setListIndex(6);
    fw::Picture shot = painted();
    const std::pair<int, fw::Color> lines[] = {
        { 0, fw::RGB(155, 171, 191) }, { 1, fw::RGB(182, 198, 218) }, { 18, fw::RGB(131, 147, 167) }, { 19, fw::RGB(115, 131, 151) },
    };
    for (const auto& [line, colour] : lines)
        EXPECT_EQ(shot.Pixel(2, 213 + line), colour) << line;
    EXPECT_EQ(movarn::Variables::sidebar_values().MainListBoxSelectedColor, movarn::ui::inactive_selection);

    // Active window and list: the desktop's highlight.
    look.active = true;
    list().hasFocus = true;
    shot = painted();
    const fw::Color highlight = fw::HighlightColor();
    EXPECT_EQ(movarn::Variables::sidebar_values().MainListBoxSelectedColor, highlight);
    EXPECT_EQ(shot.Pixel(2, 214), fw::RGB(highlight.red + 22, highlight.green + 22, highlight.blue + 22));
}

TEST_F(SidebarPaintTest, DropHighlightBlinksAfterItsFirstTicks)
{
    list().setListIndex(0);
    movarn::Variables::start_assets().DragListIndex = 6;
    const std::pair<int, bool> ticks[] = { { 0, true }, { 24, true }, { 25, false }, { 28, false }, { 29, true }, { 32, true },
        { 33, false }, { 37, true } };
    for (const auto& [tick, shown] : ticks) {
        movarn::Variables::sidebar_values().SpringLoadedTime = tick;
        EXPECT_EQ(painted().Pixel(2, 223) == fw::RGB(19, 68, 231), shown) << tick;
    }

    // Nothing under the rows while no row is selected.
    fw::Picture scratch(10, 10);
    movarn::ui::MainSidebar& fresh = list();
    fresh.curIndex = -1;
    EXPECT_FALSE(movarn::ui::paint_row_background(scratch.Graphics(), fresh, {}, 6, 7, 73));
}

TEST_F(SidebarPaintTest, InsertionMarkerOnlyWhereTheDropMayGo)
{
    auto& drag = movarn::Variables::start_assets();
    drag.DragListIndex = -1;
    list().setListIndex(6);
    // Before Folder: the bar at Folder's top (233) from x 21.
    drag.DragInsertListIndex = 7;
    fw::Picture shot = painted();
    EXPECT_EQ(shot.Pixel(100, 232), fw::RGB(0, 0, 0));
    EXPECT_LE(shot.Pixel(18, 232).red, 8) << "the ring";

    // Videos dragged before a fixed row: no marker there.
    drag.DragInsertListIndex = 2;
    movarn::Variables::helpers().DragWinOpen = true;
    movarn::Variables::sidebar_values().DragType = "thumbnails";
    shot = painted();
    EXPECT_NE(shot.Pixel(100, 60), fw::RGB(0, 0, 0));
    movarn::Variables::helpers().DragWinOpen = false;
}

TEST_F(SidebarPaintTest, NameLooksOfSelectedAndIncompatibleRows)
{
    auto& state = movarn::Variables::state();
    state.VersionNumber = 7.0;
    state.SharingMinimumVersion = 6.0;   // as the window's opening sets it
    row(5).rendezvous = std::make_shared<movarn::model::RendezvousItem>();
    fw::Picture scratch(10, 10);
    fw::Graphics& g = scratch.Graphics();
    struct Case {
        double min_version;
        fw::Color colour;
    };
    const Case cases[] = { { 7.5, fw::RGB(120, 120, 120) }, { 7.0, fw::RGB(43, 43, 43) }, { 6.0, fw::RGB(43, 43, 43) },
        { 5.9, fw::RGB(120, 120, 120) } };
    for (const Case& c : cases) {
        row(5).minVersion = c.min_version;
        g.SetForeColor(fw::RGB(43, 43, 43));
        EXPECT_FALSE(movarn::ui::set_row_text_look(g, list(), 5));
        EXPECT_EQ(g.ForeColor(), c.colour) << c.min_version;
        EXPECT_FALSE(g.Bold());
    }
    list().setListIndex(5);
    (void)movarn::ui::set_row_text_look(g, list(), 5);
    EXPECT_EQ(g.ForeColor(), fw::RGB(255, 255, 255));
    EXPECT_TRUE(g.Bold());
}

TEST_F(SidebarPaintTest, EjectButtonOnAnArrivedSharedPlaylist)
{
    row(5).rendezvous = std::make_shared<movarn::model::RendezvousItem>();
    row(5).sharedSize = 12;
    (void)painted();
    EXPECT_EQ(row(5).extra_width, 0) << "announced only";
    row(5).rendezvous->loaded_movies = true;
    movarn::Variables::settings().ShowPlaylistSize = true;
    row(5).itemNums = { 0, 1, 2 };
    list().setListIndex(5);
    const fw::Picture shot = painted();
    EXPECT_EQ(row(5).extra_width, 19 + 7 + 14);
    EXPECT_FALSE(movarn::test::save_screenshot(shot, "sidebar_shared_eject").empty());
}

TEST_F(SidebarPaintTest, FirstRunLibrary)
{
    auto& rows = movarn::Variables::state().MovieData;
    rows.clear();
    movarn::artwork::CatalogueSidebarArtwork& a = *artwork;
    const std::pair<const char*, std::shared_ptr<fw::Picture>> fixed[] = { { "All Videos", a.MovieLibrary() },
        { "Authors", a.AuthorsIcon() }, { "Albums", a.AlbumsIcon() }, { "Genres", a.GenresIcon() }, { "Tags", a.TagsIcon() },
        { "Updates", a.RecentImportsIcon() }, { "Duplicates", a.DuplicatesIcon() }, { "Missing", a.MissingIcon() },
        { "Other", a.UnsupportedIcon() }, { "Trash", a.TrashIconYosemite() } };
    for (const auto& [name, picture] : fixed) {
        auto added = add_row(name, 0, 3);
        added->pic = picture;
    }
    row(0).type = 1;
    for (std::int32_t hidden : { 6, 7, 8 })
        row(hidden).visible = false;
    movarn::Variables::state().UnsupportedFolder = rows[8];
    list().num_shared_playlists = 0;
    list().reload();
    list().setListIndex(0);
    look.active = true;
    list().hasFocus = true;
    const fw::Picture shot = painted();
    EXPECT_EQ(list().contentHeight, 21 + 7 * 20);
    EXPECT_FALSE(movarn::test::save_screenshot(shot, "sidebar_first_run").empty());
}

}
