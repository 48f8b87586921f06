#pragma once

#include "framework/base/ProgramContext.h"
#include "framework/base/Replaceable.h"
#include "framework/gui/Window.h"
#include "framework/time/Clock.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "ui/main/sidebar/MainSidebar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace movarn::test {

// A window holding a sidebar list, opened, 180 pixels wide, in a fresh
// program context with a manual clock.
class SidebarWindow final : public fw::Window {
public:
    SidebarWindow()
    {
        SetBounds(100, 100, 400, 400);
        list = add<ui::MainSidebar>("ListBox1");
        list->SetBounds(0, 0, 180, 400);
        list->SetAcceptFocus(true);
    }

    ui::MainSidebar* list { nullptr };
};

// Rows of a small library, in MovieData order:
//   0 All Videos (expanded)   5 Remote (shared by another computer)
//   1   Updates               6 Playlist
//   2   Authors (expanded)    7 Folder (expanded)
//   3     Jane                8   Child
//   4   Other (last fixed)    9 Trash
// shown as 0 1 2 3 4 9 5 6 7 8, rows 20 pixels high.
class SidebarTest : public ::testing::Test {
protected:
    SidebarTest()
    {
        add_row("All Videos", 0, 3)->expanded = true;
        add_row("Updates", 1);
        add_row("Authors", 1, 3)->expanded = true;
        add_row("Jane", 3);
        Variables::state().UnsupportedFolder = add_row("Other", 1);
        add_row("Remote");
        add_row("Playlist");
        add_row("Folder", 0, 3)->expanded = true;
        add_row("Child", 8);
        add_row("Trash")->IsTrash = true;
        window = fw::make_window<SidebarWindow>();
        list().num_shared_playlists = 1;
        list().setDefaultRowHeight(20);
        // As the main window's opening leaves it: no triangle half-turned.
        list().transitioning = -1;
    }

    ~SidebarTest() override
    {
        if (window && !window->is_closed())
            window->Close();
    }

    static std::shared_ptr<model::MovieDatabase> add_row(const std::string& name, std::int32_t parent = 0,
        std::int32_t type = 1)
    {
        auto row = std::make_shared<model::MovieDatabase>(false);
        row->name = name;
        row->parent = parent;
        row->type = type;
        Variables::state().MovieData.push_back(row);
        return row;
    }

    [[nodiscard]] static model::MovieDatabase& row(std::int32_t position)
    {
        return *Variables::state().MovieData.at(static_cast<std::size_t>(position));
    }

    [[nodiscard]] ui::MainSidebar& list() const { return *window->list; }

    fw::ScopedProgramContext context;
    fw::ManualClock clock;
    fw::ScopedOverride<const fw::Clock> use_clock { fw::clock_in_use, clock };
    std::shared_ptr<SidebarWindow> window;
};

}
