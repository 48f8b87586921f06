#include "BrowserLibrary.h"

#include "framework/gui/Desktop.h"
#include "model/ModelState.h"
#include "support/gui/GuiDriver.h"
#include "ui/main/MainWindow.h"

#include <gtest/gtest.h>

#include <utility>

namespace movarn::test {

namespace {

class BrowserGalleryScreenshot : public BrowserLibraryTest { };

TEST_F(BrowserGalleryScreenshot, ThumbnailsShadowsStripesAndASelectedHeader)
{
    add_videos(30);
    open_window();
    // The selection frame's pieces and the white stars, as the start-up
    // makes them.
    main->BeginProgram();
    Variables::state().ShowFormats = true;
    show_view(2);
    // The video without a thumbnail third, among the first rows.
    auto& shown = main->state.search.SearchNames;
    std::swap(shown[2], shown[kVideoWithoutThumbnail]);
    main->state.activity.FocusOn = 1;
    select_positions({ 2 });

    const fw::Picture picture = content();
    EXPECT_FALSE(save_screenshot(picture, "browser_gallery").empty());

    // The selected second row's header strip in the selection colour, the
    // rows' stripes right of their thumbnails.
    const auto& canvas = main->control_as<fw::Control>("MainCanvas");
    const int row = main->GetPicture_gallery_offset(-1);
    const int middle = canvas.Left() + canvas.Width() / 2;
    const int right = canvas.Left() + canvas.Width() - 30;
    EXPECT_EQ(picture.Pixel(middle, canvas.Top() + row + 6), fw::HighlightColor());
    EXPECT_EQ(picture.Pixel(right, canvas.Top() + row / 2), fw::RGB(62, 62, 62));
    EXPECT_EQ(picture.Pixel(right, canvas.Top() + 2 * row + row / 2), fw::RGB(62, 62, 62));
    EXPECT_EQ(picture.Pixel(right, canvas.Top() + 3 * row + row / 2), fw::RGB(55, 55, 55));
}

}
}
