// Files and folders dropped on the main window from other programs.
#include "framework/gui/DragItem.h"
#include "import/results/ImportRun.h"
#include "import/results/ResultsState.h"
#include "model/FileLocation.h"
#include "support/TestEnvironment.h"
#include "support/gui/GuiDriver.h"
#include "AddingFixture.h"
#include "util/HelperState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace movarn::test {
namespace {

using Queued = std::vector<std::pair<std::string, std::int32_t>>;

class DropTest : public AddingTest {
protected:
    // A folder or a file below the home folder, made.
    fw::FolderItem folder(const std::string& path) const
    {
        const fw::FolderItem item = home_item(path);
        std::filesystem::create_directories(item.NativePath());
        return item;
    }
    fw::FolderItem file(const std::string& path) const
    {
        const fw::FolderItem item = home_item(path);
        std::filesystem::create_directories(std::filesystem::path(item.NativePath()).parent_path());
        write_file(item.NativePath(), "video bytes");
        return item;
    }
    fw::FolderItem link(const std::string& path, const fw::FolderItem& target) const
    {
        const fw::FolderItem item = home_item(path);
        std::filesystem::create_symlink(target.NativePath(), item.NativePath());
        return item;
    }

    [[nodiscard]] static std::optional<std::string> last_import_folder()
    {
        const auto& folder = import::results_state().last_import_folder;
        if (!folder)
            return std::nullopt;
        return folder->name();
    }
};

TEST_F(DropTest, OneDroppedFolderBecomesTheSelectedPlaylistOfItsRun)
{
    const fw::FolderItem holiday = folder("Holiday");
    const fw::FolderItem clip = file("Holiday/Beach.mp4");
    write_file(clip.NativePath(), std::string(80'000, 'b'));

    EXPECT_TRUE(main->DropItems(fw::DragItem { { holiday } }));
    EXPECT_EQ(engine->queued, (Queued { { holiday.NativePath(), 0 } }));
    EXPECT_EQ(engine->runs, 1);
    EXPECT_EQ(last_import_folder(), "Holiday");

    // The coordinator's run ends with the folder's video found.
    fw::program_context().install<import::ResultsMainWindow>(results_window);
    coordinator->source = 0;
    import::results_state().import_source = 0;
    write_results(1, { record_of_file(clip) });
    import::process_update_files(true);
    EXPECT_EQ(results_window->playlists_added, (std::vector<std::string> { "Holiday selected" }));
    EXPECT_FALSE(last_import_folder());
}

TEST_F(DropTest, DroppedItemsKeepTheirOrderAndLinksLeadToTheirTargets)
{
    const fw::FolderItem a = file("In/a.mov");
    const fw::FolderItem b = file("In/b.mp4");
    const fw::FolderItem c = file("In/c.mkv");
    const fw::FolderItem films = folder("Films");
    const fw::FolderItem series = folder("Series");
    const fw::FolderItem link_to_films = link("Films link", films);
    const fw::FolderItem dangling = link("Gone link", home_item("Gone.mov"));

    struct Case {
        const char* what;
        std::vector<fw::FolderItem> dropped;
        Queued queued;
        std::optional<std::string> playlist;
    };
    const Case cases[] = {
        { "three files", { c, a, b }, { { c.NativePath(), 0 }, { a.NativePath(), 0 }, { b.NativePath(), 0 } }, {} },
        { "one file", { a }, { { a.NativePath(), 0 } }, {} },
        { "two folders", { films, series }, { { films.NativePath(), 0 }, { series.NativePath(), 0 } }, {} },
        { "a folder and a file", { films, a }, { { films.NativePath(), 0 }, { a.NativePath(), 0 } }, {} },
        { "a link to a folder", { link_to_films }, { { films.NativePath(), 0 } }, "Films" },
        { "a link to a missing file", { dangling, b }, { { b.NativePath(), 0 } }, {} },
    };
    for (const Case& drop : cases) {
        SCOPED_TRACE(drop.what);
        engine->queued.clear();
        engine->runs = 0;
        import::results_state().last_import_folder = model::FileLocation(series);
        EXPECT_TRUE(main->DropItems(fw::DragItem { drop.dropped }));
        EXPECT_EQ(engine->queued, drop.queued);
        EXPECT_EQ(engine->runs, 1);
        EXPECT_EQ(last_import_folder(), drop.playlist);
    }
}

TEST_F(DropTest, ADropThatCannotBeImportedNowChangesNothing)
{
    const fw::FolderItem films = folder("Films");
    const auto unchanged = [&] {
        EXPECT_TRUE(engine->queued.empty());
        EXPECT_EQ(engine->runs, 0);
        EXPECT_EQ(last_import_folder(), "Kept");
        EXPECT_TRUE(messages->shown.empty());
    };
    import::results_state().last_import_folder = model::FileLocation(folder("Kept"));

    // Plain text or a picture from another program brings no file.
    EXPECT_FALSE(main->DropItems(fw::DragItem {}));
    unchanged();

    engine->busy = true;
    EXPECT_FALSE(main->DropItems(fw::DragItem { { films } }));
    unchanged();
    engine->busy = false;

    Variables::helpers().SmartWinOpen = true;
    EXPECT_FALSE(main->DropItems(fw::DragItem { { films } }));
    unchanged();
    Variables::helpers().SmartWinOpen = false;

    // The overlay panel is up.
    main->state.overlay.OverlayOpacity = 255;
    EXPECT_FALSE(main->DropItems(fw::DragItem { { films } }));
    unchanged();
}

TEST_F(DropTest, FilesDroppedOnTheWindowReachTheImport)
{
    const fw::FolderItem a = file("In/a b.mov");
    const fw::FolderItem films = folder("Films");
    // As the window's opening leaves the drop area: around the whole window.
    auto& drop_area = main->control_as<fw::Control>("AcceptDropCanvas");
    drop_area.SetBounds(-10, -10, main->Width() + 20, main->Height() + 20);
    main->take_file_drops();
    main->Show();
    GuiDriver driver;
    const std::string uri_list = "file://" + films.NativePath() + "\r\nfile://"
        + std::filesystem::path(a.NativePath()).parent_path().string() + "/a%20b.mov\r\n";
    EXPECT_TRUE(driver.drop(*main, 200, 200, { { "text/uri-list", uri_list } }));
    EXPECT_EQ(engine->queued, (Queued { { films.NativePath(), 0 }, { a.NativePath(), 0 } }));
    EXPECT_FALSE(driver.drop(*main, 200, 200, { { "text/plain", films.NativePath() } }));
    EXPECT_EQ(engine->runs, 1);
}

}
}
