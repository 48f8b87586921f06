// The real main window over a library into which a batch is imported: the
// batch's result files, its duplicates list and its unsupported list are
// laid down in the library's Data folder as a finished batch leaves them,
// then applied by the import run; the window is saved as the user sees it.
#include "core/HierarchyStream.h"
#include "core/TextWidthMeasure.h"
#include "drawing/PictureTextMeasure.h"
#include "framework/base/Replaceable.h"
#include "framework/gui/Graphics.h"
#include "framework/time/Clock.h"
#include "import/results/FileProblems.h"
#include "import/results/ImportRun.h"
#include "import/results/ResultsTest.h"
#include "model/FileLocation.h"
#include "model/SidebarArtwork.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "support/InstallUnowned.h"
#include "support/gui/GuiDriver.h"
#include "store/library_store/LibraryDatabase.h"
#include "ui/artwork/CatalogueSidebarArtwork.h"
#include "ui/main/MainWindow.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace movarn::test {
namespace {

class ImportFinishedScreenshotTest : public ResultsTest {
protected:
    // The library is loaded again with the real icons, for its rows are drawn.
    ImportFinishedScreenshotTest()
    {
        // Names are cut to what the drawn text measures, as in the program.
        install_unowned<core::TextWidthMeasure>(measure);
        fw::program_context().install<model::SidebarArtwork>(std::make_shared<artwork::CatalogueSidebarArtwork>());
        Variables::LoadDatabase();
    }

    ~ImportFinishedScreenshotTest() override
    {
        if (main && !main->is_closed())
            main->Close();
    }

    // The window at 1000 by 600 with the bars' fixed parts the start-up
    // gives them; no search is active, so its bar is hidden.
    void open_laid_out_window()
    {
        ui::carbon_menu_bar().initialize();
        main = fw::make_window<ui::MainWindow>();
        main->ControlNamed("UnifiedTopCanvas")->SetBounds(0, 0, 10, 33);
        main->ControlNamed("UnifiedTopOverlay")->SetBounds(0, 0, 10, 33);
        main->ControlNamed("UnifiedBottomCanvas")->SetBounds(0, 0, 10, 31);
        main->ControlNamed("UnifiedBottomOverlay")->SetBounds(0, 0, 10, 31);
        main->ControlNamed("UnifiedMiddleOverlay")->SetBounds(0, 34, 200, 100);
        main->ControlNamed("SearchBar")->SetVisible(false);
        main->SetWidth(1000);
        main->SetHeight(600);
        main->state.activity.WindowActivated = true;
        main->state.browser.CanUpdate = true;
        // No drag over the sidebar, as the start-up leaves it.
        Variables::start_assets().DragListIndex = -1;
        Variables::start_assets().DragInsertListIndex = -1;
    }

    [[nodiscard]] fw::Picture content() const
    {
        const fw::Picture whole = main->capture();
        const int content_top = whole.Height() - main->Height();
        fw::Picture picture(main->Width(), main->Height());
        picture.Graphics().DrawPicture(
            whole, 0, 0, main->Width(), main->Height(), 0, content_top, main->Width(), main->Height());
        return picture;
    }

    [[nodiscard]] ui::MainSidebar& list() const { return main->control_as<ui::MainSidebar>("ListBox1"); }

    fw::ManualClock clock;
    fw::ScopedOverride<const fw::Clock> use_clock { fw::clock_in_use, clock };
    drawing::PictureTextMeasure measure;
    std::shared_ptr<ui::MainWindow> main;
};

TEST_F(ImportFinishedScreenshotTest, SavesTheWindowAfterABatchWithADuplicateAndAnUnsupportedFile)
{
    open_laid_out_window();
    list().setListIndex(0);

    // Three videos found by the helper, the byte-identical copy of the
    // first in the duplicates list, and a file it could not open.
    std::filesystem::create_directories(home_item("Generated").NativePath());
    std::vector<import::ResultRecord> found;
    for (const auto& [name, size] : { std::pair { "Beach Walk.mp4", 90'000 }, { "City Lights.mov", 70'000 },
             { "Harbour.mkv", 50'000 } }) {
        const fw::FolderItem file = home_item(std::string("Generated/") + name);
        write_file(file.NativePath(), std::string(static_cast<std::size_t>(size), name[0]));
        found.emplace_back(record_of_file(file));
    }
    write_results(1, found);
    const fw::FolderItem copy = home_item("Generated/Beach Walk copy.mp4");
    write_file(copy.NativePath(), std::string(90'000, 'B'));
    {
        core::HierarchyStream duplicates(fw::FolderItem(data_file("Movarn Duplicates")), 0);
        duplicates.stream->WriteUInt64(std::get<import::FileRecord>(found.front()).hash);
        model::FileLocation(copy).save(duplicates);
        duplicates.close();
    }
    const fw::FolderItem broken = home_item("Generated/Broken.mp4");
    write_file(broken.NativePath(), "not a video");
    import::start_batch_problems();
    import::handle_file_error(fw::FileReference::of(broken), import::kNotAVideo, 0);
    import::close_unsupported_file();

    import::process_update_files(true);
    GuiDriver::run_pending();

    const Variables::State& state = Variables::state();
    const std::int32_t recent_row = state.ImportsFolder->index() + 1;
    EXPECT_EQ(list().listIndex(), recent_row);
    EXPECT_EQ(state.MovieData[static_cast<std::size_t>(recent_row)]->itemNums.size(), 4u);
    // Both rows show once they hold a video, as their settings ask.
    ASSERT_EQ(state.ShowDuplicatesFolder, 2);
    ASSERT_EQ(state.ShowUnsupportedFolder, 2);
    EXPECT_TRUE(state.DuplicatesFolder->visible);
    EXPECT_EQ(state.DuplicatesFolder->itemNums.size(), 1u);
    EXPECT_TRUE(state.UnsupportedFolder->visible);
    EXPECT_EQ(state.UnsupportedFolder->itemNums.size(), 1u);
    EXPECT_FALSE(state.MissingFolder->visible);
    EXPECT_EQ(main->state.info_pane.InfoText1Text.rfind("4 videos", 0), 0u) << main->state.info_pane.InfoText1Text;

    EXPECT_FALSE(save_screenshot(content(), "import_finished").empty());
}

}
}
