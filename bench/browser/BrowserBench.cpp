// Painting and working in the browser of a large library, offscreen, in a
// 1280 x 800 main window laid out as at start-up and showing the library
// row. Every video has a thumbnail file (JPEG) in the library's cache folder
// and no picture in memory, so painting reads them as the program does.
// Per view (grid, list, gallery): a paint with every cached picture dropped
// (cold) and with everything cached (warm), a scroll through the whole view
// a page at a time with the cached pictures' memory afterwards, reading one
// thumbnail file, and the frame after an arrow key, a few pixels of window
// resize, a step of the thumbnail slider and a wheel notch.
// Usage: browser_bench [--videos=N[,N...]] [benchmark options]

#include "SyntheticLibrary.h"
#include "support/TemporaryHome.h"
#include "support/VideoCounts.h"
#include "core/TextWidthMeasure.h"
#include "drawing/JpegExport.h"
#include "drawing/PictureTextMeasure.h"
#include "framework/base/ProgramContext.h"
#include "framework/files/FolderItem.h"
#include "framework/gui/Color.h"
#include "framework/gui/DesktopApplication.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Keys.h"
#include "framework/gui/Picture.h"
#include "framework/locale/Locale.h"
#include "model/CellRecords.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/SidebarArtwork.h"
#include "store/library_store/FixedRows.h"
#include "store/library_store/LibraryFolders.h"
#include "ui/artwork/CatalogueSidebarArtwork.h"
#include "ui/main/MainWindow.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/main/startup/StartupLibrary.h"
#include "ui/toolkit/controls/GraySlider.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "util/LocaleDateFormat.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace movarn;

constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 800;

// Thumbnail shapes as the program keeps them: wide, 4:3, 3:2, tall,
// square and panoramic.
struct Shape {
    int width;
    int height;
};
constexpr Shape kShapes[] = { { 320, 180 }, { 320, 240 }, { 360, 240 }, { 180, 320 }, { 200, 200 }, { 400, 100 } };

// Bands of colour round a light circle, different for each seed.
fw::Picture banded_picture(Shape shape, int seed)
{
    fw::Picture picture(shape.width, shape.height);
    fw::Graphics& g = picture.Graphics();
    constexpr int bands = 6;
    for (int band = 0; band < bands; ++band) {
        const int hue = (seed * 37 + band * 40) % 256;
        g.SetForeColor(fw::RGB(hue, 255 - hue, (hue * 3 + 90) % 256));
        const int left = shape.width * band / bands;
        g.FillRect(left, 0, shape.width * (band + 1) / bands - left, shape.height);
    }
    const int diameter = std::min(shape.width, shape.height) * 2 / 3;
    g.SetForeColor(fw::RGB(250, 250, 250));
    g.FillOval((shape.width - diameter) / 2, (shape.height - diameter) / 2, diameter, diameter);
    return picture;
}

std::string file_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The memory of every picture the library's videos keep: thumbnails, item
// pictures, selection strips and list cells, at four bytes a pixel.
double cached_picture_bytes(const model::MovieDatabase& library)
{
    double bytes = 0;
    const auto add = [&bytes](const std::shared_ptr<fw::Picture>& picture) {
        if (picture)
            bytes += 4.0 * picture->Width() * picture->Height();
    };
    for (const auto& movie : library.itemMovs) {
        add(movie->pic);
        add(movie->drawPicture);
        add(movie->selectedPicture);
        add(movie->disabledPicture);
        for (const auto& cell : movie->list_view_images) {
            if (!cell)
                continue;
            add(cell->drawPicture);
            add(cell->selectedPicture);
            add(cell->disabledPicture);
        }
    }
    return bytes;
}

// A program context holding a synthetic library whose thumbnails are files,
// and the main window laid out over it; made again only when the size
// changes.
class Browser final {
public:
    static Browser& of(std::size_t videos)
    {
        std::unique_ptr<Browser>& made = current();
        if (!made || made->m_videos != videos) {
            made.reset();
            made = std::make_unique<Browser>(videos);
        }
        return *made;
    }
    // Closes the window while the application still runs.
    static void release() { current().reset(); }

