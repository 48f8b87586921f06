#include "ui/main/MainWindowTest.h"

#include "core/ProgramFolder.h"
#include "framework/gui/Rectangle.h"
#include "model/ModelState.h"
#include "sharing/MovarnMessenger.h"
#include "store/PreferencesApply.h"
#include "store/PreferencesFile.h"
#include "store/Settings.h"
#include "support/TestEnvironment.h"
#include "support/gui/FakeDesktop.h"
#include "ui/main/menus/PlaybackMenuMarks.h"
#include "ui/main/menus/ViewMenuMarks.h"
#include "ui/main/startup/MainWindowPreferences.h"
#include "ui/toolkit/controls/GraySlider.h"
#include "ui/toolkit/controls/WhiteRoundButton.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "ui/toolkit/menus/CarbonMenuItem.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using movarn::ui::CarbonMenuBar;
using movarn::ui::Item;

// The main window loading its preferences from a program folder of its
// own, with the menu bar built.
class LoadPreferencesTest : public movarn::test::MainWindowTest {
protected:
    LoadPreferencesTest()
    {
        bar.initialize();
        made();
    }

    // Writes "Movarn Settings" as a save would.
    static void save(const movarn::store::PreferencesValues& values)
    {
        auto folder = movarn::core::program_folder();
        folder.CreateAsFolder();
        ASSERT_TRUE(movarn::store::save_preferences_file(folder, values));
    }

    // The Arrange items that carry a check mark, by their texts.
    [[nodiscard]] std::vector<std::string> checked_arrange_items() const
    {
        std::vector<std::string> checked;
        for (const Item* item : { &bar.ArrangeMoviesbyDateCreated, &bar.ArrangeMoviesbyDimensions,
                 &bar.ArrangeMoviesbyFileName, &bar.ArrangeMoviesbyFileSize, &bar.ArrangeMoviesbyPlayTime,
                 &bar.ArrangeMoviesbyRating, &bar.ArrangeMoviesManually, &bar.ArrangeMoviesbyImportDate,
                 &bar.ArrangeMoviesbyFormat, &bar.ArrangeMoviesbyNotes, &bar.ArrangeMoviesByAuthor,
                 &bar.ArrangeMoviesbyAlbum, &bar.ArrangeMoviesbyGenre, &bar.ArrangeMoviesbyPlayCount,
                 &bar.ArrangeMoviesByLastPlayed, &bar.ArrangeMoviesbyFilePath, &bar.ArrangeMoviesByKeywords,
                 &bar.ArrangeMoviesRandomly }) {
            if ((*item)->checked())
                checked.push_back((*item)->text());
        }
        return checked;
    }

    movarn::test::ScopedHome home;
    CarbonMenuBar& bar { movarn::ui::carbon_menu_bar() };
};

TEST_F(LoadPreferencesTest, TheViewMenuFollowsTheSettingsAndOffersWhatTheViewShows)
{
    struct Case {
        int view;
        std::vector<Item CarbonMenuBar::*> visible, hidden;
    };
    using B = CarbonMenuBar;
    const Case cases[] = {
        { 0, { &B::ViewShowDimensions, &B::ViewShowNames },
            { &B::ViewShowNotes, &B::ViewShowAuthors, &B::ViewShowExtendedInfo, &B::ViewShowFilePaths,
                &B::ViewShowImportDates, &B::ViewShowExtensions } },
        { 1, { &B::ViewShowDimensions, &B::ViewShowAuthors, &B::ViewShowAlbums, &B::ViewShowGenres,
                 &B::ViewShowPlayCounts, &B::ViewShowFileSizes, &B::ViewShowFilePaths, &B::ViewShowImportDates },
            { &B::ViewShowNotes, &B::ViewShowExtendedInfo, &B::ViewShowExtensions } },
        { 2, { &B::ViewShowNotes, &B::ViewShowExtendedInfo, &B::ViewShowFilePaths },
            { &B::ViewShowDimensions, &B::ViewShowAuthors, &B::ViewShowFileSizes, &B::ViewShowImportDates,
                &B::ViewShowExtensions } },
    };
    auto& model = movarn::Variables::state();
    model.ShowNames = false;
    model.ShowExtensions = true;
    model.ShowRating = true;
    model.ShowAuthors = false;
    model.ShowImportDates = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        model.ViewType = c.view;
        movarn::ui::set_view_menu_marks(bar, model);
        for (auto item : c.visible)
            EXPECT_TRUE((bar.*item)->visible()) << (bar.*item)->text();
        for (auto item : c.hidden)
            EXPECT_FALSE((bar.*item)->visible()) << (bar.*item)->text();
        EXPECT_FALSE(bar.ViewShowNames->checked());
        EXPECT_TRUE(bar.ViewShowExtensions->checked()) << "hidden, yet its mark follows the setting";
        EXPECT_TRUE(bar.ViewShowRatings->checked());
        EXPECT_FALSE(bar.ViewShowAuthors->checked());
        EXPECT_TRUE(bar.ViewShowImportDates->checked());
        EXPECT_TRUE(bar.ViewShowTimes->checked());
        EXPECT_EQ(bar.ViewasThumbnails->checked(), c.view == 0);
        EXPECT_EQ(bar.ViewasList->checked(), c.view == 1);
        EXPECT_EQ(bar.ViewasGallery->checked(), c.view == 2);
    }
}

