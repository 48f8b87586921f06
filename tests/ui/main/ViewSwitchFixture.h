#pragma once

#include "ui/main/MainWindowTest.h"

#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "support/InstallUnowned.h"
#include "ui/main/layout/MainLayoutServices.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/main/sidebar/SidebarLaterServices.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "util/ApplicationHost.h"

#include <memory>
#include <string>
#include <vector>

namespace movarn::test {

// What the view switch, the slider and the column resize ask of the other
// areas, recorded.
class BrowserAreasSeen final : public ui::MainLayoutServices {
public:
    int cleared_pictures { 0 };
    void ClearDrawPictures() override { ++cleared_pictures; }
};

class PlayerSeen final : public ui::SidebarLaterServices, public Variables::ApplicationHost {
public:
    std::vector<std::string> calls;
    void MenuPlay(bool from_start) override { calls.push_back(from_start ? "MenuPlay true" : "MenuPlay false"); }
    void CancelEditingTimer() override { calls.emplace_back("CancelEditingTimer"); }
    void GoToList() override { calls.emplace_back("GoToList"); }
};

// A library of three videos ("b", "c", "a", stored in that order), the
// fixed rows and the Trash, shown in the main window with its library row chosen, the window
// active and free to redraw.
class ViewSwitchFixture : public MainWindowTest {
protected:
    ViewSwitchFixture()
    {
        Variables::State& globals = Variables::state();
        auto library = std::make_shared<model::MovieDatabase>(true);
        library->name = "All Videos";
        library->type = 1;
        for (const char* name : { "b", "c", "a" }) {
            auto video = std::make_shared<model::MovieObject>();
            video->name = name;
            video->display_name = name;
            library->itemNums.push_back(static_cast<std::int32_t>(library->itemMovs.size()));
            library->itemMovs.push_back(video);
        }
        library->thumbnail_sort_type = 6;
        library->list_sort_type = 2;
        library->gallery_sort_type = 6;
        globals.MovieData.push_back(library);
        globals.ImportsFolder = add_row("Updates");
        globals.DuplicatesFolder = add_row("Duplicates");
        globals.MissingFolder = add_row("Missing");
        globals.UnsupportedFolder = add_row("Other");
        add_row("Shared Videos");
        auto trash = std::make_shared<model::MovieDatabase>(true);
        trash->name = "Trash";
        trash->IsTrash = true;
        globals.MovieData.push_back(trash);

        ui::carbon_menu_bar().initialize();
        made();
        install_unowned<ui::MainLayoutServices>(areas);
        install_unowned<ui::SidebarLaterServices>(player);
        install_unowned<Variables::ApplicationHost>(player);
        window->state.browser.CanUpdate = true;
        window->state.activity.WindowActivated = true;
        window->control_as<ui::MainSidebar>("ListBox1").setListIndex(0);
        areas.cleared_pictures = 0;
        player.calls.clear();
    }

    static std::shared_ptr<model::MovieDatabase> add_row(const std::string& name)
    {
        auto row = std::make_shared<model::MovieDatabase>(false);
        row->name = name;
        row->type = 1;
        Variables::state().MovieData.push_back(row);
        return row;
    }

    // The window goes first: its closing still asks the fakes.
    ~ViewSwitchFixture() override
    {
        if (window && !window->is_closed())
            window->Close();
    }

    BrowserAreasSeen areas;
    PlayerSeen player;
};

}
