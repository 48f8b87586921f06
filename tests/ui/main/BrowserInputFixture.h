#pragma once

#include "LibraryRows.h"
#include "MainWindowTest.h"

#include "framework/gui/Picture.h"
#include "model/ModelState.h"
#include "model/MovieObject.h"
#include "store/library_store/FixedRows.h"
#include "support/InstallUnowned.h"
#include "support/gui/GuiDriver.h"
#include "ui/main/browser/BrowserLaterServices.h"
#include "ui/main/sidebar/SidebarLaterServices.h"
#include "ui/main/sidebar/SidebarValues.h"
#include "ui/toolkit/canvases/UpdateCanvas.h"
#include "ui/toolkit/controls/NewScrollBar.h"

#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace movarn::test {

// What the browser's mouse handlers asked of the parts built later.
struct BrowserLaterSeen final : public ui::BrowserLaterServices {
    bool ShowVideoContextualMenu(int x, int y) override
    {
        menus.emplace_back(x, y);
        return menu_runs_command;
    }
    void ShowDragWindow(int x, int y) override { drags.emplace_back(x, y); }
    void modifying_movie(model::MovieObject& video, std::int32_t kind) override
    {
        undo_captures.emplace_back(video.display_name, kind);
    }

    std::vector<std::pair<int, int>> menus;
    bool menu_runs_command { false };
    std::vector<std::pair<int, int>> drags;
    std::vector<std::pair<std::string, std::int32_t>> undo_captures;
};

struct SidebarLaterSeen final : public ui::SidebarLaterServices {
    void MenuPlay(bool from_start) override { plays.push_back(from_start); }
    void CancelEditingTimer() override { ++cancelled_edits; }

    std::vector<bool> plays;
    int cancelled_edits { 0 };
};

// A main window whose browser canvas stands at (kLeft, kTop), 600 by 400,
// showing videos of the library row: a thumbnail grid of 120-pixel
// thumbnails in 4 columns across 600 pixels with ratings shown (gap 24,
// column pitch 144, row pitch 127), list rows of 18. The mouse is driven
// through the desktop with the manual clock.
class BrowserInputTest : public MainWindowTest {
protected:
    static constexpr int kLeft = 200;
    static constexpr int kTop = 40;
    static constexpr int kWidth = 600;
    static constexpr int kHeight = 400;

    BrowserInputTest()
    {
        install_unowned<ui::BrowserLaterServices>(later);
        install_unowned<ui::SidebarLaterServices>(sidebar_later);
        made();
        // After the window, whose sidebar would answer otherwise.
        install_unowned<model::SidebarServices>(sidebar);
        window->SetBounds(100, 100, 1000, 600);
        // One pixel around the canvas.
        window->control_as<fw::Control>("BackRect").SetBounds(kLeft - 1, kTop - 1, kWidth + 2, kHeight + 2);
        window->UpdateMainCanvas_move();
        // The start-up's drop area, made where it would take the presses.
        window->control_as<fw::Control>("AcceptDropCanvas").SetVisible(false);
        auto& browser = window->state.browser;
        browser.ThumbnailSize = 120;
        browser.NumMoviesX = 4;
        browser.MainCanvas_content_width = 600;
        browser.RowHeight = 18;
        browser.CanUpdate = true;
        Variables::state().ShowRating = true;
        Variables::state().ViewType = 0;
        GuiDriver::run_pending();
    }

    // Closed before the services it uses go.
    ~BrowserInputTest() override
    {
        if (window && !window->is_closed())
            window->Close();
    }

    // n videos named "Video 1" ... in display order.
    void show_videos(int n)
    {
        for (int i = 1; i <= n; ++i)
            LibraryRows::add_video("Video " + std::to_string(i));
        auto& names = window->state.search.SearchNames;
        names.resize(static_cast<std::size_t>(n));
        std::iota(names.begin(), names.end(), 0);
        // The rows that a rating change brings up to date.
        store::make_missing_fixed_rows(false);
    }

    [[nodiscard]] ui::UpdateCanvas& canvas() const { return window->control_as<ui::UpdateCanvas>("MainCanvas"); }
    [[nodiscard]] ui::NewScrollBar& scroll_bar(const char* name) const
    {
        return window->control_as<ui::NewScrollBar>(name);
    }
    [[nodiscard]] static std::vector<std::int32_t>& selection() { return Variables::state().SelectedMovies; }
    [[nodiscard]] static model::MovieObject& video(int position)
    {
        return *LibraryRows::library().itemMovs.at(static_cast<std::size_t>(position - 1));
    }

    // Mouse input at points of the canvas.
    void press(int x, int y, Modifiers keys = {}, MouseButton button = MouseButton::Left)
    {
        driver.mouse_down(*window, kLeft + x, kTop + y, button, keys);
    }
    void move(int x, int y) { driver.mouse_move(*window, kLeft + x, kTop + y); }
    void release(int x, int y) { driver.mouse_up(*window, kLeft + x, kTop + y); }
    void click(int x, int y, Modifiers keys = {})
    {
        press(x, y, keys);
        release(x, y);
    }
    void wait(double seconds) { clock.advance_microseconds(static_cast<std::int64_t>(seconds * 1e6)); }

    LibraryRows rows;
    ShownRow sidebar;
    BrowserLaterSeen later;
    SidebarLaterSeen sidebar_later;
    GuiDriver driver;
};

}
