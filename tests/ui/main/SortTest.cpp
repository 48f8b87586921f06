#include "LibraryRows.h"
#include "MainWindowTest.h"

#include "model/SidebarServices.h"
#include "ui/main/sorting/MovieOrder.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace movarn::test {
namespace {

using model::MovieObject;

class SortTest : public MainWindowTest {
protected:
    SortTest() { install_unowned<model::SidebarServices>(sidebar); }

    // The display names of the videos of the numbers, in order.
    static std::vector<std::string> names(const std::vector<std::int32_t>& numbers)
    {
        std::vector<std::string> shown;
        for (const std::int32_t number : numbers)
            shown.push_back(LibraryRows::library().itemMovs.at(static_cast<std::size_t>(number))->display_name);
        return shown;
    }

    // The library's videos merge-sorted by the key in the direction.
    std::vector<std::string> sorted(std::int32_t key, bool reversed)
    {
        std::vector<std::int32_t> list = LibraryRows::library().itemNums;
        window->state.sort.TempSortType = key;
        Variables::state().SortReversed = reversed;
        window->MergeSort(list, LibraryRows::library().itemMovs);
        EXPECT_TRUE(window->state.sort.MergeSort_b.empty());
        return names(list);
    }

    LibraryRows rows;
    ShownRow sidebar;
};

TEST_F(SortTest, AuthorsInTextOrderWithVideosWithoutAnAuthorLast)
{
    made();
    for (const auto& [name, author] : std::vector<std::pair<std::string, std::string>> {
             { "v1", "b" }, { "v2", "A" }, { "v3", "a10" }, { "v4", "a9" }, { "v5", "" } }) {
        MovieObject& movie = LibraryRows::add_video(name);
        if (!author.empty())
            movie.author_item = LibraryRows::item(author);
    }
    EXPECT_EQ(sorted(15, false), (std::vector<std::string> { "v2", "v4", "v3", "v1", "v5" }));
    EXPECT_EQ(sorted(15, true), (std::vector<std::string> { "v5", "v1", "v3", "v4", "v2" }));
}

TEST_F(SortTest, DimensionsByPixelCountAndTagsByTheFirstTag)
{
    made();
    const std::vector<std::tuple<std::string, std::int32_t, std::int32_t, std::vector<std::string>>> videos {
        { "wide", 1000, 10, { "beta", "alpha" } },
        { "tall", 200, 100, {} },
        { "small", 50, 50, { "alpha", "zulu" } },
    };
    for (const auto& [name, width, height, tags] : videos) {
        MovieObject& movie = LibraryRows::add_video(name);
        movie.width = width;
        movie.height = height;
        for (const std::string& tag : tags)
            movie.keyword_items.push_back(LibraryRows::item(tag));
    }
    EXPECT_EQ(sorted(4, false), (std::vector<std::string> { "small", "wide", "tall" }));
    EXPECT_EQ(sorted(18, false), (std::vector<std::string> { "tall", "small", "wide" }));
}

TEST_F(SortTest, EqualVideosKeepTheirOrderAscendingAndReverseItDescending)
{
    made();
    for (const auto& [name, rating] : std::vector<std::pair<std::string, std::int32_t>> {
             { "a", 3 }, { "b", 1 }, { "c", 3 }, { "d", 2 } })
        LibraryRows::add_video(name).rating = rating;
    EXPECT_EQ(sorted(-1, false), (std::vector<std::string> { "a", "b", "c", "d" }));
    EXPECT_EQ(sorted(-1, true), (std::vector<std::string> { "d", "c", "b", "a" }));
    EXPECT_EQ(sorted(3, false), (std::vector<std::string> { "b", "d", "a", "c" }));
    EXPECT_EQ(sorted(3, true), (std::vector<std::string> { "c", "a", "d", "b" }));
    LibraryRows::library().itemNums.clear();
    EXPECT_TRUE(sorted(3, false).empty());
}

TEST_F(SortTest, NumericKeysAreReadAgainForEachSort)
{
    made();
    for (const auto& [name, date] : std::vector<std::pair<std::string, double>> { { "a", 30 }, { "b", 10 }, { "c", 20 } })
        LibraryRows::add_video(name).date = date;
    EXPECT_EQ(sorted(2, false), (std::vector<std::string> { "b", "c", "a" }));
    LibraryRows::library().itemMovs[0]->date = 5;
    LibraryRows::library().itemMovs[1]->date = 40;
    EXPECT_EQ(sorted(2, false), (std::vector<std::string> { "a", "c", "b" }));
    EXPECT_TRUE(window->state.sort.MergeSort_keys.empty());
    // A video the list does not name takes no part.
    LibraryRows::library().itemNums = { 2, 1 };
    EXPECT_EQ(sorted(2, true), (std::vector<std::string> { "b", "c" }));
}

TEST_F(SortTest, LocationsCompareWebAddressesPathsOrNames)
{
    auto local = [](std::string display, std::string path) {
        MovieObject movie;
        movie.display_name = std::move(display);
        if (!path.empty())
            movie.locations.emplace_back(std::move(path));
        return movie;
    };
    auto online = [](std::string display, std::string url) {
        MovieObject movie;
        movie.display_name = std::move(display);
        movie.url = std::move(url);
        return movie;
    };
    struct Case {
        std::string what;
        MovieObject right;
        MovieObject left;
        bool right_first;
    };
    const std::vector<Case> cases {
        { "web address against a path", online("a", "https://a.example/v"), local("z", "/movies/a.mp4"), false },
        { "path against a web address", local("z", "/movies/a.mp4"), online("a", "https://a.example/v"), true },
        { "a name against a web address", local("Alpha", ""), online("z", "https://b.example"), true },
        { "names when one has no location", local("Zed", "/a/z.mp4"), local("Beta", ""), false },
        { "paths, digits by value", local("b", "/a/2.mp4"), local("a", "/a/10.mp4"), true },
        { "two web addresses", online("b", "https://b.example"), online("a", "https://a.example"), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ui::goes_before(c.right, c.left, 16), c.right_first);
    }
}

class SortCommandTest : public SortTest {
protected:
    SortCommandTest()
    {
        made();
        // The window's own sidebar installed itself: show the test's row again.
        install_unowned<model::SidebarServices>(sidebar);
        ui::carbon_menu_bar().initialize();
        for (const auto& [name, rating] : std::vector<std::pair<std::string, std::int32_t>> {
                 { "a", 3 }, { "b", 1 }, { "c", 3 }, { "d", 2 } })
            LibraryRows::add_video(name).rating = rating;
        window->state.search.SearchNames = LibraryRows::library().itemNums;
        Variables::state().ViewType = 1;
    }

