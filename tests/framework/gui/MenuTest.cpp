#include "framework/base/Exceptions.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/Font.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Menu.h"
#include "framework/gui/Window.h"
#include "framework/gui/backend/WindowPeer.h"
#include "framework/runtime/Thread.h"
#include "framework/runtime/Timer.h"
#include "framework/runtime/bzTimer.h"
#include "framework/time/Clock.h"
#include "support/EventLoop.h"
#include "support/gui/FieldWindow.h"
#include "support/gui/GuiDriver.h"

#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using movarn::test::FieldWindow;
using movarn::test::GuiDriver;
using movarn::test::NamedKey;
using movarn::test::OpenMenu;

namespace {

std::shared_ptr<fw::Menu> menu_of(const std::vector<std::string>& texts)
{
    auto menu = std::make_shared<fw::Menu>();
    std::uint32_t command = 1;
    for (const auto& text : texts)
        menu->Append(text, command++);
    return menu;
}

std::vector<std::string> texts_of(const fw::Menu& menu)
{
    std::vector<std::string> texts;
    for (int position = 1; position <= menu.Count(); ++position)
        texts.push_back(menu.Text(position));
    return texts;
}

// Pops the menu up at a point and lets the action work on it while it is open.
std::optional<fw::MenuChoice> pop_up(fw::Menu& menu, const std::function<void(OpenMenu&)>& action, int x = 300, int y = 200,
    int item_at_point = 0)
{
    GuiDriver driver;
    driver.on_next_popup(action);
    return menu.Popup(x, y, item_at_point);
}

struct RawCase {
    const char* name;
    std::function<void(fw::Menu&)> change;
    std::vector<std::string> expected;
};

}

TEST(Menu, RawOperationsCountFromOneWithHiddenItemsAndSeparators)
{
    const std::vector<RawCase> cases {
        { "insert after k makes item k + 1", [](fw::Menu& m) { m.InsertAfter(1, "X"); }, { "A", "X", "B", "C" } },
        { "insert after 0 goes to the top", [](fw::Menu& m) { m.InsertAfter(0, "X"); }, { "X", "A", "B", "C" } },
        { "insert past the end appends", [](fw::Menu& m) { m.InsertAfter(9, "X"); }, { "A", "B", "C", "X" } },
        { "a hidden item keeps its place", [](fw::Menu& m) { m.SetVisible(2, false); m.InsertAfter(2, "X"); }, { "A", "B", "X", "C" } },
        { "delete one", [](fw::Menu& m) { m.Delete(1); }, { "B", "C" } },
        { "delete a run", [](fw::Menu& m) { m.Delete(2, 2); }, { "A" } },
        { "delete past the end", [](fw::Menu& m) { m.Delete(3, 5); }, { "A", "B" } },
        { "text by position", [](fw::Menu& m) { m.SetText(3, "Z"); }, { "A", "B", "Z" } },
        { "outside the menu nothing happens", [](fw::Menu& m) { m.SetText(0, "Z"); m.SetText(4, "Z"); m.Delete(7, 2); }, { "A", "B", "C" } },
    };
    for (const auto& test : cases) {
        auto menu = menu_of({ "A", "B", "C" });
        test.change(*menu);
        EXPECT_EQ(texts_of(*menu), test.expected) << test.name;
    }
}

TEST(Menu, FindAnswersTheFirstItemOfACommandWhereverItNowStands)
{
    auto menu = menu_of({ "A", "B" });
    menu->Append("second B", 2);
    EXPECT_EQ(menu->Find(2), 2);
    menu->InsertAfter(0, "top");
    menu->SetVisible(1, false);
    EXPECT_EQ(menu->Find(2), 3);
    EXPECT_EQ(menu->Text(menu->Find(2)), "B");
    EXPECT_EQ(menu->Find(99), 0);
    menu->Append("-", 7);
    EXPECT_TRUE(menu->IsSeparator(menu->Count()));
    EXPECT_EQ(menu->Command(menu->Count()), 7u);
}

TEST(Menu, ShowsItsItemsAsTheUserSeesThem)
{
    auto menu = menu_of({ "Play Video", "Close", "Hidden", "-", "Tom & Jerry", "Show in Finder", "Quit" });
    menu->SetShortcutText(1, "Return");
    menu->SetKey(2, { .key = "W", .command = true });
    menu->SetVisible(3, false);
    menu->SetWording([](const std::string& text) { return text == "Show in Finder" ? std::string("Show in File Manager") : text; });
    menu->SetKey(7, { .key = "Q", .command = true });
    menu->SetShortcutText(7, "");
    std::vector<std::string> shown;
    pop_up(*menu, [&](OpenMenu& open) { shown = open.shown_texts(); });
    const std::vector<std::string> expected { "Play Video\tReturn", "Close\tCtrl+W", "-", "Tom & Jerry", "Show in File Manager", "Quit" };
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(menu->Text(6), "Show in Finder") << "the wording changes what is shown only";
    EXPECT_TRUE(menu->Key(7).empty()) << "a shortcut text unbinds the key";
}

