#include "ui/dialogs/ErrorWindow.h"

#include "core/ProgramFolder.h"
#include "framework/base/ProgramContext.h"
#include "framework/base/Replaceable.h"
#include "framework/base/Saturate.h"
#include "framework/gui/DesktopApplication.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/launch/LaunchServices.h"
#include "framework/time/Clock.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "store/LibraryListFile.h"
#include "store/Settings.h"
#include "support/EventLoop.h"
#include "support/FakeLaunchServices.h"
#include "support/InstallUnowned.h"
#include "support/TestEnvironment.h"
#include "support/gui/GuiDriver.h"
#include "ui/dialogs/DialogState.h"
#include "ui/dialogs/ErrorWindowMessages.h"
#include "ui/dialogs/MessageCatalogue.h"
#include "ui/dialogs/MessagePlacement.h"
#include "ui/dialogs/fakes/FakeDialogImports.h"
#include "ui/dialogs/fakes/FakeDialogMainWindow.h"
#include "ui/dialogs/fakes/FakeDialogPrefs.h"
#include "ui/dialogs/fakes/FakeQuittingHost.h"
#include "ui/toolkit/fakes/FakeCarbonDeclares.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "ui/toolkit/windows/OpenWindows.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "util/HelperState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using movarn::dialogs::ErrorWindow;
using movarn::test::GuiDriver;
using movarn::test::Journal;
using movarn::test::NamedKey;

namespace {

const std::string design_body = "An unexpected error occurred. Movarn may not support playing this video format, or it "
                                "may have lost track of the original file.\n\nPlease import the video again and try again.";

class ListHost final : public movarn::store::LibraryListHost {
public:
    [[nodiscard]] bool crashing() const override { return false; }
    void UpdateFileFilters(bool) override { }
};

class ErrorWindowTest : public ::testing::Test {
protected:
    ErrorWindowTest()
    {
        // The worked example's screen: a menu bar of 22 pixels above.
        desktop.screen_list = { { 0, 0, 1440, 900, 0, 22, 1440, 878 } };
        using namespace movarn;
        test::install_unowned<ui::CarbonDeclaresServices>(carbon);
        test::install_unowned<Variables::ApplicationHost>(host);
        test::install_unowned<dialogs::MainWindowServices>(main);
        test::install_unowned<dialogs::ImportServices>(imports);
        test::install_unowned<dialogs::PrefsWindowServices>(prefs);
    }

    ~ErrorWindowTest() override
    {
        if (auto open = movarn::ui::open_window_of<ErrorWindow>())
            open->Close();
    }

    // Shows the message the way every caller does.
    std::shared_ptr<ErrorWindow> show(const std::string& key, const std::string& file_name = "")
    {
        movarn::dialogs::ErrorWindowMessages().ShowMessage(key, file_name);
        return movarn::ui::open_window_of<ErrorWindow>();
    }

    // Lets Timer1 tick the two times the plain OK waits for.
    void let_the_window_settle() { movarn::test::let_time_pass(clock, 3); }

    // The body's height as the window measures it: its text wrapped at the
    // body's width in the body's font.
    static int body_height(const ErrorWindow& window)
    {
        fw::Picture scratch(1, 1);
        scratch.Graphics().set_font(window.InfoText2->font());
        return fw::saturating_round<int>(scratch.Graphics().StringHeight(window.InfoText2->Text(), window.InfoText2->Width()));
    }

    static bool visible(const fw::Control& control) { return control.Visible(); }

    fw::ScopedProgramContext context;
    movarn::test::FakeDesktop desktop;
    fw::ScopedOverride<const fw::Desktop> use_desktop { fw::desktop_in_use, desktop };
    fw::ManualClock clock;
    fw::ScopedOverride<const fw::Clock> use_clock { fw::clock_in_use, clock };
    movarn::test::FakeLaunchServices launch;
    fw::ScopedOverride<fw::LaunchServices> use_launch { fw::launch_services_in_use, launch };
    Journal journal;
    movarn::test::FakeCarbonDeclares carbon;
    movarn::test::FakeQuittingHost host { journal };
    movarn::test::FakeDialogMainWindow main { journal };
    movarn::test::FakeDialogImports imports { journal };
    movarn::test::FakeDialogPrefs prefs { journal };
    GuiDriver driver { desktop };
};

}

