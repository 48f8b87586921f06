#include "LibraryRows.h"
#include "MainWindowTest.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/runtime/Timer.h"
#include "model/ListBoxHeading.h"
#include "support/EventLoop.h"
#include "support/InstallUnowned.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/browser/BrowserPaint.h"
#include "ui/main/browser/BrowserPaintValues.h"
#include "ui/main/browser/FinishingLayers.h"
#include "ui/main/browser/GalleryStep.h"
#include "ui/main/browser/ListViewStep.h"
#include "ui/main/browser/ThumbnailGridStep.h"
#include "ui/toolkit/controls/GraySlider.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "ui/toolkit/menus/CarbonMenuItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movarn::test {
namespace {

using ui::BrowserPaintValues;

// The steps of the paint pass that later parts of the browser draw:
// each notes that it ran and what the set-up handed it.
struct StepsSeen {
    std::vector<std::string> ran;
    std::optional<BrowserPaintValues> finishing;
};

template <class Step>
class StepRecorder final : public Step {
public:
    StepRecorder(StepsSeen& seen, std::string name)
        : m_seen(seen)
        , m_name(std::move(name))
    {
    }
    void paint(fw::Graphics& /*g*/, BrowserPaintValues& values) override
    {
        m_seen.ran.push_back(m_name);
        if (m_name == "finishing")
            m_seen.finishing = values;
    }

private:
    StepsSeen& m_seen;
    std::string m_name;
};

// A list column of that width, whatever its kind's limits.
model::ListBoxHeading column(std::int32_t width, bool visible = true)
{
    model::ListBoxHeading heading(2, width, visible);
    heading.width = width;
    return heading;
}

class RemotePlaylist final : public model::RendezvousItem { };

// The browser canvas as the window places it in its browser area.
constexpr int kWidth = 300;
constexpr int kHeight = 200;

class BrowserPaint : public MainWindowTest {
protected:
    BrowserPaint()
    {
        made();
        install_unowned<model::SidebarServices>(sidebar);
        install_unowned<ui::ThumbnailGridStep>(grid);
        install_unowned<ui::ListViewStep>(list);
        install_unowned<ui::GalleryStep>(gallery);
        install_unowned<ui::FinishingLayers>(finishing);
        LibraryRows::add_row(1);   // a playlist
        remote_row = LibraryRows::add_row(2);
        LibraryRows::add_row(3);   // the Trash
        window->control_as<fw::Control>("BackRect").SetBounds(199, 39, kWidth + 17, kHeight + 2);
        window->UpdateMainCanvas_move();
        window->state.browser.RowHeight = 18;
        window->state.browser.ThumbnailSize = 126;
    }

    fw::Picture paint(bool single_column = false)
    {
        seen = {};
        fw::Picture picture(kWidth, kHeight);
        window->UpdateMainCanvas2(picture.Graphics(), single_column);
        return picture;
    }

    void make_remote(bool loaded)
    {
        auto remote = std::make_shared<RemotePlaylist>();
        remote->loaded_movies = loaded;
        LibraryRows::rows()[static_cast<std::size_t>(remote_row)]->rendezvous = remote;
    }