TEST(Menu, PopupAnswersTheChosenItemAndItsMenu)
{
    auto menu = menu_of({ "A", "hidden", "C", "-", "More", "Off" });
    menu->SetVisible(2, false);
    auto more = menu_of({ "M1", "M2" });
    menu->SetSubmenu(5, more);
    menu->SetEnabled(6, false);
    struct ChoiceCase {
        const char* name;
        std::function<void(OpenMenu&)> act;
        std::shared_ptr<fw::Menu> menu;
        int position;
    };
    const std::vector<ChoiceCase> cases {
        { "the second shown item is the third", [](OpenMenu& m) { m.choose(2); }, menu, 3 },
        { "by the keys", [](OpenMenu& m) { m.press_key(NamedKey::Down); m.press_key(NamedKey::Return); }, menu, 1 },
        { "in a submenu", [](OpenMenu& m) { m.open_submenu(4).choose(2); }, more, 2 },
        { "dismissed", [](OpenMenu& m) { m.press_key(NamedKey::Escape); }, nullptr, 0 },
        { "a disabled item", [](OpenMenu& m) { m.choose(5); }, nullptr, 0 },
    };
    for (const auto& test : cases) {
        std::vector<int> actions;
        menu->Action = [&](int position) { actions.push_back(position); };
        const auto choice = pop_up(*menu, test.act);
        ASSERT_EQ(choice.has_value(), test.menu != nullptr) << test.name;
        if (!choice)
            continue;
        EXPECT_EQ(choice->menu, test.menu) << test.name;
        EXPECT_EQ(choice->position, test.position) << test.name;
        if (test.menu == menu) {
            EXPECT_EQ(actions, std::vector<int> { test.position }) << test.name;
        }
    }
}

TEST(Menu, PopupPutsTheGivenItemAtThePointOrItsCornerThere)
{
    auto menu = menu_of({ "A", "B", "C", "D" });
    int left = 0;
    int top = 0;
    int third_top = 0;
    int item_height = 0;
    const auto measure = [&](OpenMenu& open) {
        left = open.left();
        top = open.top();
        third_top = open.item_top(3);
        item_height = open.item_top(4) - open.item_top(3);
    };
    pop_up(*menu, measure, 400, 300);
    EXPECT_EQ(left, 400);
    EXPECT_EQ(top, 300);
    pop_up(*menu, measure, 400, 300, 3);
    EXPECT_EQ(left, 400);
    EXPECT_LT(std::abs(third_top - 300), item_height) << "the third item lies at the point";
    EXPECT_LT(top, 300);
}

TEST(Menu, WhileAPopupIsOpenTimersWaitAndRunLoopTimersFire)
{
    fw::ManualClock clock;
    fw::ScopedOverride use(fw::clock_in_use, clock);
    fw::Timer timer;
    int timer_actions = 0;
    timer.Action = [&] { ++timer_actions; };
    timer.SetPeriod(10);
    timer.SetMode(fw::TimerMode::Single);
    fw::bzTimer animation;
    int animation_actions = 0;
    animation.Action = [&] { ++animation_actions; };
    animation.set_period(10);
    animation.set_mode(2);
    auto menu = menu_of({ "A" });
    int timer_actions_while_open = -1;
    pop_up(*menu, [&](OpenMenu&) {
        movarn::test::let_time_pass(clock, 30);
        timer_actions_while_open = timer_actions;
    });
    EXPECT_EQ(timer_actions_while_open, 0);
    EXPECT_EQ(animation_actions, 3);
    movarn::test::run_pass();
    EXPECT_EQ(timer_actions, 1) << "the timer fires once the popup is gone";
    animation.close();
}

TEST(Menu, APopupFromAThreadIsRefused)
{
    auto menu = menu_of({ "A" });
    fw::Thread thread;
    bool refused = false;
    thread.RunEvent = [&] {
        try {
            menu->Popup(100, 100);
        } catch (const fw::RuntimeException&) {
            refused = true;
        }
    };
    thread.Run();
    ASSERT_TRUE(movarn::test::run_loop_until([&] { return thread.State() == fw::ThreadState::NotRunning; }));
    EXPECT_TRUE(refused);
}

