#include "BrowserLibrary.h"

#include "model/ModelState.h"
#include "support/gui/GuiDriver.h"
#include "ui/main/MainWindow.h"

#include <gtest/gtest.h>

namespace movarn::test {
namespace {

using BrowserGridScreenshot = BrowserLibraryTest;

// The library's 30 videos in the thumbnail grid with names, lengths, sizes
// and ratings, one without a thumbnail and one selected, at the slider's
// default size and at its largest.
TEST_F(BrowserGridScreenshot, SavesTheGridAtTheDefaultAndTheLargestSize)
{
    add_videos(30);
    open_window();
    auto& model = Variables::state();
    model.ShowNames = true;
    model.ShowLengths = true;
    model.ShowRating = true;
    model.ShowDimensions = true;
    main->state.activity.FocusOn = 1;
    show_view(0);
    select_positions({ 4 });
    struct Case {
        std::int32_t size;
        const char* name;
    };
    const Case cases[] = { { 126, "browser_grid_126" }, { 240, "browser_grid_240" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main->SetThumbnailSize(c.size);
        main->DrawMovies();
        GuiDriver::run_pending();
        EXPECT_FALSE(save_screenshot(content(), c.name).empty());
    }
}

}
}