TEST_F(LoadPreferencesTest, AListViewSortedByAuthorChecksOnlyThatArrangeItem)
{
    movarn::Variables::state().ViewType = 1;
    movarn::Variables::state().SortReversed = true;
    window->state.sort.ListSortType = 9;

    window->LoadPreferences();

    EXPECT_EQ(movarn::Variables::state().SortType, 9);
    EXPECT_TRUE(movarn::Variables::state().SortReversed);
    EXPECT_EQ(checked_arrange_items(), std::vector<std::string> { bar.ArrangeMoviesByAuthor->text() });
    EXPECT_TRUE(bar.ViewasList->checked());
    EXPECT_TRUE(bar.ViewShowAuthors->visible());
}

TEST_F(LoadPreferencesTest, BackwardsPlayIsNeverOfferedAndFallsBackToNormalSpeed)
{
    struct Case {
        std::uint8_t speed_code;
        bool normal_checked;
    };
    for (const Case c : { Case { 3, true }, Case { 2, false }, Case { 150, false } }) {
        SCOPED_TRACE(int(c.speed_code));
        movarn::ui::set_playback_menus(bar, { false, true, c.speed_code, 1 });
        window->LoadPreferences();
        EXPECT_FALSE(bar.PlayingSpeedBackwards->visible());
        EXPECT_FALSE(bar.PlayingSpeedBackwards->checked());
        EXPECT_EQ(bar.PlayingSpeedNormal->checked(), c.normal_checked);
        const auto menus = movarn::ui::read_playback_menus(bar);
        EXPECT_EQ(menus.speed_code, c.speed_code == 3 ? 1 : c.speed_code);
        EXPECT_TRUE(menus.shuffle);
        EXPECT_EQ(menus.size, 1);
    }
}

TEST_F(LoadPreferencesTest, ThePlaybackMarksOfTheFileReachTheMenusAndComeBackOnSave)
{
    movarn::store::PreferencesValues values;
    values.VersionNumber = 7.02;
    values.marks = movarn::store::PlaybackMarks { true, false, 70 };
    values.settings.MovieSizeWindowed = 2;
    save(values);

    window->LoadPreferences();

    EXPECT_TRUE(bar.MovieLoop->checked());
    EXPECT_TRUE(bar.PlayingSpeed07->checked());
    EXPECT_FALSE(bar.PlayingSpeedNormal->checked());
    EXPECT_TRUE(bar.MovieSizeDouble->checked());
    EXPECT_FALSE(bar.MovieSizeMaximum->checked());

    // What a save reads back.
    const auto menus = movarn::ui::read_playback_menus(bar);
    EXPECT_TRUE(menus.loop);
    EXPECT_FALSE(menus.shuffle);
    EXPECT_EQ(menus.speed_code, 70);
    EXPECT_EQ(menus.size, 2);
}

TEST_F(LoadPreferencesTest, ASaveKeepsWhetherTheSidebarShows)
{
    const movarn::ui::MainWindowPreferences host(*window);
    auto& browser_area = window->control_as<fw::Control>("BackRect");
    for (const auto& [left, shown] : { std::pair { 200, true }, { 11, true }, { 10, false }, { 0, false } }) {
        browser_area.SetLeft(left);
        EXPECT_EQ(movarn::store::collect_preferences(host).sidebar_shown, shown) << left;
    }
}

TEST_F(LoadPreferencesTest, TheSharingCopiesAndTheirButtonComeFromTheSettings)
{
    struct Case {
        std::string password;
        bool required;
        const char* button;
    };
    for (const Case& c : { Case { "", false, "Require password..." }, Case { "s3cret", true, "Remove password" } }) {
        auto& sharing = movarn::SharingStuff::settings();
        movarn::SharingStuff::state().ShareMovies = c.required;
        sharing.SharedPassword = c.password;
        sharing.RequirePassword = c.required;
        window->LoadPreferences();
        EXPECT_EQ(window->state.sharing.SharedPassword2, c.password);
        EXPECT_EQ(window->state.sharing.RequirePassword2, c.required);
        EXPECT_EQ(window->state.sharing.ShareMovies2, c.required);
        EXPECT_EQ(window->control_as<movarn::ui::WhiteRoundButton>("SharingOptionsButton").text(), c.button);
    }
}

