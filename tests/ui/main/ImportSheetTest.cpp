// The import progress sheet: its title and buttons by the kind of import,
// the card of the file reported last, the status and counts lines, and
// "Skip Video" turning red while the helper reading a file is stalled.
#include "AddingFixture.h"

#include "framework/base/Replaceable.h"
#include "framework/files/Volume.h"
#include "framework/gui/StaticText.h"
#include "import/coordinator/ImportClock.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "model/MovieObject.h"
#include "support/EventLoop.h"
#include "support/TestEnvironment.h"
#include "ui/main/adding/ImportWindow.h"
#include "ui/toolkit/Colors.h"
#include "ui/toolkit/controls/iOSButton.h"
#include "ui/toolkit/text/StaticText_truncator.h"
#include "ui/toolkit/windows/WindowManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace movarn::test {
namespace {

namespace mode = library::watch_mode;
namespace type = library::library_type;

constexpr fw::Color red { 234, 63, 38 };

class ImportSheetTest : public AddingTest {
protected:
    // The sheet as the coordinator's ShowImportDialog opens it.
    ui::ImportWindow& open_sheet()
    {
        main->show_sheet("ImportWindow");
        sheet = ui::ImportWindow::open_instance();
        if (!sheet)
            throw std::logic_error("the sheet did not open");
        return *sheet;
    }

    // The coordinator reports the file being read now (empty: none).
    void report(const std::string& name)
    {
        engine->batch.import_file_name = name;
        if (!name.empty())
            engine->batch.import_starting = false;
        sheet->update_file_name();
    }

    [[nodiscard]] ui::iOSButton& button(const char* name) const { return main->control_as<ui::iOSButton>(name); }
    [[nodiscard]] const model::MovieObject& card() const { return *main->state.overlay.OverlayMovie; }

