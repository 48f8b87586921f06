#include "ui/main/BrowserLibrary.h"

#include "framework/base/ProgramContext.h"
#include "framework/gui/Color.h"
#include "framework/gui/Graphics.h"
#include "framework/locale/Locale.h"
#include "library/FormatCode.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/SidebarArtwork.h"
#include "store/library_store/LibraryDatabase.h"
#include "store/library_store/LibraryFolders.h"
#include "support/InstallUnowned.h"
#include "support/gui/GuiDriver.h"
#include "ui/artwork/CatalogueSidebarArtwork.h"
#include "ui/main/MainWindow.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "util/LocaleDateFormat.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace movarn::test {

namespace {

constexpr std::array kNames {
    "Beach Walk", "City Lights at Night", "Harbour", "Morning Run", "Grandma's Birthday Party in the Garden",
    "Snow Day", "Road Trip", "Concert", "Cooking Pasta", "Lake House", "First Steps", "Fireworks",
    "The Long Drive Home Through the Mountains", "Picnic", "Museum", "Rain", "Skate Park", "Sunset",
};

constexpr std::array kFormats {
    library::format_code::mpeg4, library::format_code::quicktime, library::format_code::matroska,
    library::format_code::avi, library::format_code::webm, library::format_code::mpeg,
};

// Full-size frames of the thumbnail shapes, as a video of that shape has.
constexpr std::array<std::array<int, 2>, std::size(kThumbnailShapes)> kFrameSizes { {
    { 1920, 1080 }, { 640, 480 }, { 720, 480 }, { 1080, 1920 }, { 1080, 1080 }, { 1920, 480 },
} };

}

BrowserLibraryTest::BrowserLibraryTest()
{
    // Names are cut to what the drawn text measures, as in the program.
    install_unowned<core::TextWidthMeasure>(measure);
    fw::program_context().install<model::SidebarArtwork>(std::make_shared<artwork::CatalogueSidebarArtwork>());
    add_library("Browser");
    make_current(0);
    Variables::CreateDirectories(true);
    Variables::LoadDatabase();
}

BrowserLibraryTest::~BrowserLibraryTest()
{
    if (main && !main->is_closed())
        main->Close();
}

std::shared_ptr<fw::Picture> BrowserLibraryTest::banded_picture(int width, int height, int seed)
{
    auto picture = std::make_shared<fw::Picture>(width, height);
    fw::Graphics& g = picture->Graphics();
    constexpr int bands = 6;
    for (int band = 0; band < bands; ++band) {
        const int hue = (seed * 37 + band * 40) % 256;
        g.SetForeColor(fw::RGB(hue, 255 - hue, (hue * 3 + 90) % 256));
        const int left = width * band / bands;
        g.FillRect(left, 0, width * (band + 1) / bands - left, height);
    }
    const int diameter = std::min(width, height) * 2 / 3;
    g.SetForeColor(fw::RGB(250, 250, 250));
    g.FillOval((width - diameter) / 2, (height - diameter) / 2, diameter, diameter);
    return picture;
}

model::MovieObject& BrowserLibraryTest::add_videos(int count)
{
    model::MovieDatabase& library = *Variables::state().MovieData.front();
    const std::size_t first = library.itemMovs.size();
    for (int n = 0; n < count; ++n) {
        const std::size_t index = first + static_cast<std::size_t>(n);
        auto movie = std::make_shared<model::MovieObject>();
        movie->display_name = kNames[index % kNames.size()];
        if (index >= kNames.size())
            movie->display_name += " " + std::to_string(index / kNames.size() + 1);
        movie->name = movie->display_name + ".mp4";
        movie->time = 7.0 + static_cast<double>(index * 97 % 3600);
        movie->size = 3.5 + static_cast<double>(index * 53 % 900);
        movie->rating = static_cast<std::int32_t>(index % 6);
        movie->date = 3'800'000'000.0 + static_cast<double>(index) * 86'400.0;
        movie->date_added = movie->date;
        movie->type = kFormats[index % kFormats.size()];
        const std::size_t shape = index % std::size(kThumbnailShapes);
        movie->width = kFrameSizes[shape][0];
        movie->height = kFrameSizes[shape][1];
        if (index != static_cast<std::size_t>(kVideoWithoutThumbnail))
            movie->pic = banded_picture(kThumbnailShapes[shape].width, kThumbnailShapes[shape].height,
                static_cast<int>(index));
        library.itemMovs.push_back(movie);
        library.itemNums.push_back(static_cast<std::int32_t>(library.itemMovs.size()) - 1);
    }
    return *library.itemMovs[first];
}

void BrowserLibraryTest::open_window(int width, int height)
{
    ui::carbon_menu_bar().initialize();
    main = fw::make_window<ui::MainWindow>();
    // The start-up's pictures and values: row heights, the stars', badges'
    // and arrows' shapes; dates and times as an English system shows them.
    main->BeginProgram();
    Variables::read_locale_date_format(fw::Locale::named("en_US"));
    main->ControlNamed("UnifiedTopCanvas")->SetBounds(0, 0, 10, 33);
    main->ControlNamed("UnifiedTopOverlay")->SetBounds(0, 0, 10, 33);
    main->ControlNamed("UnifiedBottomCanvas")->SetBounds(0, 0, 10, 31);
    main->ControlNamed("UnifiedBottomOverlay")->SetBounds(0, 0, 10, 31);
    main->ControlNamed("UnifiedMiddleOverlay")->SetBounds(0, 34, 200, 100);
    main->ControlNamed("SearchBar")->SetVisible(false);
    main->SetWidth(width);
    main->SetHeight(height);
    main->state.activity.WindowActivated = true;
    main->state.browser.CanUpdate = true;
    // No drag over the sidebar, as the start-up leaves it.
    Variables::start_assets().DragListIndex = -1;
    Variables::start_assets().DragInsertListIndex = -1;
    show_library_row();
}

void BrowserLibraryTest::show_library_row()
{
    main->UpdateSidebar(Variables::state().MovieData.front()->itemNums, {}, -1);
    list().forceSetListIndex(0);
    GuiDriver::run_pending();
}

void BrowserLibraryTest::show_view(std::int32_t view_type)
{
    main->ChangeView(view_type, true);
    main->DrawMovies();
    GuiDriver::run_pending();
}

void BrowserLibraryTest::select_positions(std::initializer_list<std::int32_t> positions)
{
    Variables::state().SelectedMovies.assign(positions);
    main->DrawMovies();
    GuiDriver::run_pending();
}

fw::Picture BrowserLibraryTest::content() const
{
    const fw::Picture whole = main->capture();
    const int content_top = whole.Height() - main->Height();
    fw::Picture picture(main->Width(), main->Height());
    picture.Graphics().DrawPicture(
        whole, 0, 0, main->Width(), main->Height(), 0, content_top, main->Width(), main->Height());
    return picture;
}

ui::MainSidebar& BrowserLibraryTest::list() const
{
    return main->control_as<ui::MainSidebar>("ListBox1");
}

}
