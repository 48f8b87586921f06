// The list view of the real window over a library of videos: the default
// columns, a selected row and the sort arrow on the sorted column.
#include "BrowserLibrary.h"

#include "framework/gui/Desktop.h"
#include "framework/gui/Picture.h"
#include "model/ModelState.h"
#include "support/gui/GuiDriver.h"
#include "ui/main/MainWindow.h"

#include <gtest/gtest.h>

namespace movarn::test {
namespace {

class BrowserListScreenshot : public BrowserLibraryTest { };

TEST_F(BrowserListScreenshot, TheListShowsItsColumnsASelectedRowAndTheSortArrow)
{
    add_videos(30);
    open_window();
    // The list sorted by name.
    main->state.sort.ListSortType = main->ListBoxHeadings().front().sort_type;
    main->state.activity.FocusOn = 1;
    show_view(1);
    select_positions({ 4 });
    const fw::Picture picture = content();
    save_screenshot(picture, "browser_list");

    // The fourth row is selected: beyond the last column's picture it
    // shows the selection colour where its neighbours show their bands.
    const auto& canvas = main->control_as<fw::Control>("MainCanvas");
    const int x = canvas.Left() + canvas.Width() - 3;
    const int y = canvas.Top() + 3 * 18 + 9;
    EXPECT_EQ(picture.Pixel(x, y), fw::HighlightColor()) << x << "," << y;
    EXPECT_EQ(picture.Pixel(x, y - 18), fw::grey(62));
    EXPECT_EQ(picture.Pixel(x, y + 18), fw::grey(62));
    EXPECT_EQ(picture.Pixel(x, y + 36), fw::grey(55));
}

}
}
