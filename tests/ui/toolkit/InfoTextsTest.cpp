#include "framework/gui/Graphics.h"
#include "ui/toolkit/Colors.h"
#include "ui/toolkit/fakes/FieldTest.h"
#include "ui/toolkit/fields/InfoTexts.h"
#include "ui/toolkit/windows/WindowManager.h"

#include <memory>
#include <string>
#include <vector>

using movarn::test::FieldTest;
using movarn::test::PlainWindow;
using movarn::ui::GrayBar;
using movarn::ui::InfoPaneText;
using movarn::ui::InfoText3Class;

namespace {

constexpr fw::Color red { 150, 0, 0 };
constexpr fw::Color grey { 54, 54, 54 };

class InfoTextsTest : public FieldTest {
protected:
    void open_window()
    {
        window = fw::make_window<PlainWindow>(
            [&](PlainWindow& w) {
                status = w.add<InfoText3Class>("InfoText3");
                status->SetBounds(10, 10, 300, 24);
                bar_control = w.add<GrayBar>("SharingBar");
                bar_control->SetBounds(10, 44, 300, 28);
                bar_control->SetVisibility = [this](bool visible) { events.push_back(visible ? "shown" : "hidden"); };
                bar_control->Resized = [this] { events.push_back("resized"); };
            },
            320, 84);
        window->Show();
        movarn::test::run_pending();
    }

    ~InfoTextsTest() override
    {
        if (window)
            window->Close();
    }

    std::shared_ptr<PlainWindow> window;
    InfoText3Class* status { nullptr };
    GrayBar* bar_control { nullptr };
    std::vector<std::string> events;
};

}

TEST_F(InfoTextsTest, AnInfoPaneItemStartsWithItsDefaults)
{
    const InfoPaneText item;
    EXPECT_TRUE(item.visible);
    EXPECT_EQ(item.left, 4);
    EXPECT_EQ(item.width, 45);
    EXPECT_EQ(item.height, 20);
    EXPECT_EQ(item.top, 0);
    EXPECT_EQ(item.text, "");
    EXPECT_EQ(item.textColor, (fw::Color { 0, 0, 0 }));
}

TEST_F(InfoTextsTest, TheStatusColourFollowsTheWindowThatWroteIt)
{
    struct Case {
        const char* name;
        bool import;
        bool web;
        bool require_password;
        bool password;
        bool rename;
        std::string text;
        fw::Color colour;
    };
    const fw::Color label = windows.label_colour;
    const std::vector<Case> cases {
        { "none open", false, false, false, false, false, "Please wait", grey },
        { "import", true, false, true, false, true, "Please wait", label },
        { "online video", false, true, true, false, false, "Loading", label },
        { "require password, please", false, false, true, false, false, "please choose a password", red },
        { "require password, other", false, false, true, false, false, "Saved", grey },
        { "password window", false, false, false, true, true, "The password", label },
        { "rename, the", false, false, false, false, true, "THE name is taken", red },
        { "rename, please", false, false, false, false, true, "Please type a name", red },
        { "rename, other", false, false, false, false, true, "Renamed 3 videos", grey },
        { "prefix longer than the text", false, false, false, false, true, "Th", grey },
    };
    for (const auto& c : cases) {
        movarn::WindowManager::State& open = movarn::WindowManager::state();
        open.ImportWindow_open = c.import;
        open.AddWebMovieWindow_open = c.web;
        open.RequirePasswordWindow_open = c.require_password;
        open.PasswordWindow_open = c.password;
        open.RenameWindow_open = c.rename;
        EXPECT_EQ(InfoText3Class::text_colour(c.text), c.colour) << c.name;
    }
}

TEST_F(InfoTextsTest, TheStatusLineIsCentredAndDimmedWhileTheWindowIsInactive)
{
    open_window();
    const auto darkest = [](const fw::Picture& picture, int& left, int& right) {
        fw::Color found { 255, 255, 255 };
        left = picture.Width();
        right = -1;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                const fw::Color pixel = picture.Pixel(x, y);
                if (pixel.red < 200) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
                if (pixel.red < found.red)
                    found = pixel;
            }
        }
        return found;
    };
    int left = 0;
    int right = 0;
    darkest(status->capture(), left, right);
    EXPECT_EQ(right, -1) << "an empty text draws nothing";

    windows.status_text = "Importing 3 of 12 videos";
    const fw::Color active = darkest(status->capture(), left, right);
    EXPECT_EQ(active, grey);
    EXPECT_LE(std::abs(left - (299 - right)), 2) << "centred";
    windows.activated = false;
    const fw::Color inactive = darkest(status->capture(), left, right);
    EXPECT_EQ(inactive, movarn::Colors::disabled(grey));
}

TEST_F(InfoTextsTest, TheDarkBarTellsItsOwnerEveryTime)
{
    open_window();
    bar_control->set_visibility(false);
    bar_control->set_visibility(false);
    EXPECT_FALSE(bar_control->Visible());
    bar_control->set_visibility(true);
    bar_control->resize();
    EXPECT_EQ(events, (std::vector<std::string> { "hidden", "hidden", "shown", "resized" }));
    EXPECT_EQ(bar_control->width_alloc, 100);
    EXPECT_EQ(bar_control->height_alloc, 0);
}

TEST_F(InfoTextsTest, AOnePixelBarShowsOnlyItsBottomLine)
{
    open_window();
    bar_control->SetHeight(1);
    bar_control->update();
    const fw::Picture shot = bar_control->capture();
    EXPECT_EQ(shot.Pixel(50, 0), (fw::Color { 88, 88, 88 }));
}

TEST_F(InfoTextsTest, Screenshot)
{
    open_window();
    windows.status_text = "Importing 3 of 12 videos...";
    status->Refresh();
    bar_control->update();
    const fw::Picture shot = window->capture();
    movarn::test::save_screenshot(shot, "fields-status-and-bar");
    EXPECT_EQ(shot.Pixel(100, 44 + 27), (fw::Color { 88, 88, 88 })) << "the bar's bottom line";
}
