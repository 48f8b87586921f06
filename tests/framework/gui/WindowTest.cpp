#include "framework/base/Exceptions.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/DesktopApplication.h"
#include "framework/gui/EditField.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/PagePanel.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/ScrollBar.h"
#include "framework/gui/Window.h"
#include "framework/gui/backend/ControlPeer.h"
#include "framework/gui/backend/WindowPeer.h"
#include "support/gui/GuiDriver.h"

#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using movarn::test::GuiDriver;

namespace {

class LifecycleWindow final : public fw::Window {
public:
    explicit LifecycleWindow(std::vector<std::string>& log)
    {
        for (const char* name : { "First", "Second" }) {
            auto* canvas = add<fw::Canvas>(name);
            canvas->Open = [&log, name] { log.push_back(std::string(name) + " Open"); };
            canvas->Close = [&log, name] { log.push_back(std::string(name) + " Close"); };
        }
        Open = [&log] { log.push_back("window Open"); };
        CloseEvent = [&log] { log.push_back("window Close"); };
    }
};

bool shown_by_desktop(fw::Window& window)
{
    return fw::backend::WindowAccess::peer(window).widget->isVisible();
}

}

TEST(Window, OpensControlsThenItselfOnceAndClosesTheSameWay)
{
    std::vector<std::string> log;
    auto window = fw::make_window<LifecycleWindow>(log);
    EXPECT_EQ(log, (std::vector<std::string> { "First Open", "Second Open", "window Open" }));
    EXPECT_EQ(fw::DesktopApplication::current()->windows().back(), window);
    log.clear();
    window->Close();
    window->Close();
    EXPECT_EQ(log, (std::vector<std::string> { "First Close", "Second Close", "window Close" }));
    EXPECT_TRUE(window->is_closed());
    EXPECT_TRUE(fw::DesktopApplication::current()->windows().empty());
}

TEST(Window, TheTitleBarsCloseButtonClosesItTheFrameworksWay)
{
    std::vector<std::string> log;
    auto window = fw::make_window<LifecycleWindow>(log);
    log.clear();
    fw::backend::WindowAccess::peer(*window).widget->close();
    GuiDriver::run_pending();
    EXPECT_EQ(log, (std::vector<std::string> { "First Close", "Second Close", "window Close" }));
    EXPECT_TRUE(window->is_closed());
    EXPECT_TRUE(fw::DesktopApplication::current()->windows().empty());
}

TEST(Window, ClosingFromItsOwnButtonLetsTheHandlerFinish)
{
    struct ClosingWindow final : fw::Window {
        explicit ClosingWindow(std::string& after_close)
        {
            SetBounds(100, 100, 200, 100);
            OKButton = add<fw::PushButton>("OKButton");
            OKButton->SetBounds(10, 10, 80, 30);
            OKButton->Action = [this, &after_close] {
                Close();
                // The window and its controls are still whole here.
                after_close = OKButton->Name() + " " + std::to_string(ControlCount());
            };
        }
        fw::PushButton* OKButton { nullptr };
    };
    std::string after_close;
    std::weak_ptr<ClosingWindow> watch;
    {
        auto window = fw::make_window<ClosingWindow>(after_close);
        watch = window;
    }
    GuiDriver driver;
    driver.click(*watch.lock(), 30, 20);
    GuiDriver::run_pending();
    EXPECT_EQ(after_close, "OKButton 1");
    EXPECT_TRUE(watch.expired()) << "let go once the event had returned";
}

TEST(Window, ActivationRaisesActivateThenEnableMenuItems)
{
    struct Active final : fw::Window {
        Active()
        {
            SetBounds(100, 100, 200, 100);
            Activate = [this] { log.push_back("Activate"); };
            Deactivate = [this] { log.push_back("Deactivate"); };
            EnableMenuItems = [this] { log.push_back("EnableMenuItems"); };
        }
        std::vector<std::string> log;
    };
    auto first = fw::make_window<Active>();
    first->Show();
    GuiDriver::run_pending();
    auto second = fw::make_window<Active>();
    second->Show();
    GuiDriver::run_pending();
    EXPECT_EQ(first->log, (std::vector<std::string> { "Activate", "EnableMenuItems", "Deactivate" }));
    EXPECT_EQ(second->log, (std::vector<std::string> { "Activate", "EnableMenuItems" }));
    second->Close();
    first->Close();
}