    std::vector<std::string> shown() const { return names(window->state.search.SearchNames); }
    std::vector<std::string> selected() const
    {
        std::vector<std::string> videos;
        for (const std::int32_t position : Variables::state().SelectedMovies)
            videos.push_back(shown().at(static_cast<std::size_t>(position) - 1));
        return videos;
    }
};

TEST_F(SortCommandTest, OrdersTheShownRowAndKeepsTheSelection)
{
    Variables::State& globals = Variables::state();
    globals.SelectedMovies = { 2, 4 };   // b and d
    window->SortMovieData(5);
    EXPECT_EQ(shown(), (std::vector<std::string> { "b", "d", "a", "c" }));
    EXPECT_EQ(window->state.sort.SortedItemNums, window->state.search.SearchNames);
    EXPECT_EQ(globals.SelectedMovies, (std::vector<std::int32_t> { 1, 2 }));
    EXPECT_EQ(selected(), (std::vector<std::string> { "b", "d" }));
    EXPECT_EQ(window->state.sort.TempSortType, 3);
    EXPECT_EQ(globals.SortType, 5);
    EXPECT_EQ(window->state.sort.ListSortType, 5);
    EXPECT_TRUE(ui::carbon_menu_bar().ArrangeMoviesbyRating->checked());
    EXPECT_FALSE(ui::carbon_menu_bar().ArrangeMoviesbyFileName->checked());

    globals.SortReversed = true;
    window->SortMovieData(5);
    EXPECT_EQ(shown(), (std::vector<std::string> { "a", "c", "d", "b" }));
    EXPECT_EQ(selected(), (std::vector<std::string> { "d", "b" }));
    EXPECT_TRUE(window->state.sort.ListSortReversed);

    globals.ViewType = 2;
    window->SortMovieData(2);
    EXPECT_EQ(shown(), (std::vector<std::string> { "d", "c", "b", "a" }));
    EXPECT_EQ(window->state.sort.TempSortType, -1);
    EXPECT_EQ(window->state.sort.GallerySortType, 2);
    EXPECT_EQ(window->state.sort.ListSortType, 5);
    EXPECT_TRUE(ui::carbon_menu_bar().ArrangeMoviesbyFileName->checked());
    EXPECT_FALSE(ui::carbon_menu_bar().ArrangeMoviesbyRating->checked());
}

TEST_F(SortCommandTest, ManualOrderIsTheRowsStoredOrderAndAShuffleBecomesIt)
{
    Variables::State& globals = Variables::state();
    LibraryRows::library().itemNums = { 2, 0, 3, 1 };
    globals.SortReversed = true;
    window->SortMovieData(6);
    EXPECT_EQ(shown(), (std::vector<std::string> { "c", "a", "d", "b" }));

    window->SortMovieData(15);
    std::vector<std::int32_t> stored = LibraryRows::library().itemNums;
    EXPECT_EQ(window->state.search.SearchNames, stored);
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, (std::vector<std::int32_t> { 0, 1, 2, 3 }));
    EXPECT_EQ(globals.SortType, 6);
    EXPECT_EQ(window->state.sort.ListSortType, 6);
    EXPECT_TRUE(ui::carbon_menu_bar().ArrangeMoviesManually->checked());
}