TEST_F(ErrorWindowTest, TheWindowIsAsTallAsItsBodyAndPlacedALittleAboveTheMiddleOfTheScreen)
{
    struct Case {
        const char* key;
        int check_box;
    };
    const std::vector<Case> cases {
        { "paste error", 0 },
        { "reject all", 0 },
        { "no such message", 0 },
        { "update library", 20 },
        { "welcome", 20 },
    };
    for (const auto& c : cases) {
        auto window = show(c.key);
        ASSERT_NE(window, nullptr) << c.key;
        const int t = body_height(*window);
        const int height = t + 98 + c.check_box;
        EXPECT_EQ(window->Height(), height) << c.key;
        EXPECT_EQ(window->OKButton->Top(), height - 40) << c.key << ": 20 pixels below the body's bottom, 38 + t";
        EXPECT_EQ(window->UpgradeButton->Top(), height - 40) << c.key;
        EXPECT_EQ(window->CheckBox1->Top(), height - 70) << c.key;
        EXPECT_EQ(window->InfoText2->Height(), height - 85) << c.key;
        EXPECT_EQ(window->Left(), (1440 - 390) / 2) << c.key << ": centred before a widening";
        EXPECT_EQ(window->Top(), static_cast<int>(22 + 0.4 * (878 - height) + 22)) << c.key;
        window->Close();
    }
}

TEST(MessagePlacement, TheWorkedExampleAndABodyTallerThanTheScreen)
{
    const fw::ScreenInfo screen { 0, 0, 1440, 900, 0, 22, 1440, 878 };
    struct Case {
        const char* what;
        int wanted_height;
        int height;
        int top;
    };
    const std::vector<Case> cases {
        { "a body of 56 pixels", 56 + 98, 154, 333 },
        { "the same with the check box", 56 + 118, 174, 325 },
        { "just fitting", 878 - 37, 841, 22 + 14 + 22 },
        { "lowered past the bottom", 878 - 10, 868, 22 + 10 },
        { "taller than the available area", 3000, 878, 22 },
    };
    EXPECT_EQ(movarn::dialogs::message_left(screen, 390), 525);
    EXPECT_EQ(movarn::dialogs::message_left(screen, 400), 520);
    for (const auto& c : cases) {
        const int height = movarn::dialogs::message_height(screen, c.wanted_height);
        EXPECT_EQ(height, c.height) << c.what;
        const int top = movarn::dialogs::message_top(screen, height);
        EXPECT_EQ(top, c.top) << c.what;
        EXPECT_LE(top + height, 22 + 878) << c.what << ": the buttons stay on the screen";
    }
}

TEST_F(ErrorWindowTest, ABodyTallerThanTheScreenKeepsTheButtonsOnIt)
{
    desktop.screen_list = { { 0, 0, 800, 160, 0, 22, 800, 138 } };
    auto window = show("reject all");
    EXPECT_EQ(window->Top(), 22);
    EXPECT_EQ(window->Height(), 138);
    EXPECT_LE(window->Top() + window->OKButton->Top() + window->OKButton->Height(), 160);
    EXPECT_GE(window->InfoText2->Height(), 0);
}

TEST_F(ErrorWindowTest, WelcomeIsWiderWithItsButtonsInPlaceAndDoesNotBeep)
{
    auto window = show("welcome");
    EXPECT_EQ(window->Width(), 400);
    EXPECT_EQ(window->Left(), (1440 - 390) / 2) << "widened after it was centred";
    EXPECT_EQ(window->InfoText1->Text(), "Welcome to Movarn!");
    EXPECT_TRUE(visible(*window->UpgradeButton));
    EXPECT_EQ(window->UpgradeButton->Caption(), "Cancel");
    EXPECT_EQ(window->UpgradeButton->Left(), 169);
    EXPECT_EQ(window->UpgradeButton->Left() + window->UpgradeButton->Width(), 254);
    EXPECT_EQ(window->OKButton->Caption(), "Find Videos");
    EXPECT_EQ(window->OKButton->Left(), 266);
    EXPECT_EQ(window->OKButton->Left() + window->OKButton->Width(), 381);
    EXPECT_TRUE(visible(*window->CheckBox1));
    EXPECT_FALSE(window->CheckBox1->Value());
    EXPECT_EQ(window->InfoText2->Width(), 275);
    EXPECT_EQ(desktop.beeps, 0);
    EXPECT_TRUE(window->UpgradeButton->Cancel());
    EXPECT_FALSE(window->OKButton->Cancel());
    EXPECT_TRUE(window->OKButton->Default());
}