TEST_F(LoadPreferencesTest, TheRunsOwnControlStateIsSet)
{
    auto& settings = movarn::Variables::settings();
    settings.never_show_report_remove = true;
    settings.NewScrollers = false;
    settings.NextScrollers = true;

    window->LoadPreferences();

    EXPECT_FALSE(settings.never_show_report_remove);
    EXPECT_FALSE(settings.NextScrollers);
    EXPECT_TRUE(window->state.sidebar.SidebarTransitioning);
    EXPECT_EQ(window->control_as<fw::Rectangle>("BackRect").FillColor(), (fw::Color { 255, 255, 255 }));
    const auto& messenger = window->member_as<movarn::sharing::MovarnMessenger>("MessageHandler1");
    ASSERT_TRUE(messenger.old_global_ip_file);
    EXPECT_EQ(messenger.old_global_ip_file->NativePath(), movarn::core::program_folder().NativePath() + "/Sharing Settings");
    EXPECT_EQ(messenger.creator_code, "Mvrn");
}

// The size a first run chooses for the screen, or the usual one, is the
// slider's: the browser draws at the slider's value.
TEST_F(LoadPreferencesTest, TheThumbnailSizeReachesTheSlider)
{
    struct Case {
        int screen_width;
        bool saved;
        std::int32_t size;
    };
    for (const Case& c : { Case { 1440, false, 140 }, Case { 900, false, 126 }, Case { 800, false, 105 },
             Case { 1440, true, 126 } }) {
        SCOPED_TRACE(std::to_string(c.screen_width) + (c.saved ? " with settings" : " first run"));
        std::filesystem::remove_all(movarn::core::program_folder().NativePath());
        if (c.saved) {
            movarn::store::PreferencesValues values;
            values.VersionNumber = 7.02;
            values.window.frame = movarn::store::WindowFrame { 100, 100, 1000, 600 };
            save(values);
        }
        movarn::test::FakeDesktop desktop;
        desktop.screen_list = { { 0, 0, c.screen_width, 700, 0, 25, c.screen_width, 675 } };
        const fw::ScopedOverride<const fw::Desktop> scoped { fw::desktop_in_use, desktop };
        // The range the program's start gives it.
        auto& slider = window->control_as<movarn::ui::GraySlider>("MainSlider");
        slider.setMinimum(100);
        slider.setMaximum(240);
        slider.setValue(200);

        window->LoadPreferences();

        EXPECT_EQ(slider.getValue(), c.size);
    }
}

TEST_F(LoadPreferencesTest, TheSearchFieldStaysOpenOnlyWithText)
{
    auto& field = window->control_as<movarn::ui::FocusEditField>("SearchField");
    struct Case {
        std::string text;
        bool open;
    };
    for (const Case& c : { Case { "", false }, Case { "holiday", true } }) {
        SCOPED_TRACE(c.text);
        field.SetText(c.text);
        // As the other state leaves them, so that each step shows.
        window->ControlNamed("ToolbarSearchCanvas")->SetVisible(true);
        window->ControlNamed("SearchCanvas")->SetVisible(!c.open);
        field.SetVisible(!c.open);
        window->state.search.SearchFieldExpand = true;
        window->LoadPreferences();
        EXPECT_EQ(field.Visible(), c.open);
        EXPECT_EQ(window->ControlNamed("SearchCanvas")->Visible(), c.open);
        EXPECT_EQ(window->ControlNamed("ToolbarSearchCanvas")->Visible(), !c.open);
        if (!c.open) {
            EXPECT_FALSE(window->state.search.SearchFieldExpand);
        }
    }
}

TEST_F(LoadPreferencesTest, AHiddenInfoPaneHidesItsControlsAndAShownOneShowsThem)
{
    for (const int view : { 0, 2 }) {
        SCOPED_TRACE(view);
        movarn::store::PreferencesValues values;
        values.VersionNumber = 7.02;
        values.window.frame = movarn::store::WindowFrame { 100, 100, 1000, 600 };
        values.window.InfoView = view;
        save(values);
        for (const char* name : { "NotesField", "InfoRect", "BatchButton", "DateField2" })
            window->ControlNamed(name)->SetVisible(view == 0);

        window->LoadPreferences();

        EXPECT_EQ(window->state.info_pane.ControlOffset, view == 0 ? 11 : 190);
        EXPECT_EQ(window->ControlNamed("NotesField")->Visible(), view == 2);
        EXPECT_EQ(window->ControlNamed("InfoRect")->Visible(), view == 2);
        if (view == 0) {
            EXPECT_FALSE(window->ControlNamed("BatchButton")->Visible());
            EXPECT_FALSE(window->ControlNamed("DateField2")->Visible());
            EXPECT_FALSE(window->NameField().Visible());
        } else {
            EXPECT_TRUE(window->ControlNamed("ResizeCanvas")->Visible());
        }
    }
}

}