namespace {

class PaintedWindow final : public fw::Window {
public:
    PaintedWindow()
    {
        SetBounds(100, 200, 400, 300);
        Paint = [](fw::Graphics& g) {
            g.SetForeColor(fw::RGB(0, 0, 200));
            g.FillRect(100, 0, 10, 10);
        };
        Corner = add<fw::Canvas>("Corner");
        Corner->SetBounds(0, 0, 50, 50);
        Corner->Paint = [](fw::Graphics& g) {
            g.SetForeColor(fw::RGB(200, 0, 0));
            g.FillRect(0, 0, g.Width(), g.Height());
        };
        Corner->MouseDown = [this](int x, int y) {
            presses.push_back(std::to_string(x) + "," + std::to_string(y));
            return true;
        };
    }
    fw::Canvas* Corner { nullptr };
    std::vector<std::string> presses;
};

std::shared_ptr<fw::MenuBar> bar_of(const std::vector<std::shared_ptr<fw::Menu>>& menus)
{
    auto bar = std::make_shared<fw::MenuBar>();
    for (const auto& menu : menus)
        bar->Append(menu);
    return bar;
}

}

TEST(Menu, AMenuBarShowsAboveTheContentAreaWhichKeepsItsPlace)
{
    auto window = fw::make_window<PaintedWindow>();
    window->Show();
    auto file = menu_of({ "New", "Open" });
    file->SetTitle("File");
    window->SetMenuBar(bar_of({ file }));
    GuiDriver::run_pending();
    EXPECT_EQ((std::vector<int> { window->Left(), window->Top(), window->Width(), window->Height() }), (std::vector<int> { 100, 200, 400, 300 }));
    const QWidget& widget = *fw::backend::WindowAccess::peer(*window).widget;
    const int bar_height = 200 - widget.geometry().top();
    EXPECT_GT(bar_height, 10) << "the window grew upwards by the bar";
    EXPECT_EQ(widget.height(), 300 + bar_height);
    const fw::Picture content = window->capture();
    EXPECT_EQ(content.Height(), 300);
    EXPECT_EQ(content.Pixel(0, 0), fw::RGB(200, 0, 0)) << "the content area starts below the bar";
    EXPECT_EQ(content.Pixel(100, 0), fw::RGB(0, 0, 200)) << "and so does the window's own drawing";
    GuiDriver driver;
    driver.click(*window, 10, 20);
    EXPECT_EQ(window->presses, std::vector<std::string> { "10,20" });

    std::vector<std::string> events;
    file->AboutToShow = [&] { events.push_back("show"); };
    file->Action = [&](int position) { events.push_back("action " + std::to_string(position)); };
    driver.on_next_popup([](OpenMenu& open) { open.choose(2); });
    driver.open_menu_bar_menu(*window, "File");
    GuiDriver::run_pending();
    EXPECT_EQ(events, (std::vector<std::string> { "show", "action 2" }));

    window->SetMenuBar(nullptr);
    EXPECT_EQ(widget.geometry(), QRect(100, 200, 400, 300));
    window->Close();
}

// A control placed above the content area, added after the menu bar, lies
// under it: a click on a menu's title opens the menu.
TEST(Menu, AControlAboveTheContentAreaNeverTakesTheMenuBarsClicks)
{
    auto file = menu_of({ "New", "Open" });
    file->SetTitle("File");
    struct BarFirst final : fw::Window {
        explicit BarFirst(std::shared_ptr<fw::MenuBar> bar)
        {
            SetBounds(100, 200, 400, 300);
            SetMenuBar(std::move(bar));
            auto* over = add<fw::Canvas>("Over");
            over->SetBounds(0, -40, 300, 40);
            over->MouseDown = [this](int, int) {
                ++presses;
                return true;
            };
        }
        int presses { 0 };
    };
    auto window = fw::make_window<BarFirst>(bar_of({ file }));
    window->Show();
    GuiDriver::run_pending();
    bool opened = false;
    GuiDriver driver;
    driver.on_next_popup([&](OpenMenu&) { opened = true; });
    driver.open_menu_bar_menu(*window, "File");
    GuiDriver::run_pending();
    EXPECT_TRUE(opened);
    EXPECT_EQ(window->presses, 0);
    window->Close();
}

namespace {

// A program menu bar with Select All (Ctrl+A, which a text field would
// take itself) and Close (Ctrl+W, which it would not), enabled only by the
// key matching.
struct ProgramBar {
    ProgramBar()
    {
        edit->Append("Select All");
        edit->SetKey(1, { .key = "A", .command = true });
        edit->Append("Close");
        edit->SetKey(2, { .key = "W", .command = true });
        edit->SetEnabled(1, false);
        edit->SetEnabled(2, false);
        edit->Action = [this](int position) { chosen.push_back(position); };
        bar->Append(edit);
        bar->KeyMatching = [this] {
            ++matchings;
            edit->SetEnabled(1, enable);
            edit->SetEnabled(2, enable);
        };
        fw::set_program_menu_bar(bar);
    }
    ~ProgramBar() { fw::set_program_menu_bar(nullptr); }

