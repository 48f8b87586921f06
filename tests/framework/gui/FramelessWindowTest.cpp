#include "framework/base/Replaceable.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Menu.h"
#include "framework/gui/Picture.h"
#include "framework/gui/Window.h"
#include "framework/gui/backend/ControlPeer.h"
#include "framework/gui/backend/WindowPeer.h"
#include "support/gui/GuiDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using movarn::test::FakeDesktop;
using movarn::test::GuiDriver;

namespace {

constexpr int band = 6;

// A frameless window whose band is red but for its two outermost columns
// on each side, which it leaves unpainted, as rounded corners would. A
// canvas fills the content area's left edge.
class Strip final : public fw::Window {
public:
    Strip()
    {
        set_frameless(band);
        SetBounds(200, 150, 300, 200);
        SetHasBackColor(true);
        SetBackColor(fw::RGB(240, 240, 240));
        Edge = add<fw::Canvas>("Edge");
        Edge->SetBounds(0, 0, 40, 200);
        Edge->MouseDown = [this](int, int) {
            ++edge_presses;
            return true;
        };
        FramePaint = [](fw::Graphics& g) {
            g.SetForeColor(fw::RGB(200, 0, 0));
            g.FillRect(2, 0, g.Width() - 4, g.Height());
        };
        FrameMouseDown = [this](int x, int y) { band_presses.push_back({ x, y }); };
        FrameDoubleClick = [this](int x, int y) { band_double_clicks.push_back({ x, y }); };
    }

    struct Point {
        int x;
        int y;
        friend bool operator==(const Point&, const Point&) = default;
    };
    fw::Canvas* Edge { nullptr };
    int edge_presses { 0 };
    std::vector<Point> band_presses;
    std::vector<Point> band_double_clicks;
};

QWidget& widget_of(fw::Window& window)
{
    return *fw::backend::WindowAccess::peer(window).widget;
}

}

