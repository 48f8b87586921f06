#include "app/AppFixture.h"
#include "app/AppState.h"
#include "app/LaunchWindow.h"
#include "framework/runtime/CriticalSection.h"
#include "store/ChunkBytes.h"
#include "support/EventLoop.h"
#include "support/gui/FakeDesktop.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "util/HelperState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

using namespace movarn;
using movarn::test::AppFixture;
namespace bytes = movarn::test::chunk_bytes;

namespace {

// Sets LC_ALL for its lifetime.
class ScopedLocale final {
public:
    explicit ScopedLocale(const char* name)
    {
        if (const char* old = std::getenv("LC_ALL"))
            m_previous = old;
        ::setenv("LC_ALL", name, 1);
    }
    ~ScopedLocale()
    {
        if (m_previous)
            ::setenv("LC_ALL", m_previous->c_str(), 1);
        else
            ::unsetenv("LC_ALL");
    }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    std::optional<std::string> m_previous;
};

class StartUp : public AppFixture {
protected:
    // The start-up window's first two actions: the checks run.
    app::LaunchWindow& start()
    {
        app::LaunchWindow& window = app::launch_window();
        movarn::test::run_pass();
        movarn::test::run_pass();
        return window;
    }

    [[nodiscard]] std::string in_program_folder(const std::string& name) const
    {
        return program_folder().NativePath() + "/" + name;
    }
};

// A settings file whose header names the version.
std::string settings_of_version(double version)
{
    return bytes::chunk("pref", 1, bytes::chunk("head", 0, bytes::f64(version) + bytes::f64(version)));
}

// A version marker of count lines with the text on line 119.
std::string marker(int count, const std::string& line_119, const std::string& terminator = "\n")
{
    std::string text;
    for (int line = 1; line <= count; ++line)
        text += (line == 119 ? line_119 : "") + terminator;
    return text;
}

}

TEST_F(StartUp, TheStartUpWindowOpensOnceOutOfSight)
{
    app::LaunchWindow& window = app::launch_window();
    EXPECT_EQ(&app::launch_window(), &window);
    EXPECT_EQ(app().windows().size(), 1U);
    EXPECT_EQ(window.Title(), "Movarn Helper");
    EXPECT_EQ(window.Top(), -1000000);
    EXPECT_FALSE(window.Visible());
}

TEST_F(StartUp, TheStartUpWindowMakesTheMenuBarAndTagsTheArrangeAndRatingItems)
{
    (void)app::launch_window();
    ui::CarbonMenuBar& bar = ui::carbon_menu_bar();
    std::vector<std::int32_t> arrange;
    std::vector<std::int32_t> rating;
    for (const auto& item : bar.all_menu_items) {
        if (!item || !item->tag)
            continue;
        (item->parent_menu == bar.RatingNoRating->parent_menu ? rating : arrange).push_back(*item->tag);
    }
    std::sort(arrange.begin(), arrange.end());
    std::sort(rating.begin(), rating.end());
    EXPECT_EQ(arrange, (std::vector<std::int32_t> { 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 16, 18, 20 }));
    EXPECT_EQ(rating, (std::vector<std::int32_t> { 0, 1, 2, 3, 4, 5 }));
    EXPECT_EQ(bar.ArrangeMoviesByLastPlayed->tag, 20);
    EXPECT_EQ(bar.ArrangeMoviesbyDimensions->tag, 1);
    EXPECT_EQ(bar.Rating3Stars->tag, 3);
    EXPECT_TRUE(bar.ViewasThumbnails->checked()) << "the menu bar's start-up state";
    EXPECT_FALSE(bar.ViewShowAlbums->visible());
}

TEST_F(StartUp, WhileTheStartUpWindowIsActiveTheMenusHaveNoReceiver)
{
    app::LaunchWindow& window = app::launch_window();
    auto delegate = std::make_shared<ui::CarbonMenuDelegate>();
    ui::carbon_menu_bar().setDelegate(delegate);
    window.SetTop(100);
    window.Show();
    ASSERT_TRUE(movarn::test::run_loop_until([] { return ui::carbon_menu_bar().cur_delegate.expired(); },
        std::chrono::seconds(5)));
}