    explicit Browser(std::size_t videos)
        : m_videos(videos)
    {
        fw::program_context().install<core::TextWidthMeasure>(std::make_shared<drawing::PictureTextMeasure>());
        fw::program_context().install<model::SidebarArtwork>(std::make_shared<artwork::CatalogueSidebarArtwork>());
        ui::load_library_data("Bench");
        Variables::CreateDirectories(true);
        tools::make_synthetic_library(videos, videos / 100, 20260101);
        store::make_missing_fixed_rows(false);
        write_thumbnail_files();
        open_window();
    }
    ~Browser()
    {
        if (window && !window->is_closed())
            window->Close();
    }
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    [[nodiscard]] model::MovieDatabase& library() const { return *Variables::state().MovieData.front(); }
    [[nodiscard]] ui::NewScrollBar& vertical() const { return window->control_as<ui::NewScrollBar>("ScrollBar1"); }
    [[nodiscard]] std::int32_t shown() const { return static_cast<std::int32_t>(library().itemNums.size()); }

    // The view type shown from the top, the first video selected.
    void show(std::int32_t view_type)
    {
        window->ChangeView(view_type, true);
        Variables::state().SelectedMovies = { 1 };
        vertical().set_value(0);
        window->DrawMovies();
        settle();
    }

    // Pending events handled as the program's loop would.
    static void settle() { fw::Application::current()->DoEvents(); }

    // One paint of the browser canvas, as the canvas's Paint event runs it.
    void paint()
    {
        const auto& canvas = window->control_as<fw::Control>("MainCanvas");
        if (m_canvas.is_nil() || m_canvas.Width() != canvas.Width() || m_canvas.Height() != canvas.Height())
            m_canvas = fw::Picture(std::max(canvas.Width(), 1), std::max(canvas.Height(), 1));
        window->UpdateMainCanvas2(m_canvas.Graphics(), false);
        benchmark::ClobberMemory();
    }

    // Every cached picture dropped, the thumbnails too.
    void drop_pictures()
    {
        window->ClearDrawPictures();
        for (const auto& movie : library().itemMovs)
            movie->pic = nullptr;
    }

private:
    // A few distinct JPEGs of different shapes, written once each through
    // the program's export and copied to every video's file name.
    void write_thumbnail_files()
    {
        const std::optional<fw::FolderItem> folder = Variables::MovieLibraryFolder();
        if (!folder)
            return;
        constexpr int kDistinct = 12;
        std::vector<std::string> jpegs;
        for (int n = 0; n < kDistinct; ++n) {
            auto file = folder->TrueChild("bench-thumbnail-" + std::to_string(n) + ".jpg");
            if (!file || !Variables::exportAsMovarnJPEG(*file, banded_picture(kShapes[n % std::size(kShapes)], n), 80))
                continue;
            jpegs.push_back(file_bytes(file->NativePath()));
            file->Delete();
        }
        if (jpegs.empty())
            return;
        std::size_t n = 0;
        for (const auto& movie : library().itemMovs) {
            movie->pic = nullptr;
            const auto file = folder->TrueChild(movie->name);
            if (!file)
                continue;
            const std::string& jpeg = jpegs[n++ % jpegs.size()];
            std::ofstream(file->NativePath(), std::ios::binary).write(jpeg.data(), static_cast<std::streamsize>(jpeg.size()));
        }
    }

    // The window as the start-up leaves it: the start-up's pictures and
    // values, the bars' fixed parts, English dates, the library row shown.
    void open_window()
    {
        ui::carbon_menu_bar().initialize();
        window = fw::make_window<ui::MainWindow>();
        window->BeginProgram();
        Variables::read_locale_date_format(fw::Locale::named("en_US"));
        window->ControlNamed("UnifiedTopCanvas")->SetBounds(0, 0, 10, 33);
        window->ControlNamed("UnifiedTopOverlay")->SetBounds(0, 0, 10, 33);
        window->ControlNamed("UnifiedBottomCanvas")->SetBounds(0, 0, 10, 31);
        window->ControlNamed("UnifiedBottomOverlay")->SetBounds(0, 0, 10, 31);
        window->ControlNamed("UnifiedMiddleOverlay")->SetBounds(0, 34, 200, 100);
        window->ControlNamed("SearchBar")->SetVisible(false);
        window->SetWidth(kWindowWidth);
        window->SetHeight(kWindowHeight);
        window->state.activity.WindowActivated = true;
        window->state.browser.CanUpdate = true;
        Variables::state().MainWinOpen = true;
        Variables::start_assets().DragListIndex = -1;
        Variables::start_assets().DragInsertListIndex = -1;
        window->UpdateSidebar(library().itemNums, {}, -1);
        window->control_as<ui::MainSidebar>("ListBox1").forceSetListIndex(0);
        settle();
    }

