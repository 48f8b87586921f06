#pragma once

#include "LibraryRows.h"
#include "MainWindowTest.h"

#include "framework/gui/Desktop.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "model/ModelState.h"
#include "model/SidebarArtwork.h"
#include "support/FakeLaunchServices.h"
#include "support/InstallUnowned.h"
#include "ui/artwork/CatalogueSidebarArtwork.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"

#include <memory>
#include <string>

namespace movarn::test {

// A started main window showing the library in the gallery, its browser
// canvas width x height, thumbnails 160 wide, names shown and file paths
// hidden (rows 161 high).
class GalleryFixture : public MainWindowTest {
protected:
    static constexpr int kHeight = 400;

    GalleryFixture()
    {
        fw::program_context().install<model::SidebarArtwork>(std::make_shared<artwork::CatalogueSidebarArtwork>());
        ui::carbon_menu_bar().initialize();
        made().BeginProgram();
        install_unowned<model::SidebarServices>(sidebar);
        LibraryRows::add_row(3);   // the Trash
        auto& model = Variables::state();
        model.ViewType = 2;
        model.ShowNames = true;
        model.ShowRating = true;
        model.ShowFilePaths = false;
        model.ShowFormats = false;
        Variables::start_assets().DragInsertNum = -1;
        window->control_as<fw::Control>("BackRect").SetBounds(199, 39, 617, kHeight + 2);
        window->UpdateMainCanvas_move();
        canvas_width = window->control_as<fw::Control>("MainCanvas").Width();
        window->state.browser.ThumbnailSize = 160;
    }

    // A video whose thumbnail is a picture of that size and colour (none
    // for a size of 0), shown at the next position.
    model::MovieObject& add_shown(const std::string& name, int width, int height,
        fw::Color colour = fw::RGB(40, 120, 200))
    {
        model::MovieObject& movie = LibraryRows::add_video(name);
        if (width > 0) {
            fw::Picture picture = fw::NewPicture(width, height);
            picture.Graphics().SetForeColor(colour);
            picture.Graphics().FillRect(0, 0, width, height);
            movie.pic = std::make_shared<fw::Picture>(picture);
        }
        window->state.search.SearchNames.push_back(static_cast<std::int32_t>(LibraryRows::library().itemMovs.size()) - 1);
        return movie;
    }

    // The browser as the window paints it, scrolled that far.
    fw::Picture paint(int scroll = 0)
    {
        auto& vertical = window->control_as<ui::NewScrollBar>("ScrollBar1");
        vertical.set_maximum(100000);
        vertical.set_value(scroll);
        fw::Picture picture(canvas_width, kHeight);
        window->UpdateMainCanvas2(picture.Graphics(), false);
        return picture;
    }

    void focus_browser(bool active)
    {
        window->SetWindowActivated(active);
        window->state.activity.FocusOn = 1;
    }

    // The browser canvas's width.
    int canvas_width { 0 };
    FakeLaunchServices launch;
    fw::ScopedOverride<fw::LaunchServices> use_launch { fw::launch_services_in_use, launch };
    LibraryRows rows;
    ShownRow sidebar;
};

}
