#include "app/AppFixture.h"
#include "app/LaunchWindow.h"
#include "framework/files/FolderItem.h"
#include "framework/runtime/Timer.h"
#include "import/results/ResultsCoordinator.h"
#include "import/results/ImportWindowServices.h"
#include "model/ModelState.h"
#include "store/ImportServices.h"
#include "support/InstallUnowned.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace movarn;
using movarn::test::AppFixture;

namespace {

// The import sheet, recording the counts lines it is given.
class SheetShown final : public import::ImportWindowServices {
public:
    void update_progress(const std::string& counts_line, const std::string&) override { lines.push_back(counts_line); }

    std::vector<std::string> lines;
};

}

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
    SheetShown sheet;
    movarn::test::install_unowned<import::ImportWindowServices>(sheet);

    manager.ImportStarting(4);
    EXPECT_TRUE(Variables::state().file_errors.empty()) << "a new batch starts with no file problems";
    manager.UpdateProgress(7, 2, 30, 1, 3, 100, 900);
    EXPECT_EQ(sheet.lines, (std::vector<std::string> { "7 of 30 added, 0 errors" }));
}