TEST_F(SortCommandTest, SelectionEntriesThatNameNoVideoEndTheMarking)
{
    Variables::State& globals = Variables::state();
    globals.SelectedMovies = { 3, 9, 1 };   // c, then a position past the list
    window->SortMovieData(5);
    EXPECT_EQ(selected(), (std::vector<std::string> { "c" }));
    globals.SelectedMovies = { 0 };
    window->SortMovieData(5);
    EXPECT_TRUE(globals.SelectedMovies.empty());
}

TEST_F(SortCommandTest, ASharedPlaylistStillArrivingKeepsItsOrder)
{
    const std::int32_t shared = LibraryRows::add_row(12);
    model::MovieDatabase& row = *LibraryRows::rows()[static_cast<std::size_t>(shared)];
    row.rendezvous = std::make_shared<model::RendezvousItem>();
    row.itemMovs = LibraryRows::library().itemMovs;
    row.itemNums = { 3, 1 };
    sidebar.row = shared;
    window->state.search.SearchNames = { 3, 1 };
    window->SortMovieData(5);
    EXPECT_EQ(row.itemNums, (std::vector<std::int32_t> { 3, 1 }));
    EXPECT_TRUE(window->state.sort.SortedItemNums.empty());
    EXPECT_TRUE(window->state.search.SearchNames.empty());
    EXPECT_EQ(window->state.sort.ListSortType, 5);
    EXPECT_TRUE(ui::carbon_menu_bar().ArrangeMoviesbyRating->checked());
}

TEST_F(SortCommandTest, TheArrangeItemInForceReversesTheOrderAndAnotherKeepsTheDirection)
{
    Variables::State& globals = Variables::state();
    ui::CarbonMenuBar& bar = ui::carbon_menu_bar();
    struct Step {
        const ui::Item& item;
        std::vector<std::string> order;
        bool reversed;
    };
    const Step steps[] = {
        { bar.ArrangeMoviesbyRating, { "b", "d", "a", "c" }, false },
        { bar.ArrangeMoviesbyRating, { "a", "c", "d", "b" }, true },
        { bar.ArrangeMoviesbyRating, { "b", "d", "a", "c" }, false },
        { bar.ArrangeMoviesbyFileName, { "a", "b", "c", "d" }, false },
        { bar.ArrangeMoviesbyFileName, { "d", "c", "b", "a" }, true },
        { bar.ArrangeMoviesbyRating, { "a", "c", "d", "b" }, true },
    };
    for (const Step& step : steps) {
        window->MenuBar1_Action(step.item);
        EXPECT_EQ(shown(), step.order);
        EXPECT_EQ(globals.SortReversed, step.reversed);
        EXPECT_TRUE(step.item->checked());
    }
    EXPECT_EQ(globals.SortType, 5);
    EXPECT_EQ(window->state.sort.ListSortType, 5);
}

TEST_F(SortCommandTest, ArrangeManuallyKeepsTheShownOrderOnlyWhenEveryViewHasIt)
{
    ui::CarbonMenuBar& bar = ui::carbon_menu_bar();
    ui::SortState& sort = window->state.sort;
    const std::vector<std::int32_t> stored = LibraryRows::library().itemNums;

    window->SortMovieData(5);   // b, d, a, c in the list view
    sort.ThumbnailSortType = 2;
    sort.GallerySortType = 5;
    window->MenuBar1_Action(bar.ArrangeMoviesManually);
    EXPECT_EQ(LibraryRows::library().itemNums, stored);
    EXPECT_EQ(shown(), (std::vector<std::string> { "a", "b", "c", "d" }));
    EXPECT_EQ(Variables::state().SortType, 6);
    EXPECT_TRUE(bar.ArrangeMoviesManually->checked());

    window->SortMovieData(5);
    sort.ThumbnailSortType = 5;
    window->MenuBar1_Action(bar.ArrangeMoviesManually);
    EXPECT_EQ(names(LibraryRows::library().itemNums), (std::vector<std::string> { "b", "d", "a", "c" }));
    EXPECT_EQ(shown(), (std::vector<std::string> { "b", "d", "a", "c" }));

    // Already manual: the stored order stays as it is.
    LibraryRows::library().itemNums = stored;
    sort.SortedItemNums = { 3, 2, 1, 0 };
    window->MenuBar1_Action(bar.ArrangeMoviesManually);
    EXPECT_EQ(LibraryRows::library().itemNums, stored);
}

TEST_F(SortCommandTest, ArrangeRandomlyStoresANewManualOrder)
{
    ui::CarbonMenuBar& bar = ui::carbon_menu_bar();
    window->MenuBar1_Action(bar.ArrangeMoviesRandomly);
    std::vector<std::int32_t> stored = LibraryRows::library().itemNums;
    EXPECT_EQ(window->state.search.SearchNames, stored);
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, (std::vector<std::int32_t> { 0, 1, 2, 3 }));
    EXPECT_EQ(Variables::state().SortType, 6);
    EXPECT_TRUE(bar.ArrangeMoviesManually->checked());
    EXPECT_FALSE(Variables::state().SortReversed);
}

}
}