TEST_F(ErrorWindowTest, EveryMessageBeepsButTheGoodNewsAndTheOffers)
{
    struct Case {
        const char* key;
        int beeps;
    };
    const std::vector<Case> cases {
        { "welcome", 0 },
        { "update library", 0 },
        { "clean up", 0 },
        { "Clean Up", 0 },
        { "nothing to update", 1 },
        { "reject all", 1 },
        { "paste errors", 1 },
        { "minimum version", 1 },
        { "not fine!", 1 },
        { "", 1 },
    };
    for (const auto& c : cases) {
        desktop.beeps = 0;
        auto window = show(c.key);
        EXPECT_EQ(desktop.beeps, c.beeps) << c.key;
        window->Close();
    }
}

TEST_F(ErrorWindowTest, AKeyWithoutAnEntryShowsTheDesignMessageWithOneButton)
{
    auto window = show("no such message");
    EXPECT_EQ(window->InfoText1->Text(), "Error Loading Video");
    EXPECT_EQ(window->InfoText2->Text(), design_body);
    EXPECT_EQ(window->OKButton->Caption(), "OK");
    EXPECT_TRUE(window->OKButton->Default());
    EXPECT_TRUE(window->OKButton->Cancel());
    EXPECT_FALSE(visible(*window->UpgradeButton));
    EXPECT_FALSE(visible(*window->CheckBox1));
    EXPECT_EQ(window->Width(), 390);
}

TEST_F(ErrorWindowTest, KeysMatchWholeIgnoringLetterCase)
{
    struct Case {
        const char* key;
        const char* title;
    };
    const std::vector<Case> cases {
        { "Reject ALL", "Problem with Library Rules" },
        { "PASTE ERRORS", "Could not paste videos" },
        { "paste", "Error Loading Video" },
        { "paste errors ", "Error Loading Video" },
    };
    for (const auto& c : cases) {
        auto window = show(c.key);
        EXPECT_EQ(window->InfoText1->Text(), c.title) << c.key;
        window->Close();
    }
}

TEST_F(ErrorWindowTest, AnOpenMessageIsNotRefilled)
{
    auto window = show("paste error");
    EXPECT_EQ(show("reject all"), window);
    EXPECT_EQ(window->InfoText1->Text(), "Could not paste video");
    window->Close();
    EXPECT_EQ(show("reject all")->InfoText1->Text(), "Problem with Library Rules");
}

TEST_F(ErrorWindowTest, TheButtonsOfEachNoticeTakeTheirCaptionsSizesAndKeys)
{
    struct Case {
        const char* key;
        const char* ok;
        int ok_left;
        int ok_width;
        const char* second;   // nullptr: hidden
        int second_left;
        int second_width;
        bool escape_on_second;
    };
    const std::vector<Case> cases {
        { "update library", "Update Library", 241, 130, "Cancel", 139, 90, true },
        { "nothing to update", "Add to Library", 246, 125, "Cancel", 144, 90, true },
        { "clean up", "Clean Up", 271, 100, "Cancel", 169, 90, true },
        { "reject all", "OK", 286, 85, "Edit Rules", 149, 125, false },
        { "paste error", "OK", 286, 85, nullptr, 0, 0, false },
        { "paste errors", "OK", 286, 85, nullptr, 0, 0, false },
        { "tried copying to locked volume", "OK", 286, 85, nullptr, 0, 0, false },
    };
    for (const auto& c : cases) {
        auto window = show(c.key);
        EXPECT_EQ(window->OKButton->Caption(), c.ok) << c.key;
        EXPECT_EQ(window->OKButton->Left(), c.ok_left) << c.key;
        EXPECT_EQ(window->OKButton->Width(), c.ok_width) << c.key;
        EXPECT_EQ(visible(*window->UpgradeButton), c.second != nullptr) << c.key;
        if (c.second) {
            EXPECT_EQ(window->UpgradeButton->Caption(), c.second) << c.key;
            EXPECT_EQ(window->UpgradeButton->Left(), c.second_left) << c.key;
            EXPECT_EQ(window->UpgradeButton->Width(), c.second_width) << c.key;
        }
        EXPECT_EQ(window->UpgradeButton->Cancel(), c.escape_on_second) << c.key;
        EXPECT_EQ(window->OKButton->Cancel(), !c.escape_on_second) << c.key;
        window->Close();
    }
}