    static std::unique_ptr<Browser>& current()
    {
        static std::unique_ptr<Browser> made;
        return made;
    }

    std::size_t m_videos;
    fw::ScopedProgramContext m_context;
    fw::Picture m_canvas;

public:
    std::shared_ptr<ui::MainWindow> window;
};

const char* view_name(std::int64_t view)
{
    switch (view) {
    case 0: return "grid";
    case 1: return "list";
    default: return "gallery";
    }
}

Browser& browser_in_view(benchmark::State& state)
{
    Browser& browser = Browser::of(static_cast<std::size_t>(state.range(0)));
    browser.show(static_cast<std::int32_t>(state.range(1)));
    state.SetLabel(view_name(state.range(1)));
    return browser;
}

void BM_PaintCold(benchmark::State& state)
{
    Browser& browser = browser_in_view(state);
    for (auto _ : state) {
        state.PauseTiming();
        browser.drop_pictures();
        state.ResumeTiming();
        browser.paint();
    }
}

void BM_PaintWarm(benchmark::State& state)
{
    Browser& browser = browser_in_view(state);
    browser.paint();
    for (auto _ : state)
        browser.paint();
}

// Cached pictures that pass this mean they grow with the library; the
// scroll stops there rather than take the machine's memory.
constexpr double kCachedPictureCap = 1024.0 * 1024.0 * 1024.0;
constexpr std::int64_t kPagesBetweenMemoryChecks = 10;

void BM_ScrollThrough(benchmark::State& state)
{
    Browser& browser = browser_in_view(state);
    ui::NewScrollBar& vertical = browser.vertical();
    const int page = std::max(browser.window->control_as<fw::Control>("MainCanvas").Height(), 1);
    std::int64_t pages = 0;
    bool over_cap = false;
    for (auto _ : state) {
        pages = 0;
        vertical.set_value(0);
        browser.paint();
        while (vertical.Value() < vertical.Maximum() && !over_cap) {
            vertical.set_value(std::min(vertical.Value() + page, vertical.Maximum()));
            Browser::settle();
            browser.paint();
            if (++pages % kPagesBetweenMemoryChecks == 0) {
                state.PauseTiming();
                over_cap = cached_picture_bytes(browser.library()) > kCachedPictureCap;
                state.ResumeTiming();
            }
        }
    }
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["cached_MB"] = cached_picture_bytes(browser.library()) / (1024.0 * 1024.0);
    if (over_cap)
        state.SetLabel(std::string(view_name(state.range(1))) + ", stopped: cached pictures over 1 GiB");
    browser.drop_pictures();
}

void BM_ReadThumbnail(benchmark::State& state)
{
    Browser& browser = browser_in_view(state);
    model::MovieObject& movie = *browser.library().itemMovs.front();
    for (auto _ : state) {
        movie.pic = nullptr;
        browser.window->LoadPreview("normal", 0);
    }
    if (!movie.pic)
        state.SkipWithError("the thumbnail file was not read");
}

