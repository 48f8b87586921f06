#include "ui/main/MainWindowTest.h"

#include "drawing/PlaylistMenuIcon.h"
#include "framework/base/Exceptions.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Rectangle.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/SidebarArtwork.h"
#include "support/FakeLaunchServices.h"
#include "support/gui/GuiDriver.h"
#include "ui/artwork/Artwork.h"
#include "ui/artwork/Catalogue.h"
#include "ui/artwork/CatalogueSidebarArtwork.h"
#include "ui/artwork/StandInArt.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/assets/StartPictures.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/main/startup/StartServices.h"
#include "ui/toolkit/canvases/FixedCanvas.h"
#include "ui/toolkit/controls/GraySlider.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "ui/toolkit/fields/InfoTexts.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "ui/toolkit/menus/CarbonMenuItem.h"

#include <set>
#include <vector>

namespace movarn::test {
namespace {

using Variables::start_assets;
namespace sp = ui::start_pictures;

constexpr int kOpaque = 255;

// A main window in a context whose sidebar rows take the catalogue's
// pictures, the desktop's web browser given by the test.
class MainWindowAssetsTest : public MainWindowTest {
protected:
    MainWindowAssetsTest()
    {
        fw::program_context().install<model::SidebarArtwork>(std::make_shared<artwork::CatalogueSidebarArtwork>());
        // The start-up finds the program's menus made.
        ui::carbon_menu_bar().initialize();
    }

    ui::MainWindow& started()
    {
        auto& main = made();
        main.BeginProgram();
        return main;
    }

    FakeLaunchServices launch;
    fw::ScopedOverride<fw::LaunchServices> use_launch { fw::launch_services_in_use, launch };
};

// Whether any pixel of the column band [x, x + 14) shows.
bool shows_in_slot(const fw::Picture& picture, int x)
{
    for (int dx = 0; dx < 14 && x + dx < picture.Width(); ++dx)
        for (int y = 0; y < picture.Height(); ++y)
            if (picture.Opacity(x + dx, y) > 0)
                return true;
    return false;
}

// The picture's pixels where it shows fully, as a set of points.
std::set<std::pair<int, int>> opaque_points(const fw::Picture& picture)
{
    std::set<std::pair<int, int>> points;
    for (int x = 0; x < picture.Width(); ++x)
        for (int y = 0; y < picture.Height(); ++y)
            if (picture.Opacity(x, y) == kOpaque)
                points.emplace(x, y);
    return points;
}

// The points where the mask artwork is black: what a shape drawn through it shows.
std::set<std::pair<int, int>> black_points(const fw::Picture& mask_artwork)
{
    std::set<std::pair<int, int>> points;
    for (int x = 0; x < mask_artwork.Width(); ++x)
        for (int y = 0; y < mask_artwork.Height(); ++y)
            if (mask_artwork.Pixel(x, y) == fw::grey(0))
                points.emplace(x, y);
    return points;
}

TEST_F(MainWindowAssetsTest, OrangeRowsAreAsWideAsTheirStarsAndShowOnlyThem)
{
    started();
    const auto& rows = start_assets().RatingOrangeOnly;
    const int widths[] = { 2, 16, 30, 44, 58, 72 };
    for (int stars = 0; stars <= 5; ++stars) {
        SCOPED_TRACE(stars);
        const fw::Picture& row = rows.at(static_cast<std::size_t>(stars));
        EXPECT_EQ(row.Width(), widths[stars]);
        EXPECT_EQ(row.Height(), 14);
        for (int slot = 0; slot < stars; ++slot)
            EXPECT_TRUE(shows_in_slot(row, slot * 14)) << "slot " << slot;
    }
    EXPECT_TRUE(opaque_points(rows[0]).empty());
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 14; ++y)
            EXPECT_EQ(rows[0].Opacity(x, y), 0);
}

TEST_F(MainWindowAssetsTest, GreyAndWhiteRowsShowStarsThenDotsThroughTheBlackPartners)
{
    started();
    const auto star = black_points(artwork::BlackStar());
    const auto dot = black_points(artwork::BlackDot());
    ASSERT_FALSE(star.empty());
    ASSERT_NE(star, dot);
    struct Case {
        const char* name;
        const std::array<fw::Picture, 6>& rows;
    };
    const Case cases[] = { { "grey", start_assets().RatingGray }, { "white", start_assets().RatingWhite } };
    for (const Case& c : cases) {
        for (int stars : { 0, 2, 5 }) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(stars));
            const fw::Picture& row = c.rows.at(static_cast<std::size_t>(stars));
            ASSERT_EQ(row.Width(), 72);
            ASSERT_EQ(row.Height(), 14);
            // What shows is exactly the black of the marks, star slots first.
            std::set<std::pair<int, int>> expected;
            for (int slot = 0; slot < 5; ++slot)
                for (const auto& [x, y] : slot < stars ? star : dot)
                    expected.emplace(slot * 14 + x, y);
            EXPECT_EQ(opaque_points(row), expected);
            for (int x = 70; x < 72; ++x)
                for (int y = 0; y < 14; ++y)
                    EXPECT_EQ(row.Opacity(x, y), 0);
        }
    }
}

