#include "framework/base/Replaceable.h"
#include "framework/gui/Graphics.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "support/gui/FakeDesktop.h"
#include "ui/toolkit/fakes/FieldTest.h"
#include "ui/toolkit/fields/UnifiedTitle.h"
#include "util/HelperState.h"

#include <memory>
#include <string>
#include <vector>

using movarn::test::FieldTest;
using movarn::test::MouseButton;
using movarn::test::OpenMenu;
using movarn::test::PlainWindow;
using movarn::ui::UnifiedTitle;
namespace Variables = movarn::Variables;

namespace {

class UnifiedTitleTest : public FieldTest {
protected:
    UnifiedTitle& open_title(bool chooser, const std::string& text, int width = 200)
    {
        window = fw::make_window<PlainWindow>([&](PlainWindow& w) {
            title = w.add<UnifiedTitle>("UnifiedTitle1");
            title->SetBounds(20, 10, width, 22);
            title->isLibraryChooser = chooser;
        });
        title->setText(text);
        window->Show();
        movarn::test::run_pending();
        return *title;
    }

    void add_libraries(const std::vector<std::string>& names, std::size_t current)
    {
        auto& state = Variables::state();
        for (const auto& name : names) {
            auto library = std::make_shared<movarn::library::LibraryClass>();
            library->name = name;
            state.LibraryData.push_back(library);
        }
        state.LibraryCurrent = state.LibraryData[current];
    }

    // Clicks the title and runs the action on its menu; answers whether one opened.
    bool click(const std::function<void(OpenMenu&)>& action, MouseButton button = MouseButton::Left)
    {
        bool opened = false;
        driver.on_next_popup([&](OpenMenu& menu) {
            opened = true;
            action(menu);
        });
        driver.click(*window, 40, 20, button);
        return opened;
    }

    ~UnifiedTitleTest() override
    {
        if (window)
            window->Close();
    }

    std::shared_ptr<PlainWindow> window;
    UnifiedTitle* title { nullptr };
};

}

TEST_F(UnifiedTitleTest, AFittingTextIsWholeAndALongOneLosesItsMiddle)
{
    UnifiedTitle& t = open_title(true, "Movies");
    EXPECT_EQ(t.shown_text(), "Movies");
    EXPECT_GT(t.text_width, 0);
    const std::string long_name = "Family films from the summer holidays of every year since 1998";
    t.setText(long_name);
    const std::string shown = t.shown_text();
    EXPECT_TRUE(shown.starts_with("Family")) << shown;
    EXPECT_TRUE(shown.ends_with("1998")) << shown;
    EXPECT_NE(shown.find("..."), std::string::npos);
    fw::Picture scratch(1, 1);
    scratch.Graphics().SetTextSize(UnifiedTitle::text_size);
    EXPECT_LE(scratch.Graphics().StringWidth(shown), 200 - 10 - 18);
}

TEST_F(UnifiedTitleTest, TheChooserMenuChecksTheCurrentLibraryAndEndsWithRename)
{
    add_libraries({ "Movies" }, 0);
    UnifiedTitle& t = open_title(true, "Movies");
    std::vector<std::string> shown;
    EXPECT_TRUE(click([&](OpenMenu& menu) {
        shown = menu.shown_texts();
        menu.choose(1);
    }));
    EXPECT_EQ(shown, (std::vector<std::string> { "Movies", "-", "Rename..." }));
    EXPECT_TRUE(windows.calls.empty()) << "the current library again does nothing";
    EXPECT_FALSE(t.pushed);
}

TEST_F(UnifiedTitleTest, ChoosingSwitchesLibrariesOrRenamesOne)
{
    add_libraries({ "Movies", "Travel" }, 0);
    open_title(true, "Movies");
    click([](OpenMenu& menu) { menu.choose(2); });
    EXPECT_EQ(windows.calls, std::vector<std::string> { "switch to library 1" });
    windows.calls.clear();
    click([](OpenMenu& menu) { menu.choose(4); });
    EXPECT_EQ(windows.calls, (std::vector<std::string> { "prefs opens on 4", "prefs show", "edit library name" }));
}

TEST_F(UnifiedTitleTest, AltClickGoesStraightToTheLibrariesPane)
{
    struct Case {
        bool prefs_open;
        int pane;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases {
        { false, 0, { "prefs opens on 4", "prefs show" } },
        { true, 2, { "prefs show", "prefs toolbar 4", "prefs pane 4" } },
        { true, 4, { "prefs show" } },
    };
    movarn::test::FakeDesktop desktop;
    desktop.keys.option = true;
    fw::ScopedOverride<const fw::Desktop> alt_held(fw::desktop_in_use, desktop);
    open_title(true, "Movies");
    for (const auto& c : cases) {
        windows.calls.clear();
        Variables::helpers().PrefsWinOpen = c.prefs_open;
        windows.prefs_pane = c.pane;
        EXPECT_FALSE(click([](OpenMenu& menu) { menu.dismiss(); })) << "no menu";
        EXPECT_EQ(windows.calls, c.calls) << c.prefs_open << " " << c.pane;
    }
}

TEST_F(UnifiedTitleTest, AContextualClickOrAPlainTitleOpensNothing)
{
    add_libraries({ "Movies" }, 0);
    UnifiedTitle& t = open_title(true, "Movies");
    EXPECT_FALSE(click([](OpenMenu& menu) { menu.dismiss(); }, MouseButton::Right));
    EXPECT_FALSE(t.pushed);
    window->Close();
    open_title(false, "Sheet");
    EXPECT_FALSE(click([](OpenMenu& menu) { menu.dismiss(); }));
}

TEST_F(UnifiedTitleTest, Screenshot)
{
    add_libraries({ "Movies" }, 0);
    UnifiedTitle& t = open_title(true, "Family Movies", 160);
    t.hover = false;
    const fw::Picture rest = t.capture();
    t.hover = true;
    const fw::Picture hovered = t.capture();
    t.pushed = true;
    const fw::Picture pressed = t.capture();
    t.pushed = false;
    t.hover = false;
    fw::Picture sheet = fw::NewPicture(rest.Width(), rest.Height() * 3 + 8, 32);
    fw::Graphics& g = sheet.Graphics();
    g.DrawPicture(rest, 0, 0);
    g.DrawPicture(hovered, 0, rest.Height() + 4);
    g.DrawPicture(pressed, 0, 2 * rest.Height() + 8);
    movarn::test::save_screenshot(sheet, "fields-title");
    EXPECT_EQ(hovered.Pixel(4, 11), (fw::Color { 185, 185, 185 })) << "the hover pill";
    EXPECT_EQ(pressed.Pixel(4, 11), (fw::Color { 175, 175, 175 })) << "the pressed pill";
    EXPECT_NE(rest.Pixel(4, 11), (fw::Color { 185, 185, 185 }));
}
