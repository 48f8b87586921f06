#include "core/Core_Carbon.h"
#include "framework/base/ProgramContext.h"
#include "framework/files/FileReference.h"
#include "framework/gui/FileDialog.h"
#include "import/filter/FolderWalkFilter.h"
#include "import/filter/ImportFilter.h"
#include "import/filter/ImportSource.h"
#include "library/FileFilter.h"
#include "library/FilterRules.h"
#include "library/LibraryClass.h"
#include "model/FileLocation.h"
#include "model/ModelState.h"
#include "platform/OpenPanel.h"
#include "store/library_store/LibraryFolders.h"
#include "support/EventLoop.h"
#include "support/TestEnvironment.h"
#include "support/gui/FileDialogDriver.h"
#include "support/gui/GuiDriver.h"
#include "ui/dialogs/MainWindowServices.h"
#include "ui/main/MainWindow.h"
#include "ui/main/BrowserLibrary.h"
#include "ui/main/adding/ImportEngine.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace movarn::test {

namespace {

// The import coordinator as adding videos sees it: the library's filter is
// really prepared; the requests are recorded.
class FakeImportEngine final : public ui::ImportEngine {
public:
    [[nodiscard]] bool running() const override { return is_running; }
    void prepare_file_filter() override
    {
        ++prepared;
        filter.prepare_file_filter(walk);
        is_prepared = true;
        if (after_preparing)
            after_preparing(filter);
    }
    void close_file_filter() override
    {
        ++closed;
        filter.close_file_filter(walk);
        is_prepared = false;
    }
    [[nodiscard]] import::ImportFilter* prepared_filter() override { return is_prepared ? &filter : nullptr; }
    void import_items(const std::vector<fw::FolderItem>& items, std::int32_t source) override
    {
        requests.emplace_back(items, source);
    }
    void run() override { ++runs; }

    bool is_running { false };
    int prepared { 0 };
    int closed { 0 };
    int runs { 0 };
    std::vector<std::pair<std::vector<fw::FolderItem>, std::int32_t>> requests;
    std::function<void(import::ImportFilter&)> after_preparing;
    import::ImportFilter filter;
    import::FolderWalkFilter walk;
    bool is_prepared { false };
};

std::vector<std::string> names_of(const std::vector<fw::FolderItem>& items)
{
    std::vector<std::string> names;
    for (const auto& item : items)
        names.push_back(item.Name());
    return names;
}

bool enabled_in(const std::vector<fw::FileDialogEntry>& entries, const std::string& name)
{
    for (const auto& entry : entries) {
        if (entry.name == name)
            return entry.enabled;
    }
    ADD_FAILURE() << name << " is not listed";
    return false;
}

}

class AddFilesTest : public BrowserLibraryTest {
protected:
    AddFilesTest()
    {
        fw::program_context().install<ui::ImportEngine>(imports);
        const fw::FolderItem media = make_media_folder("Browser Library");
        auto& library = *Variables::state().LibraryCurrent;
        library.location = model::FileLocation(*media.Child("All Videos"));
        library.trash_location = model::FileLocation(*media.Child("Trash"));
        movies = *Variables::MoviesFolder();
        movies.CreateAsFolder();
    }

    // A file of that many bytes in the Movies folder (or below it); the
    // seed makes its content, and so its fingerprint, its own.
    fw::FolderItem video(const std::string& path, std::size_t bytes, char seed = 'v') const
    {
        std::string content(bytes, seed);
        content.replace(0, path.size(), path);
        write_file(movies.NativePath() + "/" + path, content);
        return fw::FolderItem(movies.NativePath() + "/" + path);
    }
    fw::FolderItem folder(const std::string& path) const
    {
        fw::FolderItem made(movies.NativePath() + "/" + path);
        made.CreateAsFolder();
        return made;
    }
    [[nodiscard]] platform::OpenPanel& panel() const { return main->member_as<platform::OpenPanel>("OpenPanel1"); }

    std::shared_ptr<FakeImportEngine> imports { std::make_shared<FakeImportEngine>() };
    fw::FolderItem movies { "/" };
};

