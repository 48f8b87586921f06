#include "framework/gui/Canvas.h"
#include "framework/gui/DragItem.h"
#include "framework/gui/Window.h"
#include "support/gui/GuiDriver.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

using movarn::test::GuiDriver;

namespace {

using DragData = std::vector<std::pair<std::string, std::string>>;

// A window whose canvas, covering most of it, takes file drops and keeps
// what each drop brought.
class DropWindow final : public fw::Window {
public:
    DropWindow()
    {
        SetBounds(200, 150, 240, 160);
        Target = add<fw::Canvas>("Target");
        Target->SetBounds(10, 10, 200, 120);
        Target->AcceptFileDrop("folder;QuickTime Movie");
        Target->DropObject = [this](const fw::DragItem& item) {
            std::vector<std::string> paths;
            for (const fw::FolderItem& file : item.files)
                paths.push_back(file.NativePath());
            drops.push_back(paths);
            return take;
        };
    }

    fw::Canvas* Target { nullptr };
    bool take { true };
    std::vector<std::vector<std::string>> drops;
};

DragData uri_list(std::string text)
{
    return { { "text/uri-list", std::move(text) } };
}

struct DropCase {
    const char* what;
    DragData data;
    std::vector<std::string> paths;   // empty: the drag is refused and nothing is raised

    friend void PrintTo(const DropCase& drop, std::ostream* out) { *out << drop.what; }
};

class FileDrop : public ::testing::TestWithParam<DropCase> { };

TEST_P(FileDrop, FileAddressesBecomePathsInDragOrder)
{
    const DropCase& drop = GetParam();
    auto window = fw::make_window<DropWindow>();
    GuiDriver driver;
    const bool taken = driver.drop(*window, 60, 50, drop.data);
    if (drop.paths.empty()) {
        EXPECT_FALSE(taken);
        EXPECT_TRUE(window->drops.empty());
    } else {
        EXPECT_TRUE(taken);
        ASSERT_EQ(window->drops.size(), 1u);
        EXPECT_EQ(window->drops.front(), drop.paths);
    }
}

INSTANTIATE_TEST_SUITE_P(Drags, FileDrop,
    ::testing::Values(
        DropCase { "two files, percent-decoded, in drag order",
            uri_list("file:///tmp/Clip%20Two.mov\r\nfile:///tmp/a/Clip.mp4\r\n"),
            { "/tmp/Clip Two.mov", "/tmp/a/Clip.mp4" } },
        DropCase { "this computer named as localhost", uri_list("file://localhost/srv/Film.mkv"), { "/srv/Film.mkv" } },
        DropCase { "a comment line and UTF-8 names", uri_list("# from a file manager\r\nfile:///tmp/%C3%A9t%C3%A9.avi"),
            { "/tmp/\xC3\xA9t\xC3\xA9.avi" } },
        DropCase { "a name that is not UTF-8 keeps its bytes", uri_list("file:///tmp/%FF.mov"), { "/tmp/\xFF.mov" } },
        DropCase { "web addresses are left out", uri_list("https://example.com/v.mp4\r\nfile:///tmp/d.mov"),
            { "/tmp/d.mov" } },
        DropCase { "a file on another computer is no file here", uri_list("file://server/share/v.mp4"), {} },
        DropCase { "only web addresses", uri_list("https://example.com/v.mp4"), {} },
        DropCase { "plain text naming a path", DragData { { "text/plain", "/tmp/a.mov" } }, {} }),
    [](const ::testing::TestParamInfo<DropCase>& info) { return "case" + std::to_string(info.index); });

TEST(FileDropControl, TheHandlersAnswerIsTheDropsAnswer)
{
    auto window = fw::make_window<DropWindow>();
    window->take = false;
    GuiDriver driver;
    EXPECT_FALSE(driver.drop(*window, 60, 50, uri_list("file:///tmp/x.mov")));
    EXPECT_EQ(window->drops.size(), 1u);
}

TEST(FileDropControl, ADropAreaOverTheWindowTakesDropsButNoPresses)
{
    // A canvas under a drop area that covers the window, and one above it.
    auto window = fw::make_window<fw::Window>();
    window->SetBounds(200, 150, 240, 160);
    auto* under = window->add<fw::Canvas>("Under");
    under->SetBounds(10, 10, 100, 100);
    auto* area = window->add<fw::Canvas>("Area");
    area->SetBounds(0, 0, 240, 160);
    auto* above = window->add<fw::Canvas>("Above");
    above->SetBounds(150, 20, 40, 40);
    area->AcceptFileDrop("folder");
    std::vector<std::string> dropped;
    area->DropObject = [&](const fw::DragItem& item) {
        dropped.push_back(item.files.front().NativePath());
        return true;
    };
    std::vector<std::string> pressed;
    for (fw::Canvas* canvas : { under, area, above }) {
        canvas->MouseDown = [&pressed, canvas](int, int) {
            pressed.push_back(canvas->Name());
            return true;
        };
    }
    window->Show();
    GuiDriver driver;

    driver.click(*window, 50, 50);
    driver.click(*window, 160, 30);
    driver.click(*window, 120, 140);
    EXPECT_EQ(pressed, (std::vector<std::string> { "Under", "Above" })) << "presses go through the drop area";

    EXPECT_TRUE(driver.drop(*window, 50, 50, uri_list("file:///tmp/under.mov")));
    EXPECT_TRUE(driver.drop(*window, 160, 30, uri_list("file:///tmp/above.mov")));
    EXPECT_TRUE(driver.drop(*window, 120, 140, uri_list("file:///tmp/bare.mov")));
    EXPECT_EQ(dropped, (std::vector<std::string> { "/tmp/under.mov", "/tmp/above.mov", "/tmp/bare.mov" }));
}

TEST(FileDropControl, AHiddenDropAreaGetsNone)
{
    auto window = fw::make_window<DropWindow>();
    GuiDriver driver;
    window->Target->SetVisible(false);
    EXPECT_FALSE(driver.drop(*window, 150, 100, uri_list("file:///tmp/x.mov")));
    EXPECT_TRUE(window->drops.empty());
}

}