    std::shared_ptr<ui::ImportWindow> sheet;
};

struct SheetCase {
    std::int32_t source;
    std::size_t finding;
    std::int32_t library_type;
    const char* title;
    const char* skip;
    const char* status;
};

class ImportSheetTitles : public ImportSheetTest, public ::testing::WithParamInterface<SheetCase> { };

TEST_P(ImportSheetTitles, TitleButtonsAndStatusFollowTheKindOfImport)
{
    const SheetCase& kind = GetParam();
    engine->batch.import_source = kind.source;
    engine->batch.import_starting = true;
    library_record->type = kind.library_type;
    library_record->update = mode::evry;
    for (std::size_t i = 0; i < kind.finding; ++i)
        Variables::state().finding_movies.push_back(std::make_shared<model::MovieObject>());

    open_sheet();
    EXPECT_TRUE(WindowManager::state().ImportWindow_open);
    EXPECT_FALSE(sheet->Visible());
    EXPECT_EQ(main->AlternateTitle(), kind.title);
    EXPECT_EQ(button("CanceliOSButton").caption(), "Stop");
    EXPECT_EQ(button("OKiOSButton").caption(), kind.skip);
    EXPECT_EQ(main->state.overlay.InfoText3Text, kind.status);
    EXPECT_EQ(sheet->ImportText->text(), kind.status);
    // Right after opening the card is empty.
    EXPECT_EQ(card().name, "");

    // A second offer of the sheet changes nothing.
    main->show_sheet("ImportWindow", true);
    EXPECT_EQ(ui::ImportWindow::open_instance(), sheet);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ImportSheetTitles,
    ::testing::Values(SheetCase { 3, 0, type::keep_in_place, "Updating Library", "Skip Video", "Looking for videos..." },
        SheetCase { 5, 1, type::keep_in_place, "Finding File", "", "Looking for file..." },
        SheetCase { 5, 0, type::keep_in_place, "Finding Files", "", "Looking for files..." },
        SheetCase { 5, 2, type::keep_in_place, "Finding Files", "", "Looking for files..." },
        SheetCase { 4, 0, type::keep_in_place, "Copying to Video Library", "Skip Video", "Looking for videos..." },
        SheetCase { 4, 0, type::move_to_library, "Copying to Video Library", "Skip Video", "Looking for videos..." },
        SheetCase { 0, 0, type::move_to_library, "Moving to Video Library", "Skip Video", "Looking for videos..." },
        SheetCase { 1, 0, type::copy_to_library, "Copying to Video Library", "Skip Video", "Looking for videos..." },
        SheetCase { 2, 0, type::keep_in_place, "Adding to Video Library", "Skip Video", "Looking for videos..." }),
    // Names of their own, the same in every run, for ctest to find them by.
    [](const ::testing::TestParamInfo<SheetCase>& info) {
        return "source" + std::to_string(info.param.source) + "_finding" + std::to_string(info.param.finding)
            + "_type" + std::to_string(info.param.library_type);
    });

TEST_F(ImportSheetTest, TheCardShowsTheFileOfThePreviousReportWithItsFolderAndSize)
{
    // The library's media folder is Disk:Users:Shared:Movies: on a volume "Disk".
    const std::string disk = home_item("disk").NativePath();
    fw::FixedVolumeTable volumes { { { "Computer", "/" }, { "Disk", disk } } };
    const fw::ScopedOverride<const fw::VolumeTable> use_volumes { fw::volume_table_in_use, volumes };
    const fw::FolderItem movies(disk + "/Users/Shared/Movies");
    std::filesystem::create_directories(movies.NativePath());
    write_file(movies.NativePath() + "/Clip.mov", std::string(3 * 1024 * 1024, 'c'));
    Variables::state().MainFilesFolderItem = movies;

    open_sheet();
    report("Clip.mov");
    EXPECT_EQ(card().name, "");
    EXPECT_EQ(card().author_load_value, "");
    report("Next.mov");
    EXPECT_EQ(card().name, "Clip.mov");
    EXPECT_EQ(card().author_load_value, "Disk \xE2\x96\xB8 Users \xE2\x96\xB8 Shared \xE2\x96\xB8 Movies");
    EXPECT_EQ(card().album_load_value, "3.0 MB");
    // Next.mov is not in the folder: its card has the name alone.
    report("");
    EXPECT_EQ(card().name, "Next.mov");
    EXPECT_EQ(card().author_load_value, "");
    EXPECT_EQ(card().album_load_value, "");
}

TEST_F(ImportSheetTest, AFileOfAnotherLibraryShowsItsNameAlone)
{
    open_sheet();
    engine->batch.import_library_index = 3;
    engine->batch.import_library_mov_index = 2;
    report("Pasted.mov");
    report("");
    EXPECT_EQ(card().name, "Pasted.mov");
    EXPECT_EQ(card().author_load_value, "");
}

TEST_F(ImportSheetTest, SkipVideoTurnsRedOverTenSecondsOfStall)
{
    open_sheet();
    const fw::Color grey = button("CanceliOSButton").backColor();
    engine->batch.import_updater_frozen = true;
    engine->batch.import_updater_frozen_start_time = import::clock_seconds();
    struct Step {
        int seconds;
        double red_part;
        bool is_default;
    };
    int elapsed = 0;
    for (const Step step : { Step { 0, 0, false }, Step { 4, 0.4, false }, Step { 6, 0.6, true }, Step { 10, 1, true },
             Step { 15, 1, true } }) {
        SCOPED_TRACE(step.seconds);
        clock.advance_microseconds(std::int64_t { step.seconds - elapsed } * 1'000'000);
        elapsed = step.seconds;
        sheet->update_progress("1 added, 0 errors", "Added 1 video", 0, 0);
        EXPECT_EQ(button("OKiOSButton").backColor(), Colors::interpolated(grey, red, step.red_part));
        EXPECT_EQ(button("OKiOSButton").isDefault, step.is_default);
    }
    // Full red, as far as the colour model's steps reach.
    const fw::Color full = button("OKiOSButton").backColor();
    EXPECT_NEAR(full.red, red.red, 1);
    EXPECT_NEAR(full.green, red.green, 1);
    EXPECT_NEAR(full.blue, red.blue, 1);
    // The next file reported calms it.
    engine->batch.import_updater_frozen = false;
    report("Other.mov");
    EXPECT_EQ(button("OKiOSButton").backColor(), grey);
}

TEST_F(ImportSheetTest, TheCountsAndStatusLinesArriveUnchanged)
{
    open_sheet();
    sheet->update_progress("12 of 200 added, 1 error", "Added 13 of 200 videos", 7, 99);
    EXPECT_EQ(sheet->ProgressText->Text(), "12 of 200 added, 1 error");
    EXPECT_EQ(main->state.overlay.InfoText3Text, "Added 13 of 200 videos");
    EXPECT_EQ(sheet->ImportText_TextColor(), (fw::Color { 54, 54, 54 }));
}

TEST_F(ImportSheetTest, TheLookingForTextsWhileNoFileIsRead)
{
    struct Case {
        std::int32_t source;
        bool starting;
        std::size_t finding;
        std::uint32_t update;
        const char* text;
    };
    const Case cases[] = {
        { 5, true, 1, mode::evry, "Looking for file..." },
        { 5, true, 3, mode::evry, "Looking for files..." },
        { 5, false, 1, mode::evry, "Looking for more files..." },
        { 3, true, 0, mode::dupe, "Looking for duplicates..." },
        { 3, false, 0, mode::dupe, "Looking for duplicates..." },
        { 0, true, 0, mode::here, "Looking for videos..." },
        { 1, false, 0, mode::rule, "Looking for more videos..." },
    };
    open_sheet();
    for (const Case& batch : cases) {
        SCOPED_TRACE(batch.text);
        engine->batch.import_source = batch.source;
        engine->batch.import_starting = batch.starting;
        Variables::state().finding_movies.assign(batch.finding, std::make_shared<model::MovieObject>());
        library_record->update = batch.update;
        report("");
        EXPECT_EQ(sheet->ImportText->text(), batch.text);
        EXPECT_EQ(main->state.overlay.InfoText3Text, batch.text);
        EXPECT_EQ(sheet->ImportText_TextColor(), (fw::Color { 119, 119, 119 }));
    }
}

TEST_F(ImportSheetTest, StopAndSkipReachTheCoordinatorAndTheSheetStays)
{
    open_sheet();
    main->CanceliOSButton_Action();
    main->OKiOSButton_Action();
    EXPECT_EQ(buttons->pressed, (std::vector<std::string> { "cancel", "skip" }));
    EXPECT_TRUE(WindowManager::state().ImportWindow_open);
    EXPECT_EQ(ui::ImportWindow::open_instance(), sheet);
}

TEST_F(ImportSheetTest, ClosingHandsTheOverlayToItsCloseTimer)
{
    engine->batch.import_source = 5;
    open_sheet();
    sheet->Close();
    EXPECT_FALSE(WindowManager::state().ImportWindow_open);
    EXPECT_EQ(main->state.overlay.SheetCloseSource, 5);
    EXPECT_EQ(main->member_as<fw::Timer>("SheetCloseTimer").Mode(), fw::TimerMode::Multiple);
    EXPECT_FALSE(ui::ImportWindow::open_instance());
}

TEST_F(ImportSheetTest, TheOverlayFadesInWithTheSheetAndOutAfterIt)
{
    open_sheet();
    let_time_pass(clock, 600);
    EXPECT_EQ(main->state.overlay.OverlayOpacity, 255);
    sheet->Close();
    let_time_pass(clock, 1200);
    EXPECT_EQ(main->state.overlay.OverlayOpacity, 0);
    EXPECT_EQ(main->member_as<fw::Timer>("SheetCloseTimer").Mode(), fw::TimerMode::Off);
    EXPECT_TRUE(main->noDialogsOpen());
}

// Once the panel is gone nothing of the finished work stays behind: the
// next sheet, rename or search starts clean.
TEST_F(ImportSheetTest, TheClosingStepLeavesNoStateOfTheSheetBehind)
{
    engine->batch.import_source = 5;
    open_sheet();
    let_time_pass(clock, 600);
    WindowManager::state().RenameWindow_open = true;
    Variables::state().finding_movies.push_back(std::make_shared<model::MovieObject>());
    sheet->Close();
    EXPECT_EQ(main->state.overlay.SheetCloseSource, 5) << "kept until the step";
    let_time_pass(clock, 1200);
    EXPECT_EQ(main->state.overlay.SheetCloseSource, -1);
    EXPECT_FALSE(WindowManager::state().RenameWindow_open);
    EXPECT_TRUE(Variables::state().finding_movies.empty());
}

TEST_F(ImportSheetTest, ClosingWhileCrashingTouchesNothing)
{
    open_sheet();
    application->is_crashing = true;
    sheet->Close();
    EXPECT_TRUE(WindowManager::state().ImportWindow_open);
    EXPECT_EQ(main->member_as<fw::Timer>("SheetCloseTimer").Mode(), fw::TimerMode::Off);
}

}
}
