// The import progress sheet as the user sees it in the middle of an
// import: the card of the file read last with its cover, folder and size,
// the counts, and "Stop" beside a "Skip Video" reddening over a stall.
#include "AddingFixture.h"
#include "BrowserLibrary.h"

#include "framework/gui/Picture.h"
#include "import/coordinator/ImportClock.h"
#include "model/ModelState.h"
#include "store/library_store/LibraryFolders.h"
#include "support/EventLoop.h"
#include "support/TestEnvironment.h"
#include "support/gui/GuiDriver.h"
#include "ui/main/MainWindow.h"
#include "ui/main/adding/ImportWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace movarn::test {
namespace {

class ImportSheetScreenshotTest : public BrowserLibraryTest {
protected:
    ImportSheetScreenshotTest()
    {
        const fw::FolderItem media = make_media_folder("Videos/Family");
        Variables::state().LibraryCurrent->location.setFolderItem(media.TrueChild("All Videos"));
        Variables::state().LibraryCurrent->trash_location.setFolderItem(media.TrueChild("Trash"));
        fw::program_context().install<ui::ImportEngine>(engine);
    }

    ~ImportSheetScreenshotTest() override
    {
        if (auto sheet = ui::ImportWindow::open_instance())
            sheet->Close();
    }

    std::shared_ptr<FakeImportEngine> engine { std::make_shared<FakeImportEngine>() };
};

TEST_F(ImportSheetScreenshotTest, SavesTheSheetInTheMiddleOfAnImport)
{
    add_videos(12);
    open_window();

    // The file the helper has just left: in the media folder, with its thumbnail.
    const std::string name = "Harbour at Dusk.mp4";
    write_file(Variables::MainFilesFolder(true)->NativePath() + "/" + name, std::string(5 * 1024 * 1024, 'h'));
    const fw::FolderItem thumbnails = *Variables::MovieLibraryFolder();
    std::filesystem::create_directories(thumbnails.NativePath());
    ASSERT_TRUE(banded_picture(320, 180, 7)->Save(*thumbnails.TrueChild(name), fw::PictureFormat::JPEG).ok());

    import::ImportSnapshot& batch = engine->batch;
    batch.import_source = 0;
    batch.import_starting = false;
    batch.import_num_imported = 37;
    batch.import_num_errors = 1;
    batch.import_num_files = 200;
    main->show_sheet("ImportWindow");
    const auto sheet = ui::ImportWindow::open_instance();
    ASSERT_TRUE(sheet);
    batch.import_file_name = name;
    sheet->update_file_name();
    batch.import_file_name = "Lighthouse.mkv";
    sheet->update_file_name();
    // The helper has been stuck on the next file for seven seconds.
    batch.import_updater_frozen = true;
    batch.import_updater_frozen_start_time = import::clock_seconds();
    let_time_pass(clock, 7000);
    sheet->update_progress("37 of 200 added, 1 error", "Added 38 of 200 videos", 0, 0);
    GuiDriver::run_pending();

    EXPECT_EQ(main->state.overlay.OverlayOpacity, 255);
    EXPECT_EQ(main->state.overlay.OverlayMovie->name, name);
    EXPECT_FALSE(save_screenshot(content(), "import_sheet").empty());
}

}
}