TEST(Window, FarOffScreenKeepsItsPlaceButStaysHidden)
{
    struct Parked final : fw::Window {
        Parked() { SetBounds(50, -1000000, 400, 300); }
    };
    auto window = fw::make_window<Parked>();
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->Top(), -1000000);
    EXPECT_FALSE(shown_by_desktop(*window));
    window->SetTop(80);
    EXPECT_TRUE(shown_by_desktop(*window));
    EXPECT_EQ(window->Top(), 80);
    window->SetLeft(-10000);
    EXPECT_FALSE(shown_by_desktop(*window)) << "wholly left of every screen";
    window->Hide();
    window->SetLeft(50);
    EXPECT_FALSE(shown_by_desktop(*window)) << "hidden by the program";
    window->Close();
}

TEST(Window, BoundsKeepToTheSizeLimitsAndRaiseMovedAndResized)
{
    struct Sized final : fw::Window {
        Sized()
        {
            SetMinimumSize(200, 150);
            SetBounds(10, 40, 300, 200);
            Moved = [this] { ++moves; };
            Resized = [this] { ++resizes; };
        }
        int moves { 0 };
        int resizes { 0 };
    };
    auto window = fw::make_window<Sized>();
    EXPECT_EQ(window->moves + window->resizes, 0) << "nothing is raised before the window opened";
    window->SetWidth(100);
    EXPECT_EQ(window->Width(), 200);
    EXPECT_EQ(window->resizes, 1);
    window->SetLeft(30);
    EXPECT_EQ(window->moves, 1);
    window->SetLeft(30);
    EXPECT_EQ(window->moves, 1);
    window->SetResizable(false);
    window->SetBounds(30, 40, 500, 400);
    EXPECT_EQ(window->Width(), 500) << "the program may still size a fixed window";
    const QWidget& widget = *fw::backend::WindowAccess::peer(*window).widget;
    EXPECT_EQ(widget.minimumSize(), QSize(500, 400)) << "the user may not";
    EXPECT_EQ(widget.maximumSize(), QSize(500, 400));
    window->SetResizable(true);
    EXPECT_EQ(widget.minimumSize(), QSize(200, 150));
    window->Close();
}

TEST(Window, FrameKindsBecomeTheDesktopsWindowTypes)
{
    struct Framed final : fw::Window {
        explicit Framed(int frame) { SetFrame(frame); }
    };
    struct Case {
        int frame;
        Qt::WindowType type;
        bool modal;
        bool on_top;
    };
    const std::vector<Case> cases {
        { fw::Window::DocumentFrame, Qt::Window, false, false },
        { fw::Window::MovableModalFrame, Qt::Dialog, true, false },
        { fw::Window::FloatingFrame, Qt::Tool, false, false },
        { fw::Window::GlobalFloatingFrame, Qt::Tool, false, true },
    };
    for (const auto& c : cases) {
        auto window = fw::make_window<Framed>(c.frame);
        const QWidget& widget = *fw::backend::WindowAccess::peer(*window).widget;
        EXPECT_EQ(widget.windowType(), c.type) << c.frame;
        EXPECT_EQ(widget.isModal(), c.modal) << c.frame;
        EXPECT_EQ(widget.windowFlags().testFlag(Qt::WindowStaysOnTopHint), c.on_top) << c.frame;
        EXPECT_EQ(window->Frame(), c.frame);
        window->Close();
    }
}

TEST(Window, FindsControlsByNameAndIndexIgnoringCase)
{
    struct Named final : fw::Window {
        Named()
        {
            add<fw::Canvas>("MainCanvas");
            for (int i = 0; i < 3; ++i)
                add<fw::Canvas>({ "Star", i });
        }
    };
    auto window = fw::make_window<Named>();
    ASSERT_NE(window->ControlNamed("maincanvas"), nullptr);
    EXPECT_EQ(window->ControlNamed("maincanvas")->Name(), "MainCanvas");
    ASSERT_NE(window->ControlNamed("Star", 2), nullptr);
    EXPECT_EQ(window->ControlNamed("Star", 2)->Index(), 2);
    EXPECT_EQ(window->ControlNamed("Star", 3), nullptr);
    EXPECT_EQ(window->ControlNamed("Missing"), nullptr);
    EXPECT_EQ(window->ControlCount(), 4);
    window->Close();
}