TEST_F(MainWindowAssetsTest, StarAndDotPiecesDrawnAloneShowOnlyTheirPartnersShape)
{
    started();
    struct Case {
        const char* name;
        fw::Picture piece;
        fw::Picture partner;
    };
    const Case cases[] = {
        { "GreyStar", artwork::GreyStar(), artwork::BlackStar() },
        { "GreyDot", artwork::GreyDot(), artwork::BlackDot() },
        { "WhiteStar", artwork::WhiteStar(), artwork::BlackStar() },
        { "WhiteDot", artwork::WhiteDot(), artwork::BlackDot() },
        { "OrangeStar", artwork::OrangeStar(), artwork::BlackStar() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drawn somewhere inside a transparent picture, the piece's shape appears there.
        fw::Picture target(40, 30);
        target.Mask().Graphics().SetForeColor(fw::grey(255));
        target.Mask().Graphics().FillRect(0, 0, 40, 30);
        target.Graphics().SetForeColor(fw::RGB(0, 0, 255));
        target.Graphics().FillRect(0, 0, 40, 30);
        target.Graphics().DrawPicture(c.piece, 9, 7);
        std::set<std::pair<int, int>> changed;
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 30; ++y)
                if (target.Pixel(x, y) != fw::RGB(0, 0, 255))
                    changed.emplace(x - 9, y - 7);
        const auto shape = black_points(c.partner);
        for (const auto& point : changed)
            EXPECT_EQ(c.partner.Pixel(point.first, point.second) == fw::grey(255), false)
                << point.first << "," << point.second << " lies outside the partner's shape";
        EXPECT_FALSE(shape.empty());
    }
}

TEST_F(MainWindowAssetsTest, FlatShapesTakeTheirArtworksSizeAndOutlineInOneColour)
{
    auto& main = started();
    struct Case {
        const char* name;
        fw::Picture shape;
        fw::Picture artwork;
        fw::Color colour;
    };
    const auto& assets = start_assets();
    const Case cases[] = {
        { "BlankThumbnailIcon", main.state.pictures.BlankThumbnailIcon, artwork::BlankThumbnailMask(), fw::grey(163) },
        { "Disclosure1", assets.Disclosure1, artwork::Disclosure1mask(), fw::grey(40) },
        { "Disclosure1Pressed", assets.Disclosure1Pressed, artwork::Disclosure1mask(), fw::grey(0) },
        { "Disclosure2", assets.Disclosure2, artwork::Disclosure2mask(), fw::grey(40) },
        { "Disclosure3", assets.Disclosure3, artwork::Disclosure3mask(), fw::grey(40) },
        { "Disclosure3Pressed", assets.Disclosure3Pressed, artwork::Disclosure3mask(), fw::grey(0) },
        { "SmallerPicIcon", main.state.pictures.SmallerPicIcon, artwork::SmallerPicMask(), fw::grey(50) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.shape);
        EXPECT_EQ(c.shape.Width(), c.artwork.Width());
        EXPECT_EQ(c.shape.Height(), c.artwork.Height());
        EXPECT_EQ(opaque_points(c.shape), black_points(c.artwork));
        for (int x = 0; x < c.shape.Width(); ++x)
            for (int y = 0; y < c.shape.Height(); ++y) {
                EXPECT_EQ(c.shape.Pixel(x, y), c.colour);
                if (c.artwork.Pixel(x, y) == fw::grey(255)) {
                    EXPECT_EQ(c.shape.Opacity(x, y), 0);
                }
            }
    }
}

