#include "SidebarFixture.h"

#include "framework/gui/Color.h"
#include "drawing/PictureTextMeasure.h"
#include "framework/gui/Picture.h"
#include "model/SidebarArtwork.h"
#include "store/Settings.h"
#include "support/gui/GuiDriver.h"
#include "ui/artwork/CatalogueSidebarArtwork.h"

#include <string>

using movarn::test::SidebarTest;

namespace {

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
    }

    fw::Picture painted()
    {
        list().update();
        return list().capture();
    }

    std::shared_ptr<movarn::artwork::CatalogueSidebarArtwork> artwork { std::make_shared<movarn::artwork::CatalogueSidebarArtwork>() };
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

}