TEST_F(ErrorWindowTest, TheLibraryStoresNoticesNameTheirFileAndOfferOKAlone)
{
    struct Case {
        const char* key;
        const char* title;
        const char* file_name;
    };
    const std::vector<Case> cases {
        { "damaged library", "Damaged library", "Movarn Library (damaged 2026-12-17 10-00-00)" },
        { "damaged library recovered", "Damaged library recovered", "Movarn Library (damaged 2026-12-17 10-00-01)" },
        { "damaged library not set aside", "Damaged library", "/home/user/Movarn/Data/Movarn Library" },
        { "damaged library list", "Damaged library list", "Movarn Libraries (damaged 2026-12-17 10-00-02)" },
        { "library not saved", "Library not saved", "Holidays" },
        { "library not found", "Library not found", "Archive" },
    };
    for (const auto& c : cases) {
        auto window = show(c.key, c.file_name);
        EXPECT_EQ(window->InfoText1->Text(), c.title) << c.key;
        EXPECT_NE(window->InfoText2->Text().find(std::string("\u201C") + c.file_name + "\u201D"), std::string::npos)
            << c.key << ": " << window->InfoText2->Text();
        EXPECT_EQ(window->OKButton->Caption(), "OK") << c.key;
        EXPECT_FALSE(visible(*window->UpgradeButton)) << c.key;
        window->Close();
    }
}

TEST_F(ErrorWindowTest, UpdateLibraryWordsItsBodyByTheLibrarysMode)
{
    using movarn::library::watch_mode::dupe;
    using movarn::library::watch_mode::evry;
    auto library = std::make_shared<movarn::library::LibraryClass>();
    movarn::Variables::state().LibraryCurrent = library;
    for (const auto mode : { dupe, evry }) {
        library->update = mode;
        auto window = show("update library");
        const bool currently_missing = window->InfoText2->Text().find("currently missing") != std::string::npos;
        const bool add_new = window->InfoText2->Text().find("add new videos") != std::string::npos;
        EXPECT_EQ(currently_missing, mode == dupe);
        EXPECT_EQ(add_new, mode == evry);
        window->Close();
    }
}

TEST_F(ErrorWindowTest, AReturnArrivingWithTheWindowDoesNotDismissIt)
{
    auto window = show("paste error");
    window->Show();
    driver.press_key(*window, NamedKey::Return);
    EXPECT_FALSE(window->is_closed()) << "Timer1 has not fired twice yet";
    let_the_window_settle();
    EXPECT_GE(window->ErrorReturnFix, 2);
    movarn::test::let_time_pass(clock, 50);
    EXPECT_EQ(window->ErrorReturnFix, 3) << "it stops counting at 3";
    driver.press_key(*window, NamedKey::Return);
    EXPECT_TRUE(window->is_closed());
}

TEST_F(ErrorWindowTest, TheDesktopsCloseRequestPressesTheEscapeButton)
{
    auto message = show("paste error");
    let_the_window_settle();
    driver.ask_to_close(*message);
    EXPECT_TRUE(message->is_closed()) << "OK answers Escape here";

    auto welcome = show("welcome");
    driver.ask_to_close(*welcome);
    EXPECT_TRUE(welcome->is_closed());
    EXPECT_EQ(journal, (Journal { "clear_finding_movies", "MenuShowSidebar" })) << "its Cancel declined the offer";
}

TEST_F(ErrorWindowTest, TheProgramsQuitClosesTheMessageWithoutPressingAButton)
{
    auto welcome = show("welcome");
    let_the_window_settle();
    fw::DesktopApplication& app = *fw::DesktopApplication::current();
    app.Quit();
    ASSERT_TRUE(welcome->is_closed());
    ASSERT_TRUE(journal.empty()) << "neither the offer nor its Cancel ran";
    EXPECT_EQ(app.run(), 0) << "the quit went through";
}

TEST_F(ErrorWindowTest, WhileOpenItCountsAsTheOpenModalMessage)
{
    auto window = show("paste error");
    EXPECT_TRUE(movarn::WindowManager::state().ErrorWindow_open);
    EXPECT_TRUE(movarn::Variables::helpers().ErrorModalWinOpen);
    EXPECT_EQ(movarn::WindowManager::open_window(movarn::WindowManager::Managed::ErrorWindow), window.get());
    window->Close();
    EXPECT_FALSE(movarn::WindowManager::state().ErrorWindow_open);
    EXPECT_FALSE(movarn::Variables::helpers().ErrorModalWinOpen);
    EXPECT_EQ(movarn::WindowManager::open_window(movarn::WindowManager::Managed::ErrorWindow), nullptr);

    host.is_crashing = true;
    window = show("paste error");
    window->Close();
    EXPECT_TRUE(movarn::WindowManager::state().ErrorWindow_open) << "a crash leaves the flags alone";
    EXPECT_TRUE(movarn::Variables::helpers().ErrorModalWinOpen);
}