TEST_F(StartUp, TheSecondTimerActionRunsTheChecksAndNoThirdComes)
{
    movarn::test::FakeDesktop desktop;
    desktop.screen_list = { { 0, 0, 1920, 1080, 0, 25, 1920, 1055 }, { 1920, 0, 1280, 1440, 1920, 0, 1280, 1440 } };
    const fw::ScopedOverride scoped(fw::desktop_in_use, desktop);
    app::LaunchWindow& window = app::launch_window();
    movarn::test::run_pass();
    EXPECT_EQ(window.Width(), 100) << "the first action does nothing";
    EXPECT_EQ(main_window->opened, 0);
    movarn::test::run_pass();
    EXPECT_EQ(window.Width(), 1920);
    EXPECT_EQ(window.Height(), 1440) << "the largest height, of another screen";
    EXPECT_EQ(main_window->opened, 1);
    for (int pass = 0; pass < 3; ++pass)
        movarn::test::run_pass();
    EXPECT_EQ(main_window->opened, 1);
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(StartUp, FindsTheOrderOfTheLocalesDateFields)
{
    const struct {
        const char* locale;   // its short date of 14 October 1985
        int month;
        int day;
        int year;
    } cases[] = {
        { "en_US", 1, 2, 3 },   // 10/14/85
        { "ru_RU", 2, 1, 3 },   // 14.10.1985
        { "sv_SE", 2, 3, 1 },   // 1985-10-14
    };
    for (const auto& c : cases) {
        const ScopedLocale locale(c.locale);
        start();
        const auto& helpers = Variables::helpers();
        EXPECT_EQ(helpers.MonthConstant, c.month) << c.locale;
        EXPECT_EQ(helpers.DayConstant, c.day) << c.locale;
        EXPECT_EQ(helpers.YearConstant, c.year) << c.locale;
        app::launch_window().Close();
    }
}

TEST_F(StartUp, SettingsOfANewerVersionStopTheStartWithTheirVersion)
{
    const struct {
        const char* why;
        std::optional<std::string> settings;
        std::optional<std::string> marker;
        std::optional<std::string> refused_version;
    } cases[] = {
        { "nothing written yet", std::nullopt, std::nullopt, std::nullopt },
        { "settings of this version", settings_of_version(7.02), std::nullopt, std::nullopt },
        { "settings of a newer version", settings_of_version(7.03), std::nullopt, "7.03" },
        { "a marker of this version", std::nullopt, marker(119, "7.02"), std::nullopt },
        { "a marker of a newer version", std::nullopt, marker(119, "7.1"), "7.1" },
        { "a marker with CR LF line ends", std::nullopt, marker(119, "7.1", "\r\n"), "7.1" },
        { "a marker too short", std::nullopt, marker(118, "7.1"), std::nullopt },
        { "a marker that names no number", std::nullopt, marker(119, "new"), std::nullopt },
        { "only the settings count", settings_of_version(7.02), marker(119, "7.1"), std::nullopt },
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(program_folder().NativePath());
        if (c.settings)
            movarn::test::write_file(in_program_folder("Movarn Settings"), *c.settings);
        if (c.marker)
            movarn::test::write_file(in_program_folder("Movarn Preferences"), *c.marker);
        messages->shown.clear();
        main_window->opened = 0;
        start();
        if (c.refused_version) {
            EXPECT_EQ(messages->shown, std::vector<std::string> { "minimum version|" + *c.refused_version }) << c.why;
            EXPECT_EQ(main_window->opened, 0) << c.why;
        } else {
            EXPECT_TRUE(messages->shown.empty()) << c.why;
            EXPECT_EQ(main_window->opened, 1) << c.why;
        }
        app::launch_window().Close();
    }
}

TEST_F(StartUp, AStopOnAMessagePutsTheMenuBarBackInItsStartUpState)
{
    movarn::test::write_file(in_program_folder("Movarn Settings"), settings_of_version(7.5));
    (void)app::launch_window();
    ui::CarbonMenuBar& bar = ui::carbon_menu_bar();
    bar.ViewasThumbnails->Setchecked(false);
    bar.ViewShowAlbums->Setvisible(true);
    start();
    ASSERT_EQ(messages->shown, std::vector<std::string> { "minimum version|7.5" });
    EXPECT_TRUE(bar.ViewasThumbnails->checked());
    EXPECT_FALSE(bar.ViewShowAlbums->visible());
}

TEST_F(StartUp, LegacyFoldersTakeTheirNewNamesOnlyWhereTheNameIsFree)
{
    const std::string movies = home.dir().path() + "/Videos";
    const struct {
        const char* why;
        std::vector<std::string> before;
        std::vector<std::string> after;
    } cases[] = {
        { "both renamed", { "P/Library", "M/Movarn Movie Library" }, { "P/Library Caches", "M/Movarn Libraries" } },
        { "an empty folder of the new name is not replaced", { "P/Library", "P/Library Caches" }, { "P/Library", "P/Library Caches" } },
        { "both libraries folders stay", { "M/Movarn Movie Library", "M/Movarn Libraries" }, { "M/Movarn Movie Library", "M/Movarn Libraries" } },
    };
    const auto place = [&](const std::string& entry) {
        return (entry[0] == 'P' ? program_folder().NativePath() : movies) + entry.substr(1);
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(program_folder().NativePath());
        std::filesystem::remove_all(movies);
        for (const auto& entry : c.before)
            std::filesystem::create_directories(place(entry));
        start();
        for (const auto& entry : c.after)
            EXPECT_TRUE(std::filesystem::is_directory(place(entry))) << c.why << ": " << entry;
        for (const auto& entry : c.before) {
            if (std::find(c.after.begin(), c.after.end(), entry) == c.after.end()) {
                EXPECT_FALSE(std::filesystem::exists(place(entry))) << c.why << ": " << entry;
            }
        }
        app::launch_window().Close();
    }
}