TEST(Window, PagesShowOnlyTheirControlsInWindowCoordinates)
{
    struct Paged final : fw::Window {
        Paged()
        {
            SetBounds(100, 100, 300, 200);
            Pages = add<fw::PagePanel>("Pages");
            Pages->SetBounds(50, 50, 200, 100);
            Pages->SetPanelCount(2);
            for (int page = 0; page < 2; ++page) {
                OnPage[page] = add_in<fw::Canvas>(*Pages, { "OnPage", page });
                OnPage[page]->SetPanelIndex(page);
                OnPage[page]->SetBounds(60, 70, 20, 20);
            }
            Inner = add_in<fw::Canvas>(*OnPage[1], "Inner");
        }
        fw::PagePanel* Pages { nullptr };
        fw::Canvas* OnPage[2] {};
        fw::Canvas* Inner { nullptr };
    };
    auto window = fw::make_window<Paged>();
    const auto shown = [&](fw::Control& control) {
        return fw::backend::ControlAccess::peer(control).widget().isVisible();
    };
    EXPECT_TRUE(shown(*window->OnPage[0]));
    EXPECT_FALSE(shown(*window->OnPage[1]));
    EXPECT_FALSE(shown(*window->Inner)) << "its parent is on a hidden page";
    int changes = 0;
    window->Pages->Change = [&] { ++changes; };
    window->Pages->SetValue(1);
    EXPECT_FALSE(shown(*window->OnPage[0]));
    EXPECT_TRUE(shown(*window->OnPage[1]));
    EXPECT_TRUE(shown(*window->Inner));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(window->OnPage[1]->Left(), 60) << "window coordinates, not the panel's";
    EXPECT_EQ(fw::backend::ControlAccess::peer(*window->OnPage[1]).widget().geometry().left(), 60);
    window->Pages->SetVisible(false);
    EXPECT_FALSE(shown(*window->Inner));
    EXPECT_TRUE(window->Inner->Visible()) << "its own Visible is unchanged";
    window->Close();
}

TEST(Window, ScrollBarKeepsItsValueInRangeAndReportsChanges)
{
    struct Scrolling final : fw::Window {
        Scrolling()
        {
            Bar = add<fw::ScrollBar>("Bar");
            Bar->SetBounds(0, 0, 15, 200);
            Bar->SetMaximum(100);
            Bar->ValueChanged = [this] { values.push_back(Bar->Value()); };
        }
        fw::ScrollBar* Bar { nullptr };
        std::vector<int> values;
    };
    auto window = fw::make_window<Scrolling>();
    window->Bar->SetValue(80);
    window->Bar->SetMaximum(50);
    window->Bar->SetValue(-5);
    EXPECT_EQ(window->values, (std::vector<int> { 80, 50, 0 }));
    window->Close();
}

TEST(Window, SimpleControlsReportTheirChanges)
{
    struct Form final : fw::Window {
        Form()
        {
            SetBounds(100, 100, 300, 200);
            Check = add<fw::CheckBox>("Check");
            Check->SetBounds(10, 10, 150, 20);
            Check->SetCaption("Show names");
            Check->Action = [this] { ++check_actions; };
            Field = add<fw::EditField>("Field");
            Field->SetBounds(10, 40, 200, 24);
            Field->TextChange = [this] { ++text_changes; };
            Field->KeyDown = [](const std::string& key) { return key == "x"; };
        }
        fw::CheckBox* Check { nullptr };
        fw::EditField* Field { nullptr };
        int check_actions { 0 };
        int text_changes { 0 };
    };
    auto window = fw::make_window<Form>();
    window->Show();
    GuiDriver driver;
    driver.click(*window, 20, 20);
    EXPECT_TRUE(window->Check->Value());
    EXPECT_EQ(window->check_actions, 1);
    window->Field->SetFocus();
    GuiDriver::run_pending();
    driver.type_text(*window, "axb");
    EXPECT_EQ(window->Field->Text(), "ab") << "KeyDown kept the x from the field";
    EXPECT_EQ(window->text_changes, 2);
    window->Close();
}

TEST(Window, AnExceptionInAHandlerReachesUnhandledException)
{
    struct Throwing final : fw::Window {
        Throwing()
        {
            SetBounds(100, 100, 200, 200);
            auto* canvas = add<fw::Canvas>("Thrower");
            canvas->SetBounds(0, 0, 100, 100);
            canvas->MouseDown = [](int, int) -> bool { throw fw::RuntimeException(42, "from a handler"); };
        }
    };
    auto* app = fw::DesktopApplication::current();
    int caught = 0;
    app->UnhandledException = [&](const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const fw::RuntimeException& e) {
            caught = e.ErrorNumber();
        }
        return true;
    };
    auto window = fw::make_window<Throwing>();
    GuiDriver driver;
    driver.click(*window, 10, 10);
    EXPECT_EQ(caught, 42);
    app->UnhandledException.clear();
    window->Close();
}

TEST(Window, PaintsItsBackgroundAndItsPaintEvent)
{
    struct Painted final : fw::Window {
        Painted()
        {
            SetBounds(100, 100, 60, 40);
            SetHasBackColor(true);
            SetBackColor(fw::RGB(10, 20, 30));
            Paint = [](fw::Graphics& g) {
                g.SetForeColor(fw::RGB(200, 0, 0));
                g.FillRect(0, 0, 10, 10);
                g.ClearRect(2, 2, 2, 2);
            };
        }
    };
    auto window = fw::make_window<Painted>();
    const fw::Picture picture = window->capture();
    EXPECT_EQ(picture.Width(), 60);
    EXPECT_EQ(picture.Pixel(5, 5), fw::RGB(200, 0, 0));
    EXPECT_EQ(picture.Pixel(3, 3), fw::RGB(10, 20, 30)) << "ClearRect paints the window's background";
    EXPECT_EQ(picture.Pixel(30, 30), fw::RGB(10, 20, 30));
    window->Close();
}