TEST_F(ErrorWindowTest, TheMessageOpensOnTheMainWindowsScreenOnceTheMainWindowHasOpened)
{
    desktop.screen_list.push_back({ 1440, 0, 1920, 1080, 1440, 0, 1920, 1080 });
    struct Plain final : fw::Window {
        Plain() { SetBounds(2000, 100, 600, 400); }
    };
    auto main_window = fw::make_window<Plain>();
    movarn::WindowManager::register_window(movarn::WindowManager::Managed::MainWindow,
        { .instance = [&] { return static_cast<fw::Window*>(main_window.get()); } });

    auto before_launch = show("paste error");
    EXPECT_EQ(before_launch->Left(), 525) << "the main screen while the main window opens";
    EXPECT_TRUE(journal.empty());
    before_launch->Close();

    movarn::Variables::state().MainWindow_launched = true;
    auto after = show("paste error");
    EXPECT_EQ(after->Left(), 1440 + (1920 - 390) / 2);
    EXPECT_EQ(journal, (Journal { "clear_LoadMovie_file_exists" }));
    after->Close();
    main_window->Close();
}

TEST(DottedVersion, PutsAPointBetweenTheDigitsAfterThePoint)
{
    struct Case {
        const char* version;
        const char* dotted;
    };
    const std::vector<Case> cases {
        { "7.02", "7.0.2" },
        { "7.1", "7.1" },
        { "6", "6" },
        { "7.025", "7.0.2.5" },
        { "7.15", "7.1.5" },
        { "7.0.2", "7.0" },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(movarn::dialogs::DottedVersion(c.version), c.dotted) << c.version;
}

TEST_F(ErrorWindowTest, MinimumVersionNamesTheVersionAndItsButtonsQuit)
{
    movarn::Variables::dialogs().DownloadPage = "https://example.org/download";
    auto window = show("minimum version", "7.025");
    EXPECT_EQ(window->InfoText1->Text(), "Minimum version");
    EXPECT_EQ(window->InfoText2->Text(), "You need to upgrade to Movarn 7.0.2.5 or newer to load your video library.");
    EXPECT_TRUE(visible(*window->UpgradeButton));
    EXPECT_EQ(window->UpgradeButton->Caption(), "Upgrade");
    window->OKButton->Push();
    EXPECT_EQ(journal, (Journal { "Quit 0" }));
    EXPECT_FALSE(window->is_closed()) << "the program quits with the message up";

    movarn::Variables::helpers().IsAppQuitting = false;
    journal.clear();
    window->UpgradeButton->Push();
    EXPECT_EQ(launch.shown_urls, (std::vector<std::string> { "https://example.org/download" }));
    EXPECT_EQ(journal, (Journal { "Quit 0" }));
    EXPECT_TRUE(window->is_closed());
}

TEST_F(ErrorWindowTest, WithoutADownloadPageNoUpgradeIsOffered)
{
    movarn::Variables::dialogs().DownloadPage.clear();
    auto window = show("minimum version", "");
    EXPECT_FALSE(visible(*window->UpgradeButton));
    EXPECT_EQ(window->InfoText2->Text(), "You need to upgrade to Movarn  or newer to load your video library.");
    window->OKButton->Push();
    EXPECT_EQ(journal, (Journal { "Quit 0" }));
}

TEST_F(ErrorWindowTest, TickingTheCheckBoxTurnsTheOfferIntoAChoiceFirst)
{
    struct Case {
        const char* key;
        const char* plain;
        const char* ticked;
    };
    const std::vector<Case> cases {
        { "welcome", "Find Videos", "Find Videos..." },
        { "update library", "Update Library", "Update Library" },
    };
    for (const auto& c : cases) {
        auto window = show(c.key);
        window->CheckBox1->SetValue(true);
        EXPECT_EQ(window->OKButton->Caption(), c.ticked) << c.key;
        window->CheckBox1->SetValue(false);
        EXPECT_EQ(window->OKButton->Caption(), c.plain) << c.key;
        window->Close();
    }
}

TEST_F(ErrorWindowTest, FindVideosScansTheLibraryOrOpensItsLocationsFirst)
{
    auto window = show("welcome");
    window->OKButton->Push();
    EXPECT_EQ(journal, (Journal { "importing_as 3", "find_files true" }));
    EXPECT_TRUE(window->is_closed());

    journal.clear();
    window = show("welcome");
    window->CheckBox1->SetValue(true);
    window->OKButton->Push();
    EXPECT_EQ(journal, (Journal { "FindMoviesAfterClosingPrefs true", "show_libraries_pane" }));
    EXPECT_TRUE(window->is_closed());
}

TEST_F(ErrorWindowTest, DecliningTheWelcomeOnlyLooksForMissingFilesFromNowOn)
{
    movarn::test::ScopedHome home;
    movarn::core::program_folder().CreateAsFolder();
    movarn::store::store_state().library_list_host = std::make_shared<ListHost>();
    auto library = std::make_shared<movarn::library::LibraryClass>();
    library->name = "Videos";
    movarn::Variables::state().LibraryData = { library };
    movarn::Variables::state().LibraryCurrent = library;

    auto window = show("welcome");
    window->UpgradeButton->Push();
    EXPECT_EQ(library->update, movarn::library::watch_mode::dupe);
    EXPECT_TRUE(movarn::core::program_folder().Child("Movarn Libraries")->Exists()) << "the list of libraries was written";
    EXPECT_EQ(journal, (Journal { "clear_finding_movies", "MenuShowSidebar" }));
    EXPECT_TRUE(window->is_closed());
}

TEST_F(ErrorWindowTest, TheOffersOfTheNoticesCallTheirCommands)
{
    struct Case {
        const char* key;
        bool second;
        Journal calls;
    };
    const std::vector<Case> cases {
        { "nothing to update", false, { "ImportNewMovie" } },
        { "clean up", false, { "clean_up" } },
        { "update library", false, { "MenuUpdateLibrary" } },
        { "clean up", true, { "clear_finding_movies" } },
        { "reject all", true, { "show_libraries_pane", "edit_rules_of_library 2" } },
    };
    movarn::Variables::state().LibraryIndex = 2;
    for (const auto& c : cases) {
        journal.clear();
        auto window = show(c.key);
        (c.second ? window->UpgradeButton : window->OKButton)->Push();
        EXPECT_EQ(journal, c.calls) << c.key;
        EXPECT_TRUE(window->is_closed()) << c.key;
    }
}

TEST_F(ErrorWindowTest, EditRulesNoLongerCountsAsAnOpenMessageWhenTheRulesEditorOpens)
{
    auto window = show("reject all");
    window->UpgradeButton->Push();
    ASSERT_TRUE(prefs.message_open_at_edit.has_value());
    EXPECT_FALSE(*prefs.message_open_at_edit) << "the pane refuses its Edit Rules while a message counts as open";
}

TEST_F(ErrorWindowTest, AnUpdateThatDoesNotStartLeavesNoHiddenMessageBehind)
{
    main.update_starts = false;
    auto window = show("update library");
    window->OKButton->Push();
    EXPECT_EQ(journal, (Journal { "MenuUpdateLibrary" }));
    EXPECT_TRUE(window->is_closed()) << "a hidden message would block the main window's commands";
    EXPECT_FALSE(movarn::Variables::helpers().ErrorModalWinOpen);
}

TEST_F(ErrorWindowTest, WhileActiveItServesBringAllToFrontAndSendFeedbackAlone)
{
    movarn::ui::CarbonMenuBar& bar = movarn::ui::carbon_menu_bar();
    bar.initialize();
    auto window = show("paste error");
    window->Show();
    GuiDriver::run_pending();
    bar.EditCopy->Settext("Copy Videos");
    bar.EditPaste->Settext("Paste Videos");
    bar.EnableMenuItems(false);
    std::vector<std::string> enabled;
    for (const auto& item : bar.all_menu_items) {
        if (item->enabled())
            enabled.push_back(item->text());
    }
    std::sort(enabled.begin(), enabled.end());
    EXPECT_EQ(enabled, (std::vector<std::string> { "Bring All to Front", "Send Feedback..." }));
    EXPECT_EQ(bar.EditCopy->text(), "Copy");
    EXPECT_EQ(bar.EditPaste->text(), "Paste");

    bar.event_handler(bar.WindowBringAllToFront->parent_menu, bar.WindowBringAllToFront->menuItemIndex());
    EXPECT_EQ(carbon.brought_to_front, 1);
    EXPECT_FALSE(window->handle_menu_command("WindowBringAlltoFront")) << "brings them forward, counts as not handled";
    EXPECT_EQ(carbon.brought_to_front, 2);
}
