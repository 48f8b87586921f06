#include "LibraryRows.h"
#include "MainWindowTest.h"

#include "ui/main/sidebar/MainSidebar.h"
#include "ui/main/search/SearchMatch.h"
#include "ui/main/search/TypeFind.h"
#include "framework/runtime/Timer.h"
#include "ui/toolkit/fields/SearchBarClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace movarn::test {
namespace {

using model::MovieObject;
using Names = std::vector<std::string>;

class SearchTest : public MainWindowTest {
protected:
    SearchTest()
    {
        made();
        // After the window, whose own sidebar installs itself when made.
        install_unowned<model::SidebarServices>(sidebar);
        LibraryRows::add_video("Beach Party");
        LibraryRows::add_video("City").locations = { model::FileLocation(std::string("/home/x/beach.mp4")),
            model::FileLocation(std::string("/other/sea.mp4")) };
        LibraryRows::add_video("Mountain").notes = "beach day";
        LibraryRows::add_video("Online").url = "https://beach.example/v";
        LibraryRows::add_video("Second").locations = { model::FileLocation(std::string("/home/x/a.mp4")),
            model::FileLocation(std::string("/home/beach/b.mp4")) };
        MovieObject& tagged = LibraryRows::add_video("Tagged");
        tagged.keyword_items = { LibraryRows::item("sun"), LibraryRows::item("Beach ball") };
        tagged.url = "https://example.org/beach";
        tagged.locations = { model::FileLocation(std::string("/films/t.mp4")) };
        window->state.sort.SortedItemNums = LibraryRows::library().itemNums;
        window->state.search.SearchNames = LibraryRows::library().itemNums;
        Variables::state().NewSearch = true;
    }

    Names search(const std::string& text, std::int32_t scope)
    {
        window->control_as<ui::SearchBarClass>("SearchBar").norm_selected_index = scope;
        window->state.search.CurrentSearch = text;
        window->GetNewSearch();
        return shown();
    }

    Names shown() const
    {
        Names names;
        for (const std::int32_t number : window->state.search.SearchNames)
            names.push_back(LibraryRows::library().itemMovs.at(static_cast<std::size_t>(number))->display_name);
        return names;
    }

    Names selected() const
    {
        Names videos;
        for (const std::int32_t position : Variables::state().SelectedMovies)
            videos.push_back(shown().at(static_cast<std::size_t>(position) - 1));
        return videos;
    }

