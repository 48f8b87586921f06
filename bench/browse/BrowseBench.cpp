// Browsing a library of 100,000 videos in the main window, offscreen: the
// merge sort of the shown row by name, date created and author beside
// std::stable_sort with the same comparison, applying a search of one and
// of five letters, and the full sidebar refresh (UpdateSidebar for every
// video and every attribute, with ten live smart playlists of five rules
// each and the fixed rows).
// Usage: browse_bench [--videos=N[,N...]] [benchmark options]

#include "SyntheticLibrary.h"
#include "support/TemporaryHome.h"
#include "support/VideoCounts.h"
#include "core/TextWidthMeasure.h"
#include "drawing/PictureTextMeasure.h"
#include "framework/base/ProgramContext.h"
#include "framework/gui/DesktopApplication.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/SidebarRows.h"
#include "model/SidebarServices.h"
#include "model/SmartDataClass.h"
#include "store/library_store/FixedRows.h"
#include "ui/main/MainWindow.h"
#include "ui/main/sorting/MovieOrder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace movarn;

// The sidebar shows the library row.
class LibraryShown final : public model::SidebarServices {
public:
    std::int32_t listIndex() const override { return 0; }
};

// A program context with the main window made and the synthetic library as
// the program's state, made again only when the size changes.
class Browsing final {
public:
    static Browsing& of(std::size_t videos)
    {
        std::unique_ptr<Browsing>& made = current();
        if (!made || made->m_videos != videos) {
            made.reset();
            made = std::make_unique<Browsing>(videos);
        }
        return *made;
    }
    // Closes the window while the application still runs.
    static void release() { current().reset(); }

    explicit Browsing(std::size_t videos)
        : m_videos(videos)
    {
        fw::program_context().install<core::TextWidthMeasure>(std::make_shared<drawing::PictureTextMeasure>());
        window = fw::make_window<ui::MainWindow>();
        // The window's sidebar installs itself; the library row is the one shown.
        fw::program_context().install<model::SidebarServices>(std::make_shared<LibraryShown>());
        tools::make_synthetic_library(videos, videos / 100, 20260101);
        store::make_missing_fixed_rows(false);
        add_smart_playlists();
    }
    ~Browsing()
    {
        if (window && !window->is_closed())
            window->Close();
    }
    Browsing(const Browsing&) = delete;
    Browsing& operator=(const Browsing&) = delete;

    [[nodiscard]] model::MovieDatabase& library() const { return *Variables::state().MovieData.front(); }

private:
    static model::SmartDataClass rule(std::int32_t act, std::int32_t crit, double num, std::string text = {})
    {
        model::SmartDataClass made;
        made.act = act;
        made.crit = crit;
        made.num = num;
        made.dat = std::move(text);
        return made;
    }

    // Ten live smart playlists before the Trash, each with five rules of
    // the kinds users write: a text, a date, a number, a tag and a
    // location; every other one matches any rule instead of all.
    static void add_smart_playlists()
    {
        constexpr double kYear2010 = 3'345'062'400.0;
        const char* const words[] = { "beach", "birthday", "rome", "concert", "lake" };
        auto& rows = Variables::state().MovieData;
        for (int n = 0; n < 10; ++n) {
            auto smart = std::make_shared<model::MovieDatabase>(false);
            smart->name = "Smart " + std::to_string(n + 1);
            smart->type = 2;
            smart->id = Variables::GetNewPlaylistID();
            smart->smart_live_update = true;
            smart->smart_enable_rules = true;
            smart->smartAny = n % 2 == 0 ? 2 : 1;
            smart->smartClass = {
                rule(1, 1, 0, words[n % 5]),
                rule(2, 10, kYear2010 + n * 86400.0 * 200),
                rule(6, 7, n % 5),
                rule(5, 1, 0, n % 2 == 0 ? "summer" : "kids"),
                rule(13, 1, 0, "movies"),
            };
            rows.insert(rows.end() - 1, smart);
        }
    }

    static std::unique_ptr<Browsing>& current()
    {
        static std::unique_ptr<Browsing> made;
        return made;
    }

    std::size_t m_videos;
    fw::ScopedProgramContext m_context;

public:
    std::shared_ptr<ui::MainWindow> window;
};

