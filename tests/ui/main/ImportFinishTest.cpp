#include "MainWindowTest.h"

#include "framework/runtime/Timer.h"
#include "import/results/ImportRunSteps.h"
#include "import/results/ResultsMainWindow.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "support/TestEnvironment.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace movarn::test {
namespace {

// A library row of three videos added out of name order (c, a, b) and the
// fixed rows, the library shown in a main window that can redraw; no
// library folder, so nothing is saved.
class ImportFinishTest : public MainWindowTest {
protected:
    ImportFinishTest()
    {
        auto library = std::make_shared<model::MovieDatabase>(true);
        library->name = "All Videos";
        library->type = 1;
        for (const char* name : { "c", "a", "b" }) {
            auto movie = std::make_shared<model::MovieObject>();
            movie->display_name = name;
            movie->name = name;
            library->itemNums.push_back(static_cast<std::int32_t>(library->itemMovs.size()));
            library->itemMovs.push_back(movie);
        }
        Variables::State& globals = Variables::state();
        globals.MovieData.push_back(library);
        for (auto* fixed : { &globals.ImportsFolder, &globals.DuplicatesFolder, &globals.MissingFolder,
                 &globals.UnsupportedFolder }) {
            *fixed = std::make_shared<model::MovieDatabase>(false);
            (*fixed)->type = 1;
            globals.MovieData.push_back(*fixed);
        }
        ui::carbon_menu_bar().initialize();
        made();
        window->state.browser.CanUpdate = true;
        list().setListIndex(0);
    }

    ui::MainSidebar& list() const { return window->control_as<ui::MainSidebar>("ListBox1"); }
    ui::FocusEditField& search_field() const { return window->control_as<ui::FocusEditField>("SearchField"); }

    [[nodiscard]] std::int32_t handler_count(std::string_view name) const
    {
        return static_cast<std::int32_t>(std::count(handlers.begin(), handlers.end(), name));
    }

    ScopedHome home;
};

TEST_F(ImportFinishTest, FinishedRunSortsTheShownRowAndItsLayoutShowsTheNewVideos)
{
    // By file path: videos without a location go by their names.
    Variables::state().SortType = 16;
    import::ImportRunValues run;
    run.records = Variables::state().MovieData[0]->itemMovs;
    // Added to the batch shown already: no new recent-import row.
    run.new_batch = false;

    window->state.browser.ScaleScroll = "unset";
    import::finish_run(run);

    EXPECT_EQ(window->state.sort.SortedItemNums, (std::vector<std::int32_t> { 1, 2, 0 }));
    EXPECT_EQ(window->state.search.SearchNames, (std::vector<std::int32_t> { 1, 2, 0 }));
    // The search after the sort laid the browser out, which took the
    // request to show the new videos.
    EXPECT_EQ(window->state.browser.ScaleScroll, "nothing!");
}

TEST_F(ImportFinishTest, RunThatAddedNothingShowsTheSelectedRowAnew)
{
    record_handlers();

    import::finish_run(import::ImportRunValues {});

    EXPECT_EQ(handler_count("ListBox1_Change"), 1);
    EXPECT_EQ(list().curIndex, 0);
}

TEST_F(ImportFinishTest, RunReadsAndRestoresTheWindowsSortKeyAndSortedList)
{
    import::ResultsMainWindow& results = import::results_main_window();
    window->state.sort.TempSortType = 5;
    EXPECT_EQ(results.TempSortType(), 5);
    results.SetTempSortType(16);
    EXPECT_EQ(window->state.sort.TempSortType, 16);

    std::vector<std::int32_t> numbers { 0, 1, 2 };
    results.MergeSort(numbers, Variables::state().MovieData[0]->itemMovs);
    EXPECT_EQ(numbers, (std::vector<std::int32_t> { 1, 2, 0 }));

    results.SortedItemNums() = { 2, 0 };
    EXPECT_EQ(window->state.sort.SortedItemNums, (std::vector<std::int32_t> { 2, 0 }));
}

// Clearing the search for a run: the field is emptied always; the search
// itself ends only when the user is not typing in the field, and an open
// tool bar field starts closing.
TEST_F(ImportFinishTest, ClearingTheSearchLeavesTheSearchBeingTypedAlone)
{
    struct Case {
        bool focused;
        bool field_open;
        std::string search_after;
        bool closing;
    };
    for (const Case& c : std::vector<Case> {
             { true, true, "dog", false },
             { false, true, "", true },
             { false, false, "", false },
         }) {
        SCOPED_TRACE(testing::Message() << "focused " << c.focused << " open " << c.field_open);
        auto& timer = window->member_as<fw::Timer>("SearchFieldTimer");
        timer.SetMode(fw::TimerMode::Off);
        window->state.search.CurrentSearch = "dog";
        window->state.search.SearchFieldExpand = true;
        search_field().SetText("dog");
        search_field().hasFocus = c.focused;
        search_field().SetVisible(c.field_open);

        import::results_main_window().ClearSearch(true);

        EXPECT_EQ(search_field().Text(), "");
        EXPECT_EQ(import::results_main_window().CurrentSearch(), c.search_after);
        EXPECT_EQ(timer.Mode() == fw::TimerMode::Multiple, c.closing);
        EXPECT_EQ(window->state.search.SearchFieldExpand, !c.closing);
    }
}

TEST_F(ImportFinishTest, ClearingTheSearchAndRunningItAgainShowsEveryVideoOfTheRow)
{
    window->state.sort.SortedItemNums = { 1, 2, 0 };
    window->state.search.CurrentSearch = "a";
    window->state.search.SearchNames = { 1 };

    import::results_main_window().ClearSearch(true);

    EXPECT_EQ(window->state.search.SearchNames, (std::vector<std::int32_t> { 1, 2, 0 }));
}

}
}
