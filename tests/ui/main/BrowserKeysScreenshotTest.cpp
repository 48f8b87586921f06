// Pictures of the browser moved by its keys: a gallery item chosen with the
// arrows, and the list with a widened column scrolled sideways.
#include "ui/main/BrowserLibrary.h"

#include "framework/base/ProgramContext.h"
#include "model/ListBoxHeading.h"
#include "model/ModelState.h"
#include "support/gui/FakeDesktop.h"
#include "support/gui/GuiDriver.h"
#include "ui/main/MainWindow.h"
#include "ui/main/layout/MainLayoutServices.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "util/HelperState.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace movarn::test {
namespace {

// The list's shown columns measured as the header lays them out, for a
// window whose list view does not measure them itself.
class ShownColumnsWidth final : public ui::MainLayoutServices {
public:
    explicit ShownColumnsWidth(const ui::MainWindow*& window)
        : m_window(window)
    {
    }
    int CalculateListBoxHeaderWidth() override
    {
        int width = 0;
        if (!m_window)
            return width;
        for (const model::ListBoxHeading& column : m_window->state.list_view.ListBoxHeadings)
            width += column.visible ? column.width : 0;
        return width;
    }

private:
    const ui::MainWindow*& m_window;
};

class BrowserKeysScreenshotTest : public BrowserLibraryTest {
protected:
    BrowserKeysScreenshotTest()
    {
        fw::program_context().install<ui::MainLayoutServices>(std::make_shared<ShownColumnsWidth>(measured));
        Variables::helpers().AppleSmoothScroll = false;
        add_videos(30);
        open_window();
        measured = main.get();
        main->control_as<fw::Control>("MainCanvas").SetFocus();
    }

    const ui::MainWindow* measured { nullptr };
    GuiDriver driver;
};

TEST_F(BrowserKeysScreenshotTest, AGalleryItemChosenWithTheArrowKeys)
{
    show_view(2);
    select_positions({ 2 });
    main->control_as<fw::Control>("MainCanvas").SetFocus();
    for (int i = 0; i < 12; ++i)
        driver.press_key(*main, NamedKey::Down);
    EXPECT_EQ(Variables::state().SelectedMovies, std::vector<std::int32_t> { 14 });
    const auto& bar = main->control_as<ui::NewScrollBar>("ScrollBar1");
    EXPECT_EQ(bar.Value() + bar.Height(), 14 * main->GetPicture_gallery_offset(-1))
        << "the item's bottom at the browser's bottom edge";
    save_screenshot(content(), "gallery_keyboard_selection");
}

TEST_F(BrowserKeysScreenshotTest, AWidenedListColumnScrolledSideways)
{
    show_view(1);
    select_positions({ 3 });
    auto& columns = main->state.list_view.ListBoxHeadings;
    ASSERT_FALSE(columns.empty());
    columns.front().width += 400;
    // The layout re-limits the bar for the wider columns.
    main->ResizeWindow(false);
    auto& bar = main->control_as<ui::NewScrollBar>("ScrollBar4");
    ASSERT_GT(bar.Maximum(), 120);
    main->control_as<fw::Control>("MainCanvas").SetFocus();
    for (int i = 0; i < 3; ++i)
        driver.press_key(*main, NamedKey::Right);
    EXPECT_EQ(bar.Value(), 120);
    EXPECT_EQ(Variables::state().SelectedMovies, std::vector<std::int32_t> { 3 });
    save_screenshot(content(), "list_widened_scrolled");
}

}
}