TEST(Window, LockedEdgesKeepTheirDistanceToTheWindowsEdges)
{
    struct Case {
        const char* locks;   // of left, top, right, bottom
        QRect after;
    };
    // The control starts at 20, 30, 100 by 40 in a 300 by 200 window that
    // grows by 50 by 20, then by the desktop by 10 by 10 more.
    const std::vector<Case> cases {
        { "----", { 20, 30, 100, 40 } },
        { "LT--", { 20, 30, 100, 40 } },
        { "--RB", { 70, 50, 100, 40 } },
        { "L-R-", { 20, 30, 150, 40 } },
        { "LTRB", { 20, 30, 150, 60 } },
        { "-T-B", { 20, 30, 100, 60 } },
    };
    struct Locked final : fw::Window {
        explicit Locked(const char* locks)
        {
            SetBounds(100, 100, 300, 200);
            Box = add<fw::Canvas>("Box");
            Box->SetBounds(20, 30, 100, 40);
            Box->SetLockLeft(locks[0] == 'L');
            Box->SetLockTop(locks[1] == 'T');
            Box->SetLockRight(locks[2] == 'R');
            Box->SetLockBottom(locks[3] == 'B');
        }
        fw::Canvas* Box { nullptr };
    };
    for (const auto& c : cases) {
        auto window = fw::make_window<Locked>(c.locks);
        window->SetBounds(90, 100, 340, 210);
        fw::backend::WindowAccess::peer(*window).widget->resize(350, 220);
        const QRect bounds(window->Box->Left(), window->Box->Top(), window->Box->Width(), window->Box->Height());
        EXPECT_EQ(bounds, c.after) << c.locks;
        EXPECT_EQ(fw::backend::ControlAccess::peer(*window->Box).widget().geometry(), c.after) << c.locks;
        window->Close();
    }
}

TEST(Window, AParentWindowBecomesTheDesktopsTransientParent)
{
    struct Plain final : fw::Window {
        Plain() { SetBounds(100, 100, 200, 100); }
    };
    auto owner = fw::make_window<Plain>();
    auto dialog = fw::make_window<Plain>();
    dialog->SetParentWindow(owner.get());
    EXPECT_EQ(dialog->ParentWindow(), owner.get());
    const QWindow* handle = fw::backend::WindowAccess::peer(*dialog).widget->windowHandle();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->transientParent(), fw::backend::WindowAccess::peer(*owner).widget->windowHandle());
    owner->Close();
    GuiDriver::run_pending();
    owner.reset();
    EXPECT_EQ(dialog->ParentWindow(), nullptr) << "a parent that went is none";
    dialog->Close();
}

TEST(Window, SetFocusTakesTheFocusFromControlsWithoutActivatingTheWindow)
{
    struct Typing final : fw::Window {
        Typing()
        {
            SetBounds(100, 100, 200, 100);
            Field = add<fw::EditField>("Field");
            Field->SetBounds(10, 10, 150, 22);
        }
        fw::EditField* Field { nullptr };
    };
    auto back = fw::make_window<Typing>();
    back->Show();
    back->Field->SetFocus();
    auto front = fw::make_window<Typing>();
    front->Show();
    GuiDriver::run_pending();
    ASSERT_EQ(back->Focus(), back->Field);
    back->SetFocus();
    GuiDriver::run_pending();
    EXPECT_EQ(back->Focus(), nullptr);
    EXPECT_TRUE(fw::backend::WindowAccess::peer(*front).widget->isActiveWindow()) << "the other window stays in front";
    front->Close();
    back->Close();
}

TEST(Window, TitleBarButtonsLeftOutBecomeHints)
{
    struct Buttons final : fw::Window {
        Buttons(bool close, bool minimize, bool maximize)
        {
            SetFrame(MovableModalFrame);
            SetCloseButton(close);
            SetMinimizeButton(minimize);
            SetMaximizeButton(maximize);
        }
    };
    auto none = fw::make_window<Buttons>(false, false, false);
    const Qt::WindowFlags flags = fw::backend::WindowAccess::peer(*none).widget->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(fw::backend::WindowAccess::peer(*none).widget->windowType(), Qt::Dialog);
    none->Close();

    auto closing = fw::make_window<Buttons>(true, false, false);
    EXPECT_TRUE(fw::backend::WindowAccess::peer(*closing).widget->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    closing->Close();
}