TEST_F(AddFilesTest, WhileAnImportRunsTheCommandOnlyBeeps)
{
    open_window();
    imports->is_running = true;
    main->ImportNewMovie();
    EXPECT_EQ(application->beeps, 1);
    EXPECT_EQ(imports->prepared, 0) << "no panel";
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(AddFilesTest, RulesThatRejectEveryFileShowTheirMessageAndNoPanel)
{
    open_window();
    auto& library = *Variables::state().LibraryCurrent;
    library.update = library::watch_mode::rule;
    library.file_filter = std::make_shared<library::FileFilter>();
    library.file_filter->reject_all = true;
    main->ImportNewMovie();
    EXPECT_EQ(messages->shown, std::vector<std::string> { "reject all|" });
    EXPECT_EQ(imports->prepared, 0);
    EXPECT_EQ(application->beeps, 0);
}

TEST_F(AddFilesTest, CancelStartsNothingAndStillClosesTheFilter)
{
    open_window();
    video("clip.mov", 30'000);
    bool shown = false;
    on_next_file_dialog([&](fw::FileDialog& dialog) {
        shown = true;
        EXPECT_TRUE(dialog.Select({ movies.Child("clip.mov").value() }));
        dialog.Cancel();
    });
    main->ImportNewMovie();
    EXPECT_TRUE(shown);
    EXPECT_EQ(imports->prepared, 1);
    EXPECT_EQ(imports->closed, 1);
    EXPECT_TRUE(imports->requests.empty());
    EXPECT_EQ(imports->runs, 0);
    EXPECT_EQ(panel().cached_answers(), 0u) << "the panel was closed";
}

TEST_F(AddFilesTest, TwoFilesAndAFolderChosenInTheMoviesFolderAreImportedAsAddFiles)
{
    add_videos(3);
    open_window();
    const fw::FolderItem first = video("b.mp4", 30'000, 'b');
    const fw::FolderItem holiday = folder("Holiday");
    const fw::FolderItem second = video("a.mov", 30'000, 'a');
    std::string opened_in;
    on_next_file_dialog([&](fw::FileDialog& dialog) {
        opened_in = dialog.CurrentFolder()->NativePath();
        EXPECT_TRUE(dialog.Select({ first, holiday, second }));
        dialog.Accept();
    });
    main->ImportNewMovie();
    EXPECT_EQ(opened_in, movies.NativePath());
    ASSERT_EQ(imports->requests.size(), 1u);
    EXPECT_EQ(names_of(imports->requests[0].first), (std::vector<std::string> { "b.mp4", "Holiday", "a.mov" }));
    EXPECT_EQ(imports->requests[0].second, import::import_source::add_files);
    EXPECT_EQ(imports->runs, 1);
    EXPECT_EQ(imports->closed, 1) << "released before the import starts";
    EXPECT_EQ(panel().actionButtonLabel, " Add to Library ");
    EXPECT_EQ(panel().windowTitle, "Add Files to Library");
    EXPECT_EQ(panel().promptText, "Note: videos in your library are disabled here for your convenience.");
}

TEST_F(AddFilesTest, AnEmptyLibraryAsksForVideos)
{
    open_window();
    on_next_file_dialog([](fw::FileDialog& dialog) { dialog.Cancel(); });
    main->ImportNewMovie();
    EXPECT_EQ(panel().promptText, "Please select one or more videos that you would like to add to your library.");
}

TEST_F(AddFilesTest, ThePanelGreysWhatTheImportWouldNotAdd)
{
    add_videos(2);
    open_window();
    folder("Kept");
    const fw::FolderItem original = video("Kept/original.mov", 40'000, 'k');
    std::filesystem::copy_file(original.NativePath(), movies.NativePath() + "/renamed copy.mp4");
    video("small.mov", 24'575);
    video("exact.mov", 24'576);
    video("notes.txt", 30'000);
    video("clip.flac", 30'000);
    folder("Projects");
    // Another library whose folder is in the Movies folder.
    auto other = add_library("Other");
    const fw::FolderItem other_media = folder("Other Library");
    folder("Other Library/All Videos");
    folder("Other Library/Trash");
    other->location = model::FileLocation(*other_media.Child("All Videos"));
    other->trash_location = model::FileLocation(*other_media.Child("Trash"));
    video("Other Library/All Videos/theirs.mov", 30'000, 't');
    folder("Other Library/All Videos/Deeper");
    video("Other Library/All Videos/Deeper/deep.mov", 30'000, 'd');
    // The library knows the original's fingerprint.
    imports->after_preparing = [&](import::ImportFilter& filter) {
        filter.files_list->add_hash(Core_Carbon::FSRef_file_hash(fw::FileReference::of(original), 40'000));
    };

    std::vector<fw::FileDialogEntry> top;
    std::vector<fw::FileDialogEntry> other_videos;
    std::vector<fw::FileDialogEntry> deeper;
    std::vector<fw::FileDialogEntry> again;
    std::size_t cached_after_first_look = 0;
    on_next_file_dialog([&](fw::FileDialog& dialog) {
        top = dialog.Entries();
        cached_after_first_look = panel().cached_answers();
        // The same file asked about again is not fingerprinted again: a
        // library that now knows it does not change its answer.
        imports->filter.files_list->add_hash(
            Core_Carbon::FSRef_file_hash(fw::FileReference::of(*movies.Child("exact.mov")), 24'576));
        again = dialog.Entries();
        dialog.GoTo(*movies.Child("Other Library")->Child("All Videos"));
        ASSERT_TRUE(run_loop_until([&] { return dialog.Listed(); }));
        other_videos = dialog.Entries();
        dialog.GoTo(*movies.Child("Other Library")->Child("All Videos")->Child("Deeper"));
        ASSERT_TRUE(run_loop_until([&] { return dialog.Listed(); }));
        deeper = dialog.Entries();
        dialog.Cancel();
    });
    main->ImportNewMovie();

    struct Case {
        const char* name;
        bool enabled;
    };
    const std::vector<Case> cases {
        { "Projects", true },
        { "Kept", true },
        { "Other Library", true },   // folders are always enabled
        { "small.mov", false },   // one byte short of a video
        { "exact.mov", true },
        { "notes.txt", false },   // not a video's extension
        { "clip.flac", false },   // not a format of the library
        { "renamed copy.mp4", false },   // the library's video under another name
    };
    for (const Case& c : cases)
        EXPECT_EQ(enabled_in(top, c.name), c.enabled) << c.name;
    EXPECT_TRUE(enabled_in(again, "exact.mov")) << "answered from the cache";
    EXPECT_EQ(cached_after_first_look, 4u) << "the panel's own refusals and the fingerprinted files are remembered";
    EXPECT_FALSE(enabled_in(other_videos, "theirs.mov")) << "in another library's media folder";
    EXPECT_TRUE(enabled_in(deeper, "deep.mov")) << "deeper files are left to the filter";
}

TEST_F(AddFilesTest, TheLibrarysRulesGreyNoFileThatTheImportWouldTake)
{
    open_window();
    auto& library = *Variables::state().LibraryCurrent;
    library.update = library::watch_mode::rule;
    library.file_filter = std::make_shared<library::FileFilter>();
    library.file_filter->enable_rules = true;
    library.file_filter->smartAny = 2;
    model::SmartDataClass rule;
    rule.act = library::rule_attribute::name;
    rule.crit = library::rule_comparison::does_not_contain;
    rule.dat = "Refused";
    library.file_filter->smartClass.push_back(rule);
    const fw::FolderItem refused = video("Refused Clip.mov", 30'000);
    bool update_would_refuse = false;
    std::vector<fw::FileDialogEntry> shown;
    on_next_file_dialog([&](fw::FileDialog& dialog) {
        shown = dialog.Entries();
        import::FileFilterFacts facts = import::FileFilterFacts::of_file(refused);
        update_would_refuse = !imports->filter.FileGoodForFileFilter(facts, import::import_source::library_update);
        dialog.Cancel();
    });
    main->ImportNewMovie();
    ASSERT_TRUE(update_would_refuse) << "the rules refuse it in a library update";
    EXPECT_TRUE(enabled_in(shown, "Refused Clip.mov")) << "Add Files imports it whatever the rules say";
}

TEST_F(AddFilesTest, TheFileMenuAndTheMessageWindowReachTheCommand)
{
    open_window();
    on_next_file_dialog([](fw::FileDialog& dialog) { dialog.Cancel(); });
    main->MenuBar1_Action(ui::carbon_menu_bar().FileAddMovie);
    EXPECT_EQ(imports->prepared, 1);
    on_next_file_dialog([](fw::FileDialog& dialog) { dialog.Cancel(); });
    dialogs::main_window().ImportNewMovie();
    EXPECT_EQ(imports->prepared, 2);
}

TEST_F(AddFilesTest, TheAddMenuOffersANewPlaylistFromASelectionInTheBrowser)
{
    add_videos(4);
    open_window();
    const std::vector<std::string> without { "Add Files to Library...", "Add Online Video...", "-", "New Playlist",
        "New Smart Playlist...", "New Playlist Folder" };
    const std::vector<std::string> with { "Add Files to Library...", "Add Online Video...", "-", "New Playlist",
        "New Playlist from Selection", "New Smart Playlist...", "New Playlist Folder" };
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const std::vector<std::string>& expected;
    };
    const std::vector<Case> cases {
        { "no video selected", [&] { main->state.activity.FocusOn = 1; }, without },
        { "videos selected in the browser", [&] { select_positions({ 2, 3 }); main->state.activity.FocusOn = 1; }, with },
        { "the sidebar focused", [&] { select_positions({ 2 }); main->state.activity.FocusOn = 0; }, without },
        { "the Trash selected", [&] {
             select_positions({ 2 });
             main->state.activity.FocusOn = 1;
             list().setListIndex(static_cast<std::int32_t>(Variables::state().MovieData.size()) - 1);
         }, without },
    };
    for (const Case& c : cases) {
        show_library_row();
        c.arrange();
        std::vector<std::string> shown;
        int menu_left = 0;
        GuiDriver driver;
        driver.on_next_popup([&](OpenMenu& menu) {
            shown = menu.shown_texts();
            menu_left = menu.left();
        });
        main->AddCanvas_Scrub();
        EXPECT_EQ(shown, c.expected) << c.name;
        const auto& button = main->control_as<fw::Control>("AddCanvas");
        EXPECT_EQ(menu_left, main->Left() + button.Left()) << c.name << ": under the button";
    }
}

TEST_F(AddFilesTest, ChoosingAddFilesInTheAddMenuRunsTheCommand)
{
    open_window();
    main->AddCanvas_Open();
    on_next_file_dialog([](fw::FileDialog& dialog) { dialog.Cancel(); });
    GuiDriver driver;
    driver.on_next_popup([](OpenMenu& menu) { menu.choose(1); });
    main->AddCanvas_Scrub();
    EXPECT_EQ(imports->prepared, 1);
}

}

namespace movarn::test {

TEST_F(AddFilesTest, PictureOfThePanelWithFilesAndFoldersSelected)
{
    add_videos(3);
    open_window();
    folder("Holiday 2024");
    folder("Projects");
    const fw::FolderItem beach = video("Beach Walk.mov", 60'000, 'b');
    const fw::FolderItem birthday = video("Birthday Party.mp4", 60'000, 'p');
    video("Concert.mkv", 60'000, 'c');
    video("tiny preview.mov", 2'000, 't');
    video("notes.txt", 30'000, 'n');
    video("cover.jpg", 30'000, 'j');
    const fw::FolderItem known = video("Harbour.mov", 50'000, 'h');
    imports->after_preparing = [&](import::ImportFilter& filter) {
        filter.files_list->add_hash(Core_Carbon::FSRef_file_hash(fw::FileReference::of(known), 50'000));
    };
    std::vector<fw::FileDialogEntry> shown;
    on_next_file_dialog([&](fw::FileDialog& dialog) {
        EXPECT_TRUE(dialog.Select({ *movies.Child("Holiday 2024"), beach, birthday }));
        run_pending();
        shown = dialog.Entries();
        save_screenshot(dialog.Capture(), "open_panel");
        dialog.Cancel();
    });
    main->ImportNewMovie();
    for (const char* greyed : { "tiny preview.mov", "notes.txt", "cover.jpg", "Harbour.mov" })
        EXPECT_FALSE(enabled_in(shown, greyed)) << greyed;
    for (const char* enabled : { "Holiday 2024", "Projects", "Beach Walk.mov", "Birthday Party.mp4", "Concert.mkv" })
        EXPECT_TRUE(enabled_in(shown, enabled)) << enabled;
}

}