TEST_F(MainWindowAssetsTest, DropShadowTopIsTwoFaintBlackRowsWhateverTheCanvasWidth)
{
    for (int canvas_width : { 1, 610, 5000 }) {
        SCOPED_TRACE(canvas_width);
        const fw::Picture shadow = sp::drop_shadow_top(canvas_width);
        ASSERT_EQ(shadow.Width(), 1);
        ASSERT_EQ(shadow.Height(), 2);
        EXPECT_EQ(shadow.Pixel(0, 0), fw::grey(0));
        EXPECT_EQ(shadow.Pixel(0, 1), fw::grey(0));
        EXPECT_EQ(shadow.Mask().Pixel(0, 0), fw::grey(220));
        EXPECT_EQ(shadow.Mask().Pixel(0, 1), fw::grey(245));
    }
    auto& main = started();
    EXPECT_EQ(main.state.pictures.DropShadowTop.Mask().Pixel(0, 1), fw::grey(245));
}

TEST_F(MainWindowAssetsTest, ShadowFieldFramesAWhiteFieldForTheNameFieldsHeight)
{
    auto& main = made();
    main.NameField().SetHeight(22);
    main.BeginProgram();
    const fw::Picture& field = main.state.info_pane.ShadowFieldPic;
    ASSERT_EQ(field.Width(), 20);
    ASSERT_EQ(field.Height(), 27);
    // The frame at (2, 0) over 16 x 25, grey 170; white inside; shadow below it.
    EXPECT_EQ(field.Pixel(2, 0), fw::grey(170));
    EXPECT_EQ(field.Pixel(17, 24), fw::grey(170));
    EXPECT_EQ(field.Pixel(9, 12), fw::grey(255));
    EXPECT_LT(field.Pixel(9, 25).red, 255);
    EXPECT_LT(field.Pixel(0, 12).red, 255);
}