    std::shared_ptr<fw::Menu> edit { std::make_shared<fw::Menu>("Edit") };
    std::shared_ptr<fw::MenuBar> bar { std::make_shared<fw::MenuBar>() };
    bool enable { false };
    int matchings { 0 };
    std::vector<int> chosen;
};

}

TEST(Menu, KeysOfTheProgramsMenusGoToEnabledItemsElseToTheFocusedField)
{
    struct KeyCase {
        const char* name;
        int frame;
        bool enable;
        std::string key;
        std::vector<int> chosen;
        std::vector<std::string> field_keys;
    };
    const std::vector<KeyCase> cases {
        { "disabled, a key the field takes", fw::Window::DocumentFrame, false, "a", {}, { "a" } },
        { "disabled, a key the field ignores", fw::Window::DocumentFrame, false, "w", {}, { "w" } },
        { "enabled, a key the field would take", fw::Window::DocumentFrame, true, "a", { 1 }, {} },
        { "enabled, another key", fw::Window::DocumentFrame, true, "w", { 2 }, {} },
        { "enabled, in a modal dialog", fw::Window::MovableModalFrame, true, "w", { 2 }, {} },
    };
    for (const auto& test : cases) {
        ProgramBar program;
        program.enable = test.enable;
        auto window = fw::make_window<FieldWindow>(test.frame);
        window->Show();
        window->Field->SetFocus();
        GuiDriver::run_pending();
        GuiDriver driver;
        driver.type_text(*window, test.key, { .ctrl = true });
        EXPECT_EQ(program.chosen, test.chosen) << test.name;
        EXPECT_EQ(window->field_keys, test.field_keys) << test.name;
        EXPECT_EQ(program.matchings, 1) << test.name << ": one enabling pass per key press";
        window->Close();
    }
}

TEST(Menu, PlainTypingStartsNoEnablingPass)
{
    ProgramBar program;
    auto window = fw::make_window<FieldWindow>();
    window->Show();
    window->Field->SetFocus();
    GuiDriver::run_pending();
    GuiDriver driver;
    driver.type_text(*window, "aw");
    EXPECT_EQ(program.matchings, 0);
    EXPECT_EQ(window->Field->Text(), "aw");
    window->Close();
}

TEST(Menu, WindowMenuHandlersAnswerByNameIgnoringCase)
{
    auto window = fw::make_window<PaintedWindow>();
    int runs = 0;
    window->AddMenuHandler("WindowBringAlltoFront", [&] { ++runs; return true; });
    window->AddMenuHandler("EditCut", [] { return false; });
    EXPECT_TRUE(window->handle_menu_command("WindowBringAllToFront"));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(window->handle_menu_command("EditCut")) << "the handler declined";
    EXPECT_FALSE(window->handle_menu_command("EditPaste"));
    window->AddMenuHandler("editcut", [] { return true; });
    EXPECT_TRUE(window->handle_menu_command("EditCut")) << "the later handler replaced the earlier";
    window->Close();
}

TEST(Menu, FontFamiliesListTheInstalledFonts)
{
    const auto families = fw::font_families();
    EXPECT_NE(std::find(families.begin(), families.end(), "DejaVu Sans"), families.end());
}

TEST(Menu, ItemKindsLookRight)
{
    auto menu = menu_of({ "Plain", "Checked", "Unchecked", "Radio on", "Radio off", "Indented twice", "Bold italic", "Disabled",
        "-", "With icon", "Submenu", "Play Video", "Close" });
    menu->SetChecked(2, true);
    menu->SetCheckable(3, true);
    menu->SetRadio(4, true);
    menu->SetChecked(4, true);
    menu->SetRadio(5, true);
    menu->SetIndent(6, 2);
    menu->SetFont(7, { .name = "System", .bold = true, .italic = true });
    menu->SetEnabled(8, false);
    fw::Picture icon(16, 16);
    icon.Graphics().SetForeColor(fw::RGB(0, 120, 220));
    icon.Graphics().FillOval(0, 0, 16, 16);
    icon.Mask().Graphics().SetForeColor(fw::RGB(255, 255, 255));
    icon.Mask().Graphics().FillRect(0, 0, 16, 16);
    icon.Mask().Graphics().SetForeColor(fw::RGB(0, 0, 0));
    icon.Mask().Graphics().FillOval(0, 0, 16, 16);
    menu->SetIcon(10, icon);
    menu->SetSubmenu(11, menu_of({ "Inside" }));
    menu->SetShortcutText(12, "Return");
    menu->SetKey(13, { .key = "W", .command = true });
    fw::Picture shot;
    pop_up(*menu, [&](OpenMenu& open) { shot = open.capture(); });
    movarn::test::save_screenshot(shot, "menu-item-kinds");
    EXPECT_GT(shot.Height(), 13 * 15);
}