TEST(FramelessWindow, BoundsStayTheContentAreasWithTheBandAbove)
{
    auto window = fw::make_window<Strip>();
    EXPECT_EQ(window->band_height(), band);
    EXPECT_EQ(window->Top(), 150);
    EXPECT_EQ(window->Height(), 200);
    EXPECT_EQ(widget_of(*window).geometry(), QRect(200, 150 - band, 300, 200 + band));
    EXPECT_TRUE(widget_of(*window).windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(fw::backend::ControlAccess::peer(*window->Edge).widget().geometry(), QRect(0, band, 40, 200))
        << "controls sit below the band";

    widget_of(*window).setGeometry(210, 160 - band, 320, 250 + band);
    EXPECT_EQ(window->Left(), 210);
    EXPECT_EQ(window->Top(), 160);
    EXPECT_EQ(window->Width(), 320);
    EXPECT_EQ(window->Height(), 250) << "a resize by the desktop counts the content area";
    window->Close();
}

TEST(FramelessWindow, CaptureShowsTheBandTransparentWhereNothingIsPaintedWithOrWithoutACompositor)
{
    for (const bool composites : { true, false }) {
        FakeDesktop desktop;
        desktop.composites = composites;
        const fw::ScopedOverride use(fw::desktop_in_use, desktop);
        auto window = fw::make_window<Strip>();
        const fw::Picture shot = window->capture();
        ASSERT_EQ(shot.Height(), 200 + band);
        ASSERT_EQ(shot.Width(), 300);
        for (const int x : { 0, 1, 298, 299 }) {
            for (const int y : { 0, band - 1 })
                EXPECT_EQ(shot.Opacity(x, y), 0) << x << "," << y << " compositing " << composites;
        }
        EXPECT_EQ(shot.Opacity(150, 0), 255);
        EXPECT_EQ(shot.Pixel(150, 0), fw::RGB(200, 0, 0));
        EXPECT_EQ(shot.Pixel(150, band + 100), fw::RGB(240, 240, 240));
        EXPECT_EQ(shot.Opacity(0, band), 255) << "the content area's corners stay";
        window->Close();
    }
}

TEST(FramelessWindow, PressesAndDoubleClicksOnTheBandReachItsEvents)
{
    auto window = fw::make_window<Strip>();
    window->SetResizable(false);
    GuiDriver driver;
    driver.click(*window, 150, -3);
    EXPECT_EQ(window->band_presses, (std::vector<Strip::Point> { { 150, band - 3 } }));
    window->band_presses.clear();
    driver.double_click(*window, 100, -5);
    EXPECT_EQ(window->band_double_clicks, (std::vector<Strip::Point> { { 100, band - 5 } }));
    window->band_presses.clear();
    driver.click(*window, 150, 10);
    EXPECT_TRUE(window->band_presses.empty()) << "a press in the content area is the content's";
    window->Close();
}

TEST(FramelessWindow, PressesOnTheEdgesLeaveTheResizeToTheDesktopBeforeAnyControl)
{
    struct Case {
        const char* where;
        int x;
        int y;   // window coordinates: the band's top row is -band
        int edges;
    };
    using namespace fw::window_edge;
    const int right = 299;
    const int bottom = 199;
    const std::vector<Case> cases {
        { "left edge", 1, 100, Left },
        { "right edge", right - 2, 100, Right },
        { "top edge, in the band", 150, -band + 1, Top },
        { "bottom edge", 150, bottom - 3, Bottom },
        { "top left corner", 0, -band + 1, Left | Top },
        { "along the top near the left corner", 11, -band + 2, Left | Top },
        { "along the left near the top corner", 2, 12 - band - 1, Left | Top },
        { "top right corner", right - 11, -band + 1, Right | Top },
        { "bottom left corner", 3, bottom - 11, Left | Bottom },
        { "bottom right corner", right, bottom, Right | Bottom },
    };
    FakeDesktop& desktop = movarn::test::gui_test_desktop();
    for (const auto& c : cases) {
        auto window = fw::make_window<Strip>();
        desktop.system_resizes.clear();
        GuiDriver driver;
        driver.click(*window, c.x, c.y);
        ASSERT_EQ(desktop.system_resizes.size(), 1u) << c.where;
        EXPECT_EQ(desktop.system_resizes[0].first, window.get()) << c.where;
        EXPECT_EQ(desktop.system_resizes[0].second, c.edges) << c.where;
        EXPECT_EQ(window->edge_presses, 0) << c.where << ": the control under the edge sees nothing";
        EXPECT_TRUE(window->band_presses.empty()) << c.where;
        window->Close();
    }
}

TEST(FramelessWindow, AWindowTheUserMayNotResizeHasNoEdges)
{
    auto window = fw::make_window<Strip>();
    window->SetResizable(false);
    FakeDesktop& desktop = movarn::test::gui_test_desktop();
    desktop.system_resizes.clear();
    GuiDriver driver;
    driver.click(*window, 1, 100);
    driver.click(*window, 1, -band);
    EXPECT_TRUE(desktop.system_resizes.empty());
    EXPECT_EQ(window->edge_presses, 1);
    EXPECT_EQ(window->band_presses, (std::vector<Strip::Point> { { 1, 0 } }));
    window->Close();
}

TEST(FramelessWindow, TheMenuBarStandsBetweenTheBandAndTheContentArea)
{
    auto window = fw::make_window<Strip>();
    window->SetResizable(false);
    auto bar = std::make_shared<fw::MenuBar>();
    bar->Append(std::make_shared<fw::Menu>("File"));
    window->SetMenuBar(bar);
    GuiDriver::run_pending();
    const auto& peer = fw::backend::WindowAccess::peer(*window);
    ASSERT_NE(peer.menu_bar_widget, nullptr);
    const int bar_height = peer.menu_bar_widget->height();
    EXPECT_EQ(peer.menu_bar_widget->geometry().top(), band);
    EXPECT_EQ(widget_of(*window).geometry(), QRect(200, 150 - band - bar_height, 300, 200 + band + bar_height));
    EXPECT_EQ(fw::backend::ControlAccess::peer(*window->Edge).widget().geometry().top(), band + bar_height);
    GuiDriver driver;
    driver.click(*window, 150, -bar_height - 3);
    EXPECT_EQ(window->band_presses, (std::vector<Strip::Point> { { 150, band - 3 } }));
    const fw::Picture shot = window->capture();
    EXPECT_EQ(shot.Height(), band + bar_height + 200) << "band, menu bar and content";
    EXPECT_EQ(shot.Opacity(0, 0), 0);
    window->Close();
}