TEST_F(MainWindowAssetsTest, GalleryPiecesAreRingsAndBarEndsWithTheirMirrors)
{
    auto& main = started();
    const auto& p = main.state.pictures;
    const fw::Picture& top_left = p.gallery_selector_top_left;
    ASSERT_EQ(top_left.Width(), 8);
    ASSERT_EQ(top_left.Height(), 8);
    // Two pixels wide along the left and top edges, rounded at the corner
    // (the shapes are smoothed: shown is above 200, hidden below 55).
    const auto shows = [](const fw::Picture& piece, int x, int y) { return piece.Opacity(x, y) > 200; };
    const auto hidden = [](const fw::Picture& piece, int x, int y) { return piece.Opacity(x, y) < 55; };
    EXPECT_TRUE(shows(top_left, 0, 7));
    EXPECT_TRUE(shows(top_left, 1, 7));
    EXPECT_TRUE(hidden(top_left, 3, 7));
    EXPECT_TRUE(shows(top_left, 7, 0));
    EXPECT_TRUE(shows(top_left, 7, 1));
    EXPECT_TRUE(hidden(top_left, 7, 3));
    EXPECT_TRUE(hidden(top_left, 5, 5));
    EXPECT_TRUE(hidden(top_left, 0, 0));
    const fw::Picture& bottom_right = p.gallery_selector_bottom_right;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            EXPECT_NEAR(bottom_right.Opacity(7 - x, 7 - y), top_left.Opacity(x, y), 40) << x << "," << y;

    const fw::Picture& fill = p.gallery_selector_top_left_fill;
    ASSERT_EQ(fill.Width(), 7);
    ASSERT_EQ(fill.Height(), 18);
    for (int y = 7; y < 18; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(fill.Opacity(x, y), kOpaque) << x << "," << y;
    EXPECT_TRUE(hidden(fill, 0, 0));
    EXPECT_TRUE(shows(fill, 6, 0));
}

TEST_F(MainWindowAssetsTest, DisabledBevelPiecesKeepTheNormalArtworksSize)
{
    started();
    const auto& assets = start_assets();
    const std::pair<fw::Picture, fw::Picture> pieces[] = {
        { assets.bevelbuttonleftdisabled, artwork::bevelbuttonleftnormal() },
        { assets.bevelbuttonmiddledisabled, artwork::bevelbuttonmiddlenormal() },
        { assets.bevelbuttonrightdisabled, artwork::bevelbuttonrightnormal() },
    };
    for (const auto& [piece, normal] : pieces) {
        EXPECT_EQ(piece.Width(), normal.Width());
        EXPECT_EQ(piece.Height(), normal.Height());
    }
    // A disabled mask of another size still gives the normal piece's size.
    const fw::Picture piece = sp::disabled_piece(fw::Picture(5, 9), fw::Picture(12, 3));
    EXPECT_EQ(piece.Width(), 5);
    EXPECT_EQ(piece.Height(), 9);
}

TEST_F(MainWindowAssetsTest, RenameTagsAreTheNineteenNamePartsInOrder)
{
    auto& main = started();
    const auto& tags = main.state.rename.RenameTags;
    ASSERT_EQ(tags.size(), 19u);
    EXPECT_EQ(tags.front(), "Video Name");
    EXPECT_EQ(tags[8], "My Rating (\u2605\u2605\u2605\u2605\u2605)");
    EXPECT_EQ(tags.back(), "3-digit number (001)");
}

TEST_F(MainWindowAssetsTest, InfoPaneHoverAreasFollowTheInfoCanvas)
{
    auto& main = made();
    main.control_as<fw::Rectangle>("Rectangle1").SetLeft(0);
    for (int area : { 1, 3 })
        main.control_as<ui::FixedCanvas>("InfoOverlayCatch", area).SetWidth(100);
    auto& switch_area = main.control_as<ui::FixedCanvas>("InfoOverlayCatch", 5);
    const int switch_left = switch_area.Left();
    const int switch_top = switch_area.Top();
    main.BeginProgram();
    ASSERT_EQ(main.control_as<ui::FixedCanvas>("InfoRect").Left(), 0);
    struct Case {
        int area, left, width;
    };
    for (const Case c : { Case { 0, 15, -1 }, Case { 1, 20, 95 }, Case { 2, 15, -1 }, Case { 3, 11, 104 },
             Case { 4, 15, -1 } }) {
        SCOPED_TRACE(c.area);
        const auto& hover = main.control_as<ui::FixedCanvas>("InfoOverlayCatch", c.area);
        EXPECT_EQ(hover.Left(), c.left);
        if (c.width > 0) {
            EXPECT_EQ(hover.Width(), c.width);
        }
        EXPECT_EQ(hover.Height(), main.NameField().Height());
    }
    EXPECT_EQ(switch_area.Left(), switch_left);
    EXPECT_EQ(switch_area.Top(), switch_top);
    EXPECT_EQ(switch_area.Width(), 50);
    EXPECT_EQ(switch_area.Height(), 12);
}

TEST_F(MainWindowAssetsTest, StartPlacesTheSidebarBarChromeHandlesAndSliders)
{
    auto& main = made();
    auto& sidebar = main.control_as<ui::MainSidebar>("ListBox1");
    sidebar.SetBounds(0, sidebar.Top(), 200, 480);
    const int date_editor_left = main.control_as<ui::FocusEditField>("DateField2").Left();
    auto& volume = main.control_as<ui::GraySlider>("VolumeSlider");
    volume.SetTop(volume.Top() + 37);
    main.BeginProgram();

    const auto& bar = main.control_as<ui::NewScrollBar>("ScrollBar2");
    EXPECT_EQ(bar.Left(), 189);
    EXPECT_EQ(bar.Top(), 34);
    EXPECT_EQ(bar.Height(), 478);
    EXPECT_EQ(bar.internal_left2, 189);
    EXPECT_EQ(bar.internal_top2, 34);
    EXPECT_FALSE(main.control_as<ui::NewScrollBar>("ScrollBar4").is_vertical);
    EXPECT_TRUE(main.control_as<ui::NewScrollBar>("ScrollBar1").is_vertical);
    EXPECT_EQ(main.control_as<fw::Control>("UnifiedMiddleOverlay").Top(), 34);
    for (int handle = 0; handle < 15; ++handle) {
        const auto& column = main.control_as<ui::FixedCanvas>("ResizeHeaderCanvas", handle);
        EXPECT_EQ(column.Left(), -1000000) << handle;
        EXPECT_EQ(column.Top(), -1000000) << handle;
    }
    EXPECT_EQ(main.control_as<ui::FocusEditField>("DateField2").Left(), date_editor_left + 1);
    const auto& thumbnails = main.control_as<ui::GraySlider>("MainSlider");
    EXPECT_EQ(volume.Top(), thumbnails.Top());
    EXPECT_EQ(thumbnails.getMinimum(), 100);
    EXPECT_EQ(thumbnails.getMaximum(), 240);
    EXPECT_EQ(volume.getMinimum(), 0);
    EXPECT_EQ(volume.getMaximum(), 256);
    EXPECT_EQ(main.NameField2().Top(), -1000000);
    EXPECT_EQ(ui::carbon_menu_bar().Rating3Stars->text(), "\u2605\u2605\u2605");
    EXPECT_EQ(ui::carbon_menu_bar().Rating5Stars->text(), "\u2605\u2605\u2605\u2605\u2605");
}

TEST_F(MainWindowAssetsTest, InfoPaneTextsStartWithTheirTextsColoursAndPlaces)
{
    auto& main = started();
    const auto& pane = main.state.info_pane;
    EXPECT_EQ(pane.TimeText->text, "Time");
    EXPECT_EQ(pane.BytesText->text, "Bytes");
    for (const auto* label : { &pane.NameText, &pane.DateText, &pane.SizeText, &pane.TimeText, &pane.BytesText })
        EXPECT_EQ((*label)->textColor, fw::grey(110));
    EXPECT_TRUE(pane.NameText->text.empty());
    for (const auto* value : { &pane.DateField, &pane.SizeField, &pane.BytesField, &pane.TimeField })
        EXPECT_EQ((*value)->left, 53);
}

TEST_F(MainWindowAssetsTest, ChromeDefaultFollowsTheDesktopsWebBrowser)
{
    struct Case {
        std::optional<fw::ApplicationInfo> browser;
        bool chrome;
    };
    const Case cases[] = {
        { fw::ApplicationInfo { "google-chrome.desktop", "Google Chrome", "" }, true },
        { fw::ApplicationInfo { "chromium.desktop", "Web Browser", "" }, true },
        { fw::ApplicationInfo { "browser.desktop", "Google Chrome", "" }, true },
        { fw::ApplicationInfo { "firefox-esr.desktop", "Firefox ESR", "" }, false },
        { std::nullopt, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.browser ? c.browser->id : "none");
        launch.applications.clear();
        if (c.browser)
            launch.applications.push_back(*c.browser);
        auto& main = started();
        EXPECT_EQ(main.ChromeDefault(), c.chrome);
        main.Close();
    }
}

TEST_F(MainWindowAssetsTest, EveryMenuIconIsItsOwnPictureAndTrashRowsGetTheTrashIcon)
{
    started();
    std::set<const void*> seen;
    std::vector<fw::Picture> icons;
    for (std::size_t i = 0; i < Variables::menu_icon_count; ++i) {
        const fw::Picture& icon = Variables::menu_icon(static_cast<Variables::MenuIcon>(i));
        ASSERT_TRUE(icon) << i;
        EXPECT_FALSE(opaque_points(icon).empty()) << i;
        for (const fw::Picture& other : icons)
            EXPECT_FALSE(other == icon) << i;
        icons.push_back(icon);
    }
    EXPECT_TRUE(start_assets().icon_mbs_update);
    EXPECT_TRUE(start_assets().icon_mbs_sidebar);

    auto row = std::make_shared<model::MovieDatabase>(false);
    row->pic = model::sidebar_artwork().TrashIconYosemite();
    Variables::state().MovieData.push_back(row);
    const auto kind = Variables::get_playlist_icon_mbs(0);
    EXPECT_EQ(kind, Variables::MenuIcon::icon_mbs_trash);
    // Made from that picture: its pixels are the trash's.
    const fw::Picture& trash = Variables::menu_icon(kind);
    EXPECT_EQ(opaque_points(trash), opaque_points(artwork::TrashIconYosemite()));
}

TEST_F(MainWindowAssetsTest, OpeningTurnsTrueOnlyAtTheVeryEnd)
{
    // The last call into a later part before the end sees it still false.
    struct Watch final : ui::StartServices {
        std::optional<bool> seen;
        void LoadContextualMenus(ui::MainWindow&) override { seen = start_assets().Opening; }
    } watch;
    install_unowned<ui::StartServices>(watch);
    auto& main = made();
    EXPECT_FALSE(start_assets().Opening);
    main.BeginProgram();
    EXPECT_EQ(watch.seen, std::optional<bool>(false));
    EXPECT_TRUE(start_assets().Opening);
    EXPECT_EQ(start_assets().MovieBorder, 15);
    EXPECT_EQ(start_assets().DragInsertNum, -1);
    EXPECT_EQ(start_assets().DragListIndex, -1);
}

TEST_F(MainWindowAssetsTest, AMissingArtworkStopsTheStartUpThere)
{
    auto& main = made();
    // The program's artwork without the black star: the rating rows fail.
    auto resources = std::make_shared<artwork::ResourceFile>(*artwork::stand_in_resources());
    resources->add_picture(181, [] { return fw::Picture(); });
    artwork::catalogue().SetResourceFile(resources);
    EXPECT_THROW(main.BeginProgram(), fw::NilObjectException);
    EXPECT_FALSE(start_assets().Opening);
    // Steps before the failure kept their values; later ones never ran.
    EXPECT_EQ(main.state.rename.RenameTags.size(), 19u);
    EXPECT_TRUE(start_assets().RatingOrangeOnly[0]);
    EXPECT_FALSE(start_assets().RatingOrangeOnly[1]);
    EXPECT_FALSE(main.state.pictures.DropShadowTop);
}

}
}

