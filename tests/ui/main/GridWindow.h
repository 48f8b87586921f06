#pragma once

#include "LibraryRows.h"
#include "MainWindowTest.h"

#include "framework/base/Replaceable.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/SidebarArtwork.h"
#include "support/FakeLaunchServices.h"
#include "support/InstallUnowned.h"
#include "support/gui/FakeDesktop.h"
#include "ui/artwork/CatalogueSidebarArtwork.h"
#include "ui/main/browser/BrowserLayout.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"

#include <memory>
#include <string>

namespace movarn::test {

// A started main window showing the library row in the thumbnail grid on a
// canvas of the given size, with videos the test adds (pictures given
// directly, no thumbnail files), the Trash as the last row.
class GridWindow : public MainWindowTest {
protected:
    explicit GridWindow(int width = 640, int height = 400)
    {
        fw::program_context().install<model::SidebarArtwork>(std::make_shared<artwork::CatalogueSidebarArtwork>());
        ui::carbon_menu_bar().initialize();
        made();
        window->BeginProgram();
        install_unowned<model::SidebarServices>(sidebar);
        trash_row = LibraryRows::add_row(99);
        size_canvas(width, height);
        auto& model = Variables::state();
        model.ViewType = 0;
        model.ShowNames = false;
        model.ShowLengths = false;
        model.ShowRating = false;
        window->state.browser.RowHeight = 18;
        lay_out(140, 4);
    }

    // The browser canvas placed at that size in the window.
    void size_canvas(int width, int height)
    {
        // The overlay scrollers leave the canvas 2 pixels narrower than the area.
        window->control_as<fw::Control>("BackRect").SetBounds(199, 39, width + 2, height + 2);
        window->UpdateMainCanvas_move();
        window->state.browser.MainCanvas_content_width = width;
        window->control_as<fw::Control>("ScrollBar1").SetBounds(199 + width, 39, 15, height);
        window->control_as<fw::Control>("ScrollBar4").SetBounds(199, 39 + height, width, 15);
    }

    void lay_out(std::int32_t size, std::int32_t columns)
    {
        window->state.browser.ThumbnailSize = size;
        window->state.browser.NumMoviesX = columns;
    }

    // A video whose thumbnail is a flat picture of that size and colour, shown
    // at the end of the view.
    model::MovieObject& add_shown(const std::string& name, int width, int height, fw::Color colour)
    {
        model::MovieObject& movie = LibraryRows::add_video(name);
        if (width > 0) {
            fw::Picture pic(width, height);
            pic.Graphics().SetForeColor(colour);
            pic.Graphics().FillRect(0, 0, width, height);
            movie.pic = std::make_shared<fw::Picture>(pic);
        }
        window->state.search.SearchNames.push_back(static_cast<std::int32_t>(LibraryRows::library().itemMovs.size()) - 1);
        return movie;
    }

    fw::Picture paint()
    {
        const auto& canvas = window->control_as<fw::Control>("MainCanvas");
        fw::Picture picture(canvas.Width(), canvas.Height());
        window->UpdateMainCanvas2(picture.Graphics(), false);
        return picture;
    }

    // The mouse at a point of the canvas.
    void mouse_at(int x, int y)
    {
        const auto& canvas = window->control_as<fw::Control>("MainCanvas");
        desktop.mouse_left = window->Left() + canvas.Left() + x;
        desktop.mouse_top = window->Top() + canvas.Top() + y;
    }

    FakeDesktop desktop;
    fw::ScopedOverride<const fw::Desktop> use_desktop { fw::desktop_in_use, desktop };
    FakeLaunchServices launch;
    fw::ScopedOverride<fw::LaunchServices> use_launch { fw::launch_services_in_use, launch };
    LibraryRows rows;
    ShownRow sidebar;
    std::int32_t trash_row { 0 };
};

}