    LibraryRows rows;
    ShownRow sidebar;
};

TEST_F(SearchTest, EachScopeTestsItsFields)
{
    struct Case {
        std::string text;
        std::int32_t scope;
        Names found;
    };
    const std::vector<Case> cases {
        { "BEACH", ui::search::AllFields, { "Beach Party", "City", "Mountain", "Online", "Tagged" } },
        { "beach", ui::search::NameField, { "Beach Party" } },
        { "beach", ui::search::NotesField, { "Mountain" } },
        { "beach", ui::search::LocationField, { "City", "Online" } },
        { "ball", ui::search::TagsField, { "Tagged" } },
        { "beach ", ui::search::AllFields, { "Beach Party", "Mountain", "Tagged" } },
        { "zzz", ui::search::AllFields, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " in scope " + std::to_string(c.scope));
        EXPECT_EQ(search(c.text, c.scope), c.found);
        EXPECT_TRUE(window->control_as<ui::SearchBarClass>("SearchBar").Visible());
    }
}

TEST_F(SearchTest, SelectedVideosThatStillMatchKeepTheirNewPositions)
{
    window->state.search.UpdateSearch = true;
    Variables::state().SelectedMovies = { 1, 2, 3 };   // Beach Party, City, Mountain
    EXPECT_EQ(search("a", ui::search::NameField), (Names { "Beach Party", "Mountain", "Tagged" }));
    EXPECT_EQ(selected(), (Names { "Beach Party", "Mountain" }));

    std::reverse(window->state.sort.SortedItemNums.begin(), window->state.sort.SortedItemNums.end());
    EXPECT_EQ(search("a", ui::search::NameField), (Names { "Tagged", "Mountain", "Beach Party" }));
    EXPECT_EQ(Variables::state().SelectedMovies, (std::vector<std::int32_t> { 2, 3 }));
}

TEST_F(SearchTest, EverySidebarRowCountsItsOwnMatchesUntilTheSearchIsEmptied)
{
    const std::int32_t first = LibraryRows::add_row(5);
    const std::int32_t second = LibraryRows::add_row(6);
    LibraryRows::rows()[static_cast<std::size_t>(first)]->itemNums = { 0, 2, 5 };
    LibraryRows::rows()[static_cast<std::size_t>(second)]->itemNums = { 1, 4 };
    // The Trash, last, counts in its own videos.
    model::MovieDatabase& trash = *LibraryRows::rows()[static_cast<std::size_t>(LibraryRows::add_row(99))];
    for (const std::string name : { "Beach towel", "Towel" }) {
        trash.itemMovs.push_back(std::make_shared<MovieObject>());
        trash.itemMovs.back()->display_name = name;
        trash.itemNums.push_back(static_cast<std::int32_t>(trash.itemNums.size()));
    }
    search("beach", ui::search::AllFields);
    EXPECT_EQ(LibraryRows::library().found_results, 5);
    EXPECT_EQ(LibraryRows::rows()[static_cast<std::size_t>(first)]->found_results, 3);
    EXPECT_EQ(LibraryRows::rows()[static_cast<std::size_t>(second)]->found_results, 1);
    EXPECT_EQ(trash.found_results, 1);
    auto& list = window->control_as<ui::MainSidebar>("ListBox1");
    EXPECT_TRUE(list.searching);

    EXPECT_EQ(search("", ui::search::AllFields).size(), 6U);
    EXPECT_EQ(window->state.search.SearchNames, window->state.sort.SortedItemNums);
    EXPECT_FALSE(list.searching);
    EXPECT_FALSE(window->control_as<ui::SearchBarClass>("SearchBar").Visible());
}

TEST_F(SearchTest, VideosChangedAfterASearchAreFoundByTheirNewValues)
{
    EXPECT_TRUE(search("sea", ui::search::AllFields).empty());
    auto& videos = LibraryRows::library().itemMovs;
    videos[0]->display_name = "Seaside";   // Beach Party renamed
    videos[1]->locations.erase(videos[1]->locations.begin());   // City's /other/sea.mp4 comes first
    videos[2]->author_item = LibraryRows::item("Seamus");   // Mountain's author
    videos[5]->keyword_items.push_back(LibraryRows::item("Sea"));   // Tagged retagged
    EXPECT_EQ(search("sea", ui::search::AllFields), (Names { "Seaside", "City", "Mountain", "Tagged" }));

    videos[0]->display_name = "Beach Party";
    videos[5]->keyword_items.clear();
    EXPECT_EQ(search("sea", ui::search::AllFields), (Names { "City", "Mountain" }));
}

TEST_F(SearchTest, ASharedPlaylistStillArrivingShowsNothing)
{
    const std::int32_t shared = LibraryRows::add_row(12);
    model::MovieDatabase& row = *LibraryRows::rows()[static_cast<std::size_t>(shared)];
    row.rendezvous = std::make_shared<model::RendezvousItem>();
    row.itemMovs = LibraryRows::library().itemMovs;
    row.itemNums = { 0, 1 };
    row.scrollPosition = 40;
    sidebar.row = shared;
    Variables::state().SelectedMovies = { 1 };
    EXPECT_TRUE(search("", ui::search::AllFields).empty());
    EXPECT_TRUE(Variables::state().SelectedMovies.empty());
    EXPECT_EQ(row.scrollPosition, 0);

    row.rendezvous->loaded_movies = true;
    EXPECT_EQ(search("", ui::search::AllFields).size(), 6U);
}

TEST(TypeFindTest, TheBestBeginningWithSelectedVideosFirst)
{
    struct Case {
        std::string what;
        Names names;
        std::vector<bool> selected;
        std::string typed;
        std::optional<std::size_t> found;
    };
    const std::vector<Case> cases {
        { "a selected video is kept", { "Boat", "Beach" }, { false, true }, "b", 1 },
        { "then the next letter", { "Boat", "Beach" }, { false, true }, "bo", 0 },
        { "letter case ignored", { "city", "beach party" }, {}, "BEA", 1 },
        { "the longest common beginning", { "bar", "beach", "bead" }, {}, "beat", 1 },
        { "a selected one over a longer beginning", { "bear", "bed" }, { false, true }, "beax", 1 },
        { "nothing shared: the first selected", { "a", "b", "c" }, { false, true, true }, "z", 1 },
        { "nothing shared, nothing selected: the first", { "a", "b" }, {}, "z", 0 },
        { "an empty list", {}, {}, "b", std::nullopt },
        { "an empty text", { "a" }, {}, "", std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ui::type_find_position(c.names, c.selected, c.typed), c.found);
    }
}

TEST_F(SearchTest, TypeFindSelectsOnlyTheMatchAndStopsItsTimer)
{
    auto& timer = window->member_as<fw::Timer>("TypeFindTimer");
    timer.SetMode(fw::TimerMode::Multiple);
    Variables::state().SelectedMovies = { 1, 3, 9 };   // Beach Party, Mountain and a stale entry
    window->state.selection.FastSearch = "  mou";
    window->TypeFind();
    EXPECT_EQ(window->state.selection.FastSearch, "mou");
    EXPECT_EQ(Variables::state().SelectedMovies, (std::vector<std::int32_t> { 3 }));
    EXPECT_EQ(timer.Mode(), fw::TimerMode::Off);

    window->state.selection.FastSearch = " ";
    window->TypeFind();
    EXPECT_EQ(Variables::state().SelectedMovies, (std::vector<std::int32_t> { 3 }));
}

}
}