// Right moves along the first row (back to its start at the row's end, as
// the key stops there); Down moves through the whole view, scrolling.
void BM_ArrowKeyToFrame(benchmark::State& state)
{
    Browser& browser = browser_in_view(state);
    const bool right = state.range(2) == 0;
    const std::string key(right ? fw::keys::RightArrow : fw::keys::DownArrow);
    const std::int32_t columns = std::max(browser.window->state.browser.NumMoviesX, 1);
    auto& selected = Variables::state().SelectedMovies;
    browser.paint();
    for (auto _ : state) {
        const bool at_end = selected.empty() || (right ? selected.back() % columns == 0 : selected.back() > browser.shown() - columns);
        if (at_end) {
            state.PauseTiming();
            browser.show(static_cast<std::int32_t>(state.range(1)));
            browser.paint();
            state.ResumeTiming();
        }
        const std::int32_t before = selected.empty() ? 0 : selected.back();
        browser.window->MainCanvas_KeyDown(key);
        Browser::settle();
        browser.paint();
        if (selected.empty() || selected.back() == before) {
            state.SkipWithError("the arrow key did not move the selection");
            return;
        }
    }
    state.SetLabel(std::string(view_name(state.range(1))) + (right ? " right" : " down"));
}

void BM_LiveResizeFrame(benchmark::State& state)
{
    Browser& browser = browser_in_view(state);
    browser.paint();
    int step = 4;
    for (auto _ : state) {
        browser.window->SetWidth(browser.window->Width() + step);
        step = -step;
        Browser::settle();
        browser.paint();
    }
    browser.window->SetWidth(kWindowWidth);
    Browser::settle();
}

void BM_SliderDragFrame(benchmark::State& state)
{
    Browser& browser = browser_in_view(state);
    auto& slider = browser.window->control_as<ui::GraySlider>("MainSlider");
    const std::int32_t start = slider.getValue();
    const std::int32_t step = start < slider.getMaximum() ? 1 : -1;
    browser.paint();
    for (auto _ : state) {
        // setValue raises the slider's ValueChanged, which the window handles.
        slider.setValue(slider.getValue() == start ? start + step : start);
        Browser::settle();
        browser.paint();
    }
    slider.setValue(start);
    Browser::settle();
}

void BM_WheelScrollFrame(benchmark::State& state)
{
    Browser& browser = browser_in_view(state);
    ui::NewScrollBar& vertical = browser.vertical();
    browser.paint();
    for (auto _ : state) {
        if (vertical.Value() >= vertical.Maximum()) {
            state.PauseTiming();
            vertical.set_value(0);
            browser.paint();
            state.ResumeTiming();
        }
        const int before = vertical.Value();
        browser.window->MainCanvas_MouseWheel(kWindowWidth / 2, kWindowHeight / 2, 0, 1);
        Browser::settle();
        browser.paint();
        if (vertical.Value() == before) {
            state.SkipWithError("the wheel did not scroll");
            return;
        }
    }
}

}

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::vector<std::int64_t> counts = bench::take_video_counts(argc, argv, { 10000 });
    bench::TemporaryHome home;
    fw::DesktopApplication application(argc, argv);
    const auto add = [](const char* name, void (*run)(benchmark::State&), std::int64_t videos, std::int64_t view) {
        benchmark::RegisterBenchmark(name, run)->Args({ videos, view })->Unit(benchmark::kMillisecond);
    };
    for (const std::int64_t videos : counts) {
        for (const std::int64_t view : { 0, 1, 2 }) {
            add("BM_PaintCold", BM_PaintCold, videos, view);
            add("BM_PaintWarm", BM_PaintWarm, videos, view);
            benchmark::RegisterBenchmark("BM_ScrollThrough", BM_ScrollThrough)
                ->Args({ videos, view })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
            if (view == 0)
                add("BM_ReadThumbnail", BM_ReadThumbnail, videos, view);
            for (const std::int64_t key : { 0, 1 }) {
                if (key == 1 || view == 0)
                    benchmark::RegisterBenchmark("BM_ArrowKeyToFrame", BM_ArrowKeyToFrame)
                        ->Args({ videos, view, key })
                        ->Unit(benchmark::kMillisecond);
            }
            add("BM_LiveResizeFrame", BM_LiveResizeFrame, videos, view);
            if (view != 1)
                add("BM_SliderDragFrame", BM_SliderDragFrame, videos, view);
            add("BM_WheelScrollFrame", BM_WheelScrollFrame, videos, view);
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    Browser::release();
    benchmark::Shutdown();
    return 0;
}