namespace movarn::test {
namespace {

// Draws the pictures in a row from x, on a ground of the colour, 6 pixels apart.
int draw_row(fw::Graphics& g, const std::vector<fw::Picture>& pictures, int x, int y, fw::Color ground, int height)
{
    int width = 6;
    for (const fw::Picture& picture : pictures)
        width += picture.Width() + 6;
    g.SetForeColor(ground);
    g.FillRect(x, y, width, height);
    int left = x + 6;
    for (const fw::Picture& picture : pictures) {
        g.DrawPicture(picture, left, y + (height - picture.Height()) / 2);
        left += picture.Width() + 6;
    }
    return y + height + 4;
}

TEST_F(MainWindowAssetsTest, SavesAContactSheetOfEverythingTheStartUpDraws)
{
    auto& main = started();
    const auto& assets = start_assets();
    const auto& p = main.state.pictures;
    fw::Picture sheet(560, 420);
    fw::Graphics& g = sheet.Graphics();
    g.SetForeColor(fw::grey(236));
    g.FillRect(0, 0, sheet.Width(), sheet.Height());
    const fw::Color dark = fw::grey(60);
    const fw::Color light = fw::grey(250);
    const fw::Color selection = fw::RGB(56, 117, 215);

    int y = 4;
    const std::vector<fw::Picture> orange(assets.RatingOrangeOnly.begin(), assets.RatingOrangeOnly.end());
    const std::vector<fw::Picture> grey_rows(assets.RatingGray.begin(), assets.RatingGray.end());
    const std::vector<fw::Picture> white_rows(assets.RatingWhite.begin(), assets.RatingWhite.end());
    y = draw_row(g, orange, 4, y, light, 20);
    y = draw_row(g, orange, 4, y, dark, 20);
    y = draw_row(g, grey_rows, 4, y, light, 20);
    y = draw_row(g, white_rows, 4, y, selection, 20);
    y = draw_row(g, white_rows, 4, y, dark, 20);
    y = draw_row(g,
        { assets.Disclosure1, assets.Disclosure1Pressed, assets.Disclosure2, assets.Disclosure3,
            assets.Disclosure3Pressed, artwork::GreyStar(), artwork::GreyDot(), artwork::OrangeStar() },
        4, y, light, 24);
    y = draw_row(g,
        { artwork::WhiteSortArrow(), artwork::WhiteSortArrowReversed(), artwork::WhiteStar(), artwork::WhiteDot() }, 4,
        y, selection, 24);
    // The gallery frame pieces put together around a selected item.
    std::vector<fw::Picture> gallery;
    for (const fw::Picture& piece : { p.gallery_selector_top_left_fill, p.gallery_selector_top_right_fill,
             p.gallery_selector_top_left, p.gallery_selector_top_right, p.gallery_selector_bottom_left,
             p.gallery_selector_bottom_right }) {
        fw::Picture coloured = fw::NewPicture(piece.Width(), piece.Height(), 32);
        coloured.Graphics().SetForeColor(selection);
        coloured.Graphics().FillRect(0, 0, piece.Width(), piece.Height());
        coloured.Mask().Graphics().DrawPicture(piece.Mask(), 0, 0);
        gallery.push_back(coloured);
    }
    y = draw_row(g, gallery, 4, y, light, 24);
    y = draw_row(g,
        { p.SmallerPicIcon, p.music_note_image, p.BlankThumbnailIcon, main.state.info_pane.ShadowFieldPic,
            assets.bevelbuttonleftdisabled, assets.bevelbuttonmiddledisabled, assets.bevelbuttonrightdisabled },
        4, y, light, 70);
    std::vector<fw::Picture> icons;
    for (std::size_t i = 0; i < Variables::menu_icon_count; ++i)
        icons.push_back(Variables::menu_icon(static_cast<Variables::MenuIcon>(i)));
    icons.push_back(assets.icon_mbs_update);
    icons.push_back(assets.icon_mbs_sidebar);
    const std::vector<fw::Picture> first(icons.begin(), icons.begin() + 15);
    const std::vector<fw::Picture> rest(icons.begin() + 15, icons.end());
    y = draw_row(g, first, 4, y, light, 26);
    y = draw_row(g, rest, 4, y, light, 26);
    EXPECT_LT(y, sheet.Height());
    EXPECT_FALSE(save_screenshot(sheet, "main_window_assets").empty());
}

}
}
