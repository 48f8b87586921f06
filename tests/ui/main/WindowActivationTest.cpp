#include "ui/main/MainWindowTest.h"

#include "support/InstallUnowned.h"
#include "support/gui/FakeDesktop.h"
#include "ui/main/layout/MainLayoutServices.h"
#include "ui/toolkit/controls/BevelButtonClass.h"
#include "ui/toolkit/controls/WhiteButton.h"
#include "util/HelperState.h"

namespace {

// The window's events, raised as the desktop raises them.
struct WindowEvents : movarn::ui::MainWindow {
    static void activate(movarn::ui::MainWindow& window) { (window.*(&WindowEvents::Event_Activate))(); }
    static void deactivate(movarn::ui::MainWindow& window) { (window.*(&WindowEvents::Event_Deactivate))(); }
};

class AreasSeen final : public movarn::ui::MainLayoutServices {
public:
    int cleared_pictures { 0 };
    bool remote_item { false };

    void ClearDrawPictures() override { ++cleared_pictures; }
    bool sidebar_item_is_remote() override { return remote_item; }
};

class WindowActivationTest : public movarn::test::MainWindowTest {
protected:
    // The window, with the areas' fake in place of the window's own.
    movarn::ui::MainWindow& made_with_areas()
    {
        auto& main = made();
        movarn::test::install_unowned<movarn::ui::MainLayoutServices>(areas);
        return main;
    }

    movarn::test::FakeDesktop desktop;
    fw::ScopedOverride<const fw::Desktop> use_desktop { fw::desktop_in_use, desktop };
    AreasSeen areas;
};

TEST_F(WindowActivationTest, TheCachedPicturesGoOnlyWhenTheHighlightOrAppearanceChangedMeanwhile)
{
    struct Case {
        bool change_highlight, change_graphite;
        int cleared;
    };
    const Case cases[] = { { false, false, 0 }, { true, false, 1 }, { false, true, 1 } };
    auto& main = made_with_areas();
    WindowEvents::activate(main);
    EXPECT_EQ(areas.cleared_pictures, 1) << "the first activation: nothing was kept yet";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cleared);
        areas.cleared_pictures = 0;
        WindowEvents::deactivate(main);
        if (c.change_highlight)
            desktop.highlight = fw::Color { 120, 120, 120 };
        if (c.change_graphite)
            movarn::Variables::helpers().AppleGraphite = !movarn::Variables::helpers().AppleGraphite;
        WindowEvents::activate(main);
        EXPECT_EQ(areas.cleared_pictures, c.cleared);
    }
}

TEST_F(WindowActivationTest, TheControlsTakeTheWindowsLook)
{
    auto& main = made_with_areas();
    auto& add = main.control_as<movarn::ui::WhiteButton>("AddCanvas");
    auto& batch = main.control_as<movarn::ui::BevelButtonClass>("BatchButton");
    WindowEvents::deactivate(main);
    EXPECT_FALSE(main.state.activity.WindowActivated);
    EXPECT_FALSE(add.activated2);
    EXPECT_FALSE(batch.activated2);
    EXPECT_FALSE(batch.getEnabled());
    EXPECT_EQ(main.ControlNamed("RenameFocusRing")->Top(), -10000);

    areas.remote_item = true;
    WindowEvents::activate(main);
    EXPECT_TRUE(main.state.activity.WindowActivated);
    EXPECT_TRUE(add.activated2);
    EXPECT_TRUE(batch.activated2);
    EXPECT_FALSE(batch.getEnabled()) << "another computer's playlist is not renamed here";
    EXPECT_EQ(main.ControlNamed("RenameFocusRing")->Top(), -10000) << "activation does not bring the ring back";

    areas.remote_item = false;
    WindowEvents::activate(main);
    EXPECT_TRUE(batch.getEnabled());
}

}