    LibraryRows rows;
    ShownRow sidebar;
    StepsSeen seen;
    StepRecorder<ui::ThumbnailGridStep> grid { seen, "grid" };
    StepRecorder<ui::ListViewStep> list { seen, "list" };
    StepRecorder<ui::GalleryStep> gallery { seen, "gallery" };
    StepRecorder<ui::FinishingLayers> finishing { seen, "finishing" };
    std::int32_t remote_row { 0 };
};

const fw::Color kGridBackground { 50, 50, 50 };
const fw::Color kBackground { 55, 55, 55 };
const fw::Color kBand { 62, 62, 62 };
const fw::Color kSeparator { 45, 45, 45 };

TEST_F(BrowserPaint, AnEmptyViewPaintsItsBackgroundAndOnlyTheFinishingLayers)
{
    window->state.list_view.ListBoxHeadings
        = { column(100), column(50, false), column(80) };
    struct Case {
        std::int32_t view;
        // Expected colours down the column x = 10 and along the row y = 25.
        std::vector<std::pair<int, fw::Color>> down;
        std::vector<std::pair<int, fw::Color>> along;
    };
    const std::int32_t gallery_row = window->GetPicture_gallery_offset(-1);
    const Case cases[] = {
        { 0, { { 0, kGridBackground }, { 199, kGridBackground } }, { { 99, kGridBackground }, { 299, kGridBackground } } },
        // List rows of 18: even rows banded; separators on the last pixel of
        // each shown column, the hidden one taking no width.
        { 1, { { 0, kBand }, { 17, kBand }, { 18, kBackground }, { 36, kBand }, { 199, kBackground } },
            { { 98, kBackground }, { 99, kSeparator }, { 100, kBackground }, { 179, kSeparator }, { 229, kBackground } } },
        { 2, { { 0, kBand }, { gallery_row - 1, kBand }, { gallery_row, kBackground } },
            { { 99, kBand }, { 179, kBand } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        Variables::state().ViewType = c.view;
        const fw::Picture picture = paint();
        EXPECT_EQ(seen.ran, std::vector<std::string> { "finishing" });
        for (const auto& [y, colour] : c.down)
            EXPECT_EQ(picture.Pixel(10, y), colour) << "y " << y;
        for (const auto& [x, colour] : c.along)
            EXPECT_EQ(picture.Pixel(x, 25), colour) << "x " << x;
    }
}

TEST_F(BrowserPaint, ShownVideosGoToTheStepOfTheViewThenTheFinishingLayers)
{
    LibraryRows::add_video("Beach");
    window->state.search.SearchNames = { 0 };
    const std::pair<std::int32_t, std::vector<std::string>> cases[]
        = { { 0, { "grid", "finishing" } }, { 1, { "list", "finishing" } }, { 2, { "gallery", "finishing" } },
              { 7, { "finishing" } } };
    for (const auto& [view, steps] : cases) {
        Variables::state().ViewType = view;
        paint();
        EXPECT_EQ(seen.ran, steps) << view;
    }
}

TEST_F(BrowserPaint, TheTrashHoldsItsOwnVideosAndEveryOtherRowTheLibrarys)
{
    make_remote(true);
    const std::int32_t trash = static_cast<std::int32_t>(LibraryRows::rows().size()) - 1;
    struct Case {
        std::int32_t selected;
        std::int32_t holder;
        std::string kind;
    };
    const Case cases[] = { { 0, 0, "normal" }, { 1, 0, "normal" }, { trash, trash, "trash" },
        { remote_row, remote_row, "rendezvous" } };
    for (const Case& c : cases) {
        sidebar.row = c.selected;
        paint();
        ASSERT_TRUE(seen.finishing.has_value()) << c.selected;
        EXPECT_EQ(seen.finishing->holder.row, c.holder) << c.selected;
        EXPECT_EQ(seen.finishing->holder.kind, c.kind) << c.selected;
        EXPECT_EQ(seen.finishing->shown_videos, &LibraryRows::rows()[static_cast<std::size_t>(c.holder)]->itemMovs);
    }
}

TEST_F(BrowserPaint, NoSelectedRowPaintsTheBackgroundOnly)
{
    for (const std::int32_t selected : { -1, 4, 99 }) {
        sidebar.row = selected;
        Variables::state().ViewType = 1;
        const fw::Picture picture = paint();
        EXPECT_TRUE(seen.ran.empty()) << selected;
        EXPECT_EQ(picture.Pixel(10, 5), kBand) << selected;
        EXPECT_EQ(picture.Pixel(10, 20), kBackground) << selected;
    }
}

TEST_F(BrowserPaint, TheValuesHandedOnComeFromTheScrollBarsAndTheThumbnailSize)
{
    Variables::state().ViewType = 1;
    Variables::state().ShowRating = true;
    auto& horizontal = window->control_as<ui::NewScrollBar>("ScrollBar4");
    horizontal.set_maximum(500);
    horizontal.set_value(120);
    window->state.list_view.ListBoxHeadings = { column(100), column(60),
        column(200), column(300) };
    paint();
    ASSERT_TRUE(seen.finishing.has_value());
    EXPECT_EQ(seen.finishing->horizontal_scroll, 120);
    EXPECT_EQ(seen.finishing->thumbnail_height, 126 * 0.75);
    EXPECT_EQ(seen.finishing->thumbnail_height_rounded, 95);
    EXPECT_EQ(seen.finishing->rating_offset, 22);
    // The first column ends at -20: the second is the first painted, from
    // x -20; the fourth reaches the right edge.
    EXPECT_EQ(seen.finishing->columns.first, 1);
    EXPECT_EQ(seen.finishing->columns.left, -20);
    EXPECT_EQ(seen.finishing->columns.last, 3);
    EXPECT_FALSE(seen.finishing->rebuilt);

    Variables::state().ViewType = 0;
    paint();
    EXPECT_EQ(seen.finishing->horizontal_scroll, 0) << "only the list scrolls sideways";
}

TEST(ListColumnRange, ColumnsMeetingTheCanvasAndTheirSeparators)
{
    const std::vector<model::ListBoxHeading> columns
        = { column(100), column(50, false), column(80),
              column(120) };
    struct Case {
        std::int32_t scroll, width, dragged;
        std::int32_t first, last, left;
        std::vector<std::int32_t> separators;
    };
    const Case cases[] = {
        { 0, 1000, -1, 0, 3, 0, { 99, 179, 299 } },   // short of the edge: up to the last column
        { 100, 1000, -1, 0, 3, -100, { -1, 79, 199 } },   // the first column's edge exactly at x 0 still counts
        { 101, 1000, -1, 2, 3, -1, { 78, 198 } },
        { 0, 150, -1, 0, 2, 0, { 99, 179 } },   // stops at the column reaching the right edge
        { 0, 1000, 2, 0, 3, 0, { 99, 299 } },   // the dragged column has none
    };
    for (const Case& c : cases) {
        const auto range = ui::list_column_range(columns, c.scroll, c.width, c.dragged);
        EXPECT_EQ(range.first, c.first) << c.scroll << " " << c.width;
        EXPECT_EQ(range.last, c.last) << c.scroll << " " << c.width;
        EXPECT_EQ(range.left, c.left) << c.scroll << " " << c.width;
        EXPECT_EQ(range.separators, c.separators) << c.scroll << " " << c.width;
    }
}

TEST_F(BrowserPaint, TheDraggedColumnsPicturePaintsItAloneWithoutSeparators)
{
    window->state.list_view.ListBoxHeadings = { column(100), column(80) };
    Variables::start_assets().DragHeadingOpen = true;
    Variables::start_assets().DragOffsetY = 2;
    Variables::state().ViewType = 1;
    fw::Picture picture = paint();
    EXPECT_EQ(picture.Pixel(99, 25), kSeparator);
    EXPECT_EQ(picture.Pixel(179, 25), kBackground) << "the dragged column leaves its separator out";

    picture = paint(true);
    EXPECT_EQ(seen.finishing->columns.first, 1);
    EXPECT_EQ(seen.finishing->columns.last, 1);
    EXPECT_EQ(seen.finishing->columns.left, 0);
    EXPECT_EQ(picture.Pixel(99, 25), kBackground);
}

class ConnectingPlaylist : public BrowserPaint {
protected:
    ConnectingPlaylist()
    {
        make_remote(false);
        sidebar.row = remote_row;
    }

    // The dot slots that differ from the picture with no large dot.
    std::vector<int> large_dots(const fw::Picture& picture, const fw::Picture& none) const
    {
        std::vector<int> large;
        const int left = static_cast<int>(kWidth / 2.0 - 42);
        for (int i = 0; i < 5; ++i) {
            bool differs = false;
            for (int x = left + i * 17; x < left + i * 17 + 17 && !differs; ++x) {
                for (int y = kHeight / 2; y < kHeight && !differs; ++y)
                    differs = picture.Pixel(x, y) != none.Pixel(x, y);
            }
            if (differs)
                large.push_back(i + 1);
        }
        return large;
    }
};

TEST_F(ConnectingPlaylist, TheDotsAdvanceEvery120MillisecondsOneStepInSixWithoutALargeDot)
{
    auto& timer = window->member_as<fw::Timer>("LoadingTimer");
    window->state.browser.LoadAnim = 0;
    timer.SetMode(fw::TimerMode::Multiple);
    const fw::Picture none = paint();
    EXPECT_TRUE(seen.ran.empty()) << "a connecting playlist shows neither the videos nor the finishing layers";

    const std::vector<int> expected[] = { { 1 }, { 2 }, { 3 }, { 4 }, { 5 }, {}, { 1 } };
    for (const auto& dots : expected) {
        let_time_pass(clock, 120);
        EXPECT_EQ(large_dots(paint(), none), dots) << window->state.browser.LoadAnim;
    }
    EXPECT_EQ(timer.Mode(), fw::TimerMode::Multiple);
}

TEST_F(ConnectingPlaylist, TheListCountsFourStepsAndTheTimerStopsOnceTheVideosHaveArrived)
{
    Variables::state().ViewType = 1;
    auto& timer = window->member_as<fw::Timer>("LoadingTimer");
    window->state.browser.LoadAnim = 5;
    paint();
    EXPECT_EQ(window->state.browser.LoadAnim, 3) << "the list shows at most three full stops";
    timer.SetMode(fw::TimerMode::Multiple);
    std::vector<std::int32_t> steps;
    for (int tick = 0; tick < 5; ++tick) {
        let_time_pass(clock, 120);
        steps.push_back(window->state.browser.LoadAnim);
    }
    EXPECT_EQ(steps, (std::vector<std::int32_t> { 0, 1, 2, 3, 0 }));

    make_remote(true);
    let_time_pass(clock, 120);
    EXPECT_EQ(timer.Mode(), fw::TimerMode::Off);
    paint();
    EXPECT_EQ(seen.ran, std::vector<std::string> { "finishing" });
}


class LayoutPass : public BrowserPaint {
protected:
    LayoutPass()
    {
        auto& slider = window->control_as<ui::GraySlider>("MainSlider");
        slider.setMinimum(100);
        slider.setMaximum(240);
    }

    void lay_out(const std::string& action)
    {
        window->state.browser.ScaleScroll = action;
        window->DrawMovies();
    }
};

TEST_F(LayoutPass, TheGridTakesItsColumnsFromTheWidthAndStretchesTheThumbnails)
{
    struct Case {
        std::int32_t width, slider;
        double ratio;
        std::int32_t columns, size;
    };
    const Case cases[] = { { 800, 126, 1.0, 5, 142 }, { 800, 126, 0.5, 5, 134 }, { 800, 240, 1.0, 3, 240 },
        { 100, 126, 1.0, 1, 70 } };
    for (const Case& c : cases) {
        window->state.browser.MainCanvas_content_width = c.width;
        window->control_as<ui::GraySlider>("MainSlider").setValue(c.slider);
        window->state.browser.ThumbnailResizeRatio = c.ratio;
        lay_out("nothing!");
        EXPECT_EQ(window->state.browser.NumMoviesX, c.columns) << c.width << " " << c.slider;
        EXPECT_EQ(window->state.browser.ThumbnailSize, c.size) << c.width << " " << c.slider;
        EXPECT_EQ(window->control_as<fw::Control>("HelpTagRect").Width(), c.size);
    }
}

TEST_F(LayoutPass, AnEmptyGridHasNoRangeAndEveryPassLeavesNoPendingAction)
{
    window->state.browser.MainCanvas_content_width = 800;
    auto& vertical = window->control_as<ui::NewScrollBar>("ScrollBar1");
    for (const char* action : { "yes", "change", "scroll movie", "new import", "switch views!",
             "switch views! and change!", "update headers", "", "nothing!" }) {
        SCOPED_TRACE(action);
        vertical.set_maximum(500);
        vertical.set_value(300);
        window->state.browser.OldViewType = 0;
        lay_out(action);
        EXPECT_EQ(vertical.Maximum(), 0);
        EXPECT_EQ(vertical.Value(), 0);
        EXPECT_EQ(window->state.browser.ScaleScroll, "nothing!");
        EXPECT_EQ(window->state.browser.OldViewType, -1);
        EXPECT_TRUE(window->state.browser.CanUpdate);
    }
}

TEST_F(LayoutPass, SwitchingViewsMovesTheHeaderAndTheSliderUnlessThePlayerShows)
{
    auto& bar = ui::carbon_menu_bar();
    bar.initialize();
    auto& header = window->control_as<fw::Control>("HeaderCanvas");
    auto& back_rect = window->control_as<fw::Control>("BackRect");
    auto& slider = window->control_as<fw::Control>("MainSlider");
    auto& small = window->control_as<fw::Canvas>("SmallCanvas");
    struct Case {
        std::int32_t from, to;
        bool player;
        bool header_after, slider_after, small_after;
        int top;
        bool names_item;
    };
    // The browser area's top as the window's layout gives it: below the
    // header in the list, unmoved while the player shows.
    const Case cases[] = {
        { 0, 1, false, true, false, false, 49, false },
        { 1, 0, false, false, true, true, 33, true },
        { 0, 1, true, false, false, true, 33, false },
        { 1, 0, true, false, false, true, 33, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to) + (c.player ? " with the player" : ""));
        window->control_as<fw::Control>("BackButton").SetVisible(c.player);
        window->control_as<fw::Control>("WatchCanvas").SetVisible(!c.player);
        header.SetVisible(c.from == 1 && !c.player);
        slider.SetVisible(c.from != 1 && !c.player);
        small.SetVisible(true);
        window->state.browser.OldViewType = c.from;
        Variables::state().ViewType = c.to;
        lay_out("switch views!");
        EXPECT_EQ(header.Visible(), c.header_after);
        EXPECT_EQ(slider.Visible(), c.slider_after);
        EXPECT_EQ(small.Visible(), c.small_after);
        EXPECT_EQ(back_rect.Top(), c.top);
        EXPECT_EQ(bar.ViewShowNames->visible(), c.names_item);
        EXPECT_EQ(bar.ViewShowDates->visible(), c.to == 1);
    }
}

}
}
