#include "app/AppFixture.h"
#include "app/LaunchWindow.h"
#include "framework/base/ProgramContext.h"
#include "import/filter/ImportFilter.h"
#include "library/FileFilter.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "platform/OpenPanelDialogs.h"
#include "store/OpenPanelServices.h"
#include "ui/main/adding/ImportEngine.h"

#include <gtest/gtest.h>

#include <memory>

using namespace movarn;
using movarn::test::AppFixture;

TEST_F(AppFixture, AddingFilesReachesTheStartUpWindowsCoordinator)
{
    import::ImportManager& manager = app::launch_window().ImportManager1;
    ui::ImportEngine& imports = ui::import_engine();
    EXPECT_FALSE(imports.running());
    manager.SetMode(fw::TimerMode::Multiple);
    EXPECT_TRUE(imports.running());
    manager.SetMode(fw::TimerMode::Off);

    imports.prepare_file_filter();
    EXPECT_EQ(imports.prepared_filter(), nullptr) << "no library, no filter";

    auto library = std::make_shared<library::LibraryClass>();
    library->name = "Films";
    library->file_filter = std::make_shared<library::FileFilter>();
    Variables::state().LibraryData.push_back(library);
    Variables::state().LibraryIndex = 0;
    Variables::state().LibraryCurrent = library;
    imports.prepare_file_filter();
    ASSERT_EQ(imports.prepared_filter(), &manager.filter);
    EXPECT_NE(manager.filter.files_list, nullptr) << "the library's known files, to grey them";
    imports.close_file_filter();
    EXPECT_EQ(imports.prepared_filter(), nullptr);
    EXPECT_EQ(manager.filter.files_list, nullptr);
}

TEST_F(AppFixture, TheStoresPanelsAreOpenPanels)
{
    store::OpenPanelServices& panels = store::open_panel();
    EXPECT_NE(dynamic_cast<platform::OpenPanelDialogs*>(&panels), nullptr);
}
