#include "app/AppFixture.h"
#include "app/LaunchWindow.h"
#include "framework/files/FolderItem.h"
#include "framework/runtime/Timer.h"
#include "import/results/ResultsCoordinator.h"
#include "import/results/ResultsState.h"
#include "model/ModelState.h"
#include "store/ImportServices.h"

#include <gtest/gtest.h>

using namespace movarn;
using movarn::test::AppFixture;

TEST_F(AppFixture, TheStartUpWindowsCoordinatorAnswersTheStoreAndTheResults)
{
    app::LaunchWindow& window = app::launch_window();
    import::ImportManager& manager = window.ImportManager1;
    EXPECT_FALSE(store::imports().running());
    manager.SetMode(fw::TimerMode::Multiple);
    EXPECT_TRUE(store::imports().running()) << "a library switch waits for the batch";
    manager.SetMode(fw::TimerMode::Off);

    manager.import_source = 5;
    manager.importing_as = 3;
    manager.undo_redo_mode = true;
    manager.importing_copy_is_owner = true;
    import::ResultsCoordinator& coordinator = import::coordinator();
    EXPECT_EQ(coordinator.import_source(), 5);
    EXPECT_EQ(coordinator.importing_as(), 3);
    EXPECT_TRUE(coordinator.undo_redo_mode());
    EXPECT_TRUE(coordinator.importing_copy_is_owner());
    EXPECT_FALSE(coordinator.importing_copy_to_same_library());
    coordinator.update_files_removed();
    EXPECT_EQ(manager.importing_as, 1);
}

TEST_F(AppFixture, TheCoordinatorsReportsReachTheResults)
{
    app::LaunchWindow& window = app::launch_window();
    import::ImportManager& manager = window.ImportManager1;
    Variables::state().file_errors.emplace_back(fw::FolderItem("/videos/old.mov"));
    Variables::state().file_error_names.emplace_back("old.mov");

    manager.ImportStarting(4);
    EXPECT_TRUE(Variables::state().file_errors.empty()) << "a new batch starts with no file problems";
    manager.UpdateProgress(7, 2, 30, 1, 3, 100, 900);
    const import::ResultsState& results = import::results_state();
    EXPECT_EQ(results.import_source, 4);
    EXPECT_EQ(results.import_num_imported, 7);
    EXPECT_EQ(results.import_num_errors, 2);
    EXPECT_EQ(results.import_num_files, 30);
    EXPECT_EQ(results.import_num_found, 1);
    EXPECT_EQ(results.import_library_type, 3);
    EXPECT_EQ(results.import_file_size_current, 100u);
    EXPECT_EQ(results.import_file_size_total, 900u);
}
