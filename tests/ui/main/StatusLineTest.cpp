#include "LibraryRows.h"
#include "MainWindowTest.h"

#include "ui/main/infopane/PlaylistTotals.h"
#include "ui/main/infopane/StatusLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace movarn::test {
namespace {

namespace status = ui::status_line;

status::Inputs loading(std::size_t received, std::size_t announced)
{
    status::Inputs inputs;
    inputs.loading = true;
    inputs.received = received;
    inputs.announced = announced;
    inputs.search = "beach";   // the loading text wins over a search
    return inputs;
}

status::Inputs searching(std::size_t found)
{
    status::Inputs inputs;
    inputs.search = "beach";
    inputs.found = found;
    return inputs;
}

status::Inputs summary(std::string size, double length)
{
    status::Inputs inputs;
    inputs.playlist_size = std::move(size);
    inputs.playlist_length = length;
    return inputs;
}

TEST(StatusLineTest, OneCaseInItsOrder)
{
    const std::vector<std::pair<status::Inputs, std::string>> cases {
        { loading(0, 300), "Please wait..." },
        { loading(5, 0), "Please wait..." },
        { loading(1, 300), "Loading playlist... .3%" },
        { loading(150, 300), "Loading playlist... 50.0%" },
        { loading(301, 300), "Loading playlist... 100.0%" },
        { searching(1), "1 movie found" },
        { searching(0), "No videos found" },
        { searching(7), "7 videos found" },
        { summary("No videos", 0), "No videos available" },
        { summary("3 videos", 5400), "3 videos (1.5 hours)" },
        { summary("1 video", 45), "1 video (45 seconds)" },
    };
    for (const auto& [inputs, text] : cases)
        EXPECT_EQ(status::compose(inputs), text);
}

TEST(StatusLineTest, OnlyCountsAreCounts)
{
    const std::vector<std::pair<std::string, bool>> cases { { "Please wait...", false },
        { "Loading playlist... 5.0%", false }, { "No videos found", false }, { "no videos available", false },
        { "12 videos found", true }, { "2 videos (3.0 minutes)", true } };
    for (const auto& [text, counts] : cases)
        EXPECT_EQ(status::shows_count(text), counts) << text;
}

class WindowStatusLineTest : public MainWindowTest {
protected:
    WindowStatusLineTest() { install_unowned<model::SidebarServices>(sidebar); }

    LibraryRows rows;
    ShownRow sidebar;
};

TEST_F(WindowStatusLineTest, TheSearchRunRefreshesTheLine)
{
    ui::MainWindow& main = made();
    LibraryRows::add_video("Beach Party");
    LibraryRows::add_video("City");
    main.state.sort.SortedItemNums = LibraryRows::library().itemNums;
    main.state.info_pane.PlaylistSize = "2 videos";
    main.state.info_pane.PlaylistLength = 90;
    main.state.search.UpdateSearch = true;
    main.GetNewSearch();
    EXPECT_EQ(main.state.info_pane.InfoText1Text, "2 videos (1.5 minutes)");
    EXPECT_TRUE(main.CanUpdateInfoText1());

    main.state.search.CurrentSearch = "beach";
    Variables::state().NewSearch = true;
    main.GetNewSearch();
    EXPECT_EQ(main.state.info_pane.InfoText1Text, "1 movie found");
}

TEST(PlaylistTotalsTest, CountsTheRowsVideosAndAddsTheirLengths)
{
    const fw::ScopedProgramContext context;
    model::MovieDatabase holder(true);
    for (const double seconds : { 1800.0, 1800.0, 1800.0, 45.0 }) {
        holder.itemMovs.push_back(std::make_shared<model::MovieObject>());
        holder.itemMovs.back()->time = seconds;
    }
    const auto row_of = [](std::vector<std::int32_t> numbers, bool arriving = false) {
        model::MovieDatabase row(false);
        row.itemNums = std::move(numbers);
        if (arriving)
            row.rendezvous = std::make_shared<model::RendezvousItem>();
        return row;
    };
    struct Case {
        const char* what;
        model::MovieDatabase row;
        std::string size_text;
        double length;
    };
    const Case cases[] = {
        { "three of half an hour", row_of({ 0, 1, 2 }), "3 videos", 5400 },
        { "one", row_of({ 3 }), "1 video", 45 },
        { "none", row_of({}), "No videos", 0 },
        { "a shared playlist still arriving", row_of({ 0, 1 }, true), "No videos", 0 },
        { "numbers naming no video count but add nothing", row_of({ 3, 9, -1 }), "3 videos", 45 },
    };
    for (const Case& c : cases) {
        const ui::PlaylistTotals totals = ui::playlist_totals(c.row, &holder);
        EXPECT_EQ(totals.size_text, c.size_text) << c.what;
        EXPECT_EQ(totals.length, c.length) << c.what;
    }
}

TEST_F(WindowStatusLineTest, TheLineCountsTheShownRowOfItsHoldersVideos)
{
    ui::MainWindow& main = made();
    install_unowned<model::SidebarServices>(sidebar);
    for (const char* name : { "Beach", "City", "Forest", "Harbour" })
        LibraryRows::add_video(name).time = 1800;
    const std::int32_t playlist = LibraryRows::add_row(7);
    LibraryRows::rows()[static_cast<std::size_t>(playlist)]->itemNums = { 3, 1, 0 };
    (void)LibraryRows::add_row(8);   // the Trash, last
    sidebar.row = playlist;
    main.state.search.UpdateSearch = true;   // as the start-up leaves it
    main.SortMovieData(2);
    EXPECT_EQ(main.state.info_pane.InfoText1Text, "3 videos (1.5 hours)");

    LibraryRows::rows()[static_cast<std::size_t>(playlist)]->itemNums.clear();
    main.SortMovieData(2);
    EXPECT_EQ(main.state.info_pane.InfoText1Text, "No videos available");
}

}
}