// The library's video numbers in name order, as the sort command starts.
std::vector<std::int32_t> name_order(const model::MovieDatabase& library)
{
    std::vector<std::int32_t> numbers = library.itemNums;
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The keys measured: display name, date created, author.
constexpr std::int64_t kKeys[] = { 13, 2, 15 };

const char* key_name(std::int64_t key)
{
    switch (key) {
    case 13: return "name";
    case 2: return "date";
    default: return "author";
    }
}

void BM_MergeSort(benchmark::State& state)
{
    Browsing& browsing = Browsing::of(static_cast<std::size_t>(state.range(0)));
    const auto key = static_cast<std::int32_t>(state.range(1));
    const std::vector<std::int32_t> start = name_order(browsing.library());
    Variables::state().SortReversed = false;
    for (auto _ : state) {
        std::vector<std::int32_t> list = start;
        browsing.window->state.sort.TempSortType = key;
        browsing.window->MergeSort(list, browsing.library().itemMovs);
        benchmark::DoNotOptimize(list.data());
    }
    state.SetLabel(key_name(key));
}

void BM_StableSort(benchmark::State& state)
{
    Browsing& browsing = Browsing::of(static_cast<std::size_t>(state.range(0)));
    const auto key = static_cast<std::int32_t>(state.range(1));
    const std::vector<std::int32_t> start = name_order(browsing.library());
    const auto& videos = browsing.library().itemMovs;
    for (auto _ : state) {
        std::vector<std::int32_t> list = start;
        std::stable_sort(list.begin(), list.end(), [&](std::int32_t a, std::int32_t b) {
            return ui::goes_before(*videos[static_cast<std::size_t>(a)], *videos[static_cast<std::size_t>(b)], key);
        });
        benchmark::DoNotOptimize(list.data());
    }
    state.SetLabel(key_name(key));
}

// A search typed into the search field: every video tested, the shown row
// filtered, the selection carried over.
void BM_GetNewSearch(benchmark::State& state)
{
    Browsing& browsing = Browsing::of(static_cast<std::size_t>(state.range(0)));
    const std::string typed = state.range(1) == 1 ? "a" : "beach";
    ui::MainWindow& window = *browsing.window;
    window.state.sort.SortedItemNums = name_order(browsing.library());
    std::size_t shown = 0;
    for (auto _ : state) {
        window.state.search.CurrentSearch = typed;
        window.state.search.UpdateSearch = true;
        Variables::state().NewSearch = true;
        Variables::state().SelectedMovies = { 1, 2, 3 };
        window.GetNewSearch();
        shown = window.state.search.SearchNames.size();
    }
    state.counters["shown"] = static_cast<double>(shown);
    state.SetLabel("\"" + typed + "\"");
}

// The whole sidebar brought up to date, as after a change to every video.
void BM_UpdateSidebar(benchmark::State& state)
{
    Browsing& browsing = Browsing::of(static_cast<std::size_t>(state.range(0)));
    const std::vector<std::int32_t> every_video = browsing.library().itemNums;
    const std::int32_t every_attribute[] = { -1 };
    for (auto _ : state)
        browsing.window->UpdateSidebar(every_video, every_attribute, -1);
    state.counters["rows"] = static_cast<double>(Variables::state().MovieData.size());
}

}

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::vector<std::int64_t> counts = bench::take_video_counts(argc, argv, { 100000 });
    bench::TemporaryHome home;
    fw::DesktopApplication application(argc, argv);
    for (const std::int64_t videos : counts) {
        for (const std::int64_t key : kKeys) {
            benchmark::RegisterBenchmark("BM_MergeSort", BM_MergeSort)->Args({ videos, key })->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark("BM_StableSort", BM_StableSort)->Args({ videos, key })->Unit(benchmark::kMillisecond);
        }
        for (const std::int64_t letters : { 1, 5 })
            benchmark::RegisterBenchmark("BM_GetNewSearch", BM_GetNewSearch)->Args({ videos, letters })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_UpdateSidebar", BM_UpdateSidebar)->Arg(videos)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Browsing::release();
    benchmark::Shutdown();
    return 0;
}
