#include "ui/main/MainWindowTest.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/gui/StaticText.h"
#include "framework/runtime/Timer.h"
#include "model/MovieObject.h"
#include "store/Settings.h"
#include "support/EventLoop.h"
#include "support/gui/GuiDriver.h"
#include "support/InstallUnowned.h"
#include "ui/main/shell/OverlayCanvas.h"
#include "ui/main/shell/OverlayTasks.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/toolkit/controls/SmallCheckbox.h"
#include "ui/toolkit/controls/WhiteRoundButton.h"
#include "ui/toolkit/controls/iOSButton.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "ui/toolkit/fields/UnifiedTitle.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "util/fakes/FakeApplicationHost.h"

#include <string>
#include <vector>

namespace {

using movarn::ui::iOSButton;
using movarn::WindowManager::state;

// The tasks outside the window, recording what the buttons ask of them.
class FakeOverlayTasks final : public movarn::ui::OverlayTasks {
public:
    void import_cancel() override { calls.emplace_back("import_cancel"); }
    void import_skip() override { calls.emplace_back("import_skip"); }
    void export_cancel() override { calls.emplace_back("export_cancel"); }
    std::string export_ButtonClicked() override { return request; }
    void set_export_ButtonClicked(const std::string& r) override { request = r; }
    void web_movie_set_address(const std::string& address) override { calls.push_back("address " + address); }
    bool web_movie_confirm_enabled() override { return confirm_enabled; }
    void web_movie_confirm() override { calls.emplace_back("web_movie_confirm"); }
    void web_movie_cancel() override { calls.emplace_back("web_movie_cancel"); }
    void password_set(const std::string& password, bool remember) override
    {
        calls.push_back("password " + password + (remember ? " remembered" : ""));
    }
    bool password_confirm_enabled() override { return confirm_enabled; }
    void password_confirm() override { calls.emplace_back("password_confirm"); }
    void password_cancel() override { calls.emplace_back("password_cancel"); }

    std::vector<std::string> calls;
    std::string request;
    bool confirm_enabled { false };
};

class OverlayPanelTest : public movarn::test::MainWindowTest {
protected:
    OverlayPanelTest() { made(); }

    [[nodiscard]] int opacity() const { return window->state.overlay.OverlayOpacity; }
    [[nodiscard]] bool timer_on(const char* name) const
    {
        return window->member_as<fw::Timer>(name).Mode() != fw::TimerMode::Off;
    }
    // Starts a fade in from the current opacity, as showing the panel does.
    void fade_in()
    {
        auto& overlay = window->state.overlay;
        overlay.OverlayFadingIn = true;
        overlay.OverlayStartOpacity = overlay.OverlayOpacity;
        overlay.OverlayStartTime = movarn::ui::now_seconds();
        window->member_as<fw::Timer>("OverlayTimer").SetMode(fw::TimerMode::Multiple);
    }
};

TEST_F(OverlayPanelTest, TheOpacityIsKeptBetween0And255)
{
    struct Case {
        int asked, stored;
    };
    const Case cases[] = { { 300, 255 }, { 128, 128 }, { -5, 0 }, { 255, 255 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        window->SetOverlayOpacity(c.asked);
        EXPECT_EQ(opacity(), c.stored);
    }
}

TEST_F(OverlayPanelTest, TheBarsOverlaysShowOnlyWhileFadingAndTheButtonsOnlyAtFullOpacity)
{
    struct Case {
        int opacity;
        bool middle, bar_pictures, cancel;
    };
    const Case cases[] = { { 1, true, true, false }, { 254, true, true, false }, { 255, true, false, true },
        { 0, false, false, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opacity);
        window->SetOverlayOpacity(c.opacity);
        EXPECT_EQ(window->ControlNamed("UnifiedMiddleOverlay")->Visible(), c.middle);
        EXPECT_EQ(window->ControlNamed("UnifiedTopOverlay")->Visible(), c.bar_pictures);
        EXPECT_EQ(window->ControlNamed("UnifiedBottomOverlay")->Visible(), c.bar_pictures);
        EXPECT_EQ(window->ControlNamed("CanceliOSButton")->Visible(), c.cancel);
    }
}

TEST_F(OverlayPanelTest, AFadeTakesHalfASecondFromWhereverItStarts)
{
    for (const int start : { 0, 200 }) {
        SCOPED_TRACE(start);
        window->SetOverlayOpacity(start);
        fade_in();
        movarn::test::let_time_pass(clock, 125);
        // A quarter of the way in time is half of the way in opacity.
        EXPECT_NEAR(opacity(), start + (255 - start) / 2, 2);
        movarn::test::let_time_pass(clock, 370);
        EXPECT_LT(opacity(), 255);
        movarn::test::let_time_pass(clock, 10);
        EXPECT_EQ(opacity(), 255);
        EXPECT_FALSE(timer_on("OverlayTimer"));
    }
    window->HideOverlay();
    movarn::test::let_time_pass(clock, 495);
    EXPECT_GT(opacity(), 0);
    movarn::test::let_time_pass(clock, 10);
    EXPECT_EQ(opacity(), 0);
    EXPECT_FALSE(timer_on("OverlayTimer"));
    EXPECT_FALSE(window->ControlNamed("PasswordPanel")->Visible()) << "closed: every panel goes";
}

TEST_F(OverlayPanelTest, AShakeSwingsThePanels4PixelsEachWayForHalfASecondAndEndsCentred)
{
    window->SetWidth(1000);
    window->SetOverlayOpacity(255);
    auto& panel = *window->ControlNamed("PasswordPanel");
    const int centred = panel.Left();
    window->ShakeOverlay();
    movarn::test::let_time_pass(clock, 40);
    EXPECT_EQ(panel.Left(), centred - 4);
    movarn::test::let_time_pass(clock, 40);
    EXPECT_EQ(panel.Left(), centred + 4);
    movarn::test::let_time_pass(clock, 480);
    EXPECT_FALSE(timer_on("ShakeOverlayTimer"));
    EXPECT_EQ(window->state.overlay.ShakeOverlayOffset, 0);
    EXPECT_EQ(panel.Left(), centred);
}

}

namespace {

// Every mode flag off, as a test starts; the window manager's state is the
// program context's, fresh for each test.
void only_mode(bool movarn::WindowManager::State::*flag)
{
    auto& modes = state();
    modes.ImportWindow_open = modes.ExportWindow_open = modes.AddWebMovieWindow_open = false;
    modes.RequirePasswordWindow_open = modes.PasswordWindow_open = modes.RenameWindow_open = false;
    if (flag)
        modes.*flag = true;
}

class OverlayTaskTest : public OverlayPanelTest {
protected:
    OverlayTaskTest() { movarn::test::install_unowned<movarn::ui::OverlayTasks>(tasks); }

    iOSButton& button(const char* name) const { return window->control_as<iOSButton>(name); }
    void shown_fully()
    {
        window->SetWidth(1000);
        window->ShowOverlay("Cancel", "OK", "Title", "", true);
        movarn::test::let_time_pass(clock, 600);
        ASSERT_EQ(opacity(), 255);
    }

    FakeOverlayTasks tasks;
    movarn::test::FakeApplicationHost host;
};

TEST_F(OverlayTaskTest, ShowingTheOverlayFillsItsBarsAndFadesItIn)
{
    window->SetWidth(1000);
    window->ShowOverlay("Stop", "", "Updating Library", "3 of 10", false);

    EXPECT_EQ(window->AlternateTitle(), "Updating Library");
    EXPECT_EQ(window->control_as<movarn::ui::UnifiedTitle>("UnifiedTitle2").text, "Updating Library");
    EXPECT_EQ(window->state.overlay.InfoText3Text, "3 of 10");
    EXPECT_EQ(button("CanceliOSButton").caption(), "Stop");
    ASSERT_NE(window->state.overlay.OverlayMovie, nullptr);
    EXPECT_TRUE(window->state.overlay.OverlayMovie->is_rendezvous);
    EXPECT_EQ(window->ControlNamed("ScrollBar1")->Top(), -10000);
    EXPECT_EQ(window->ControlNamed("InfoScrollBar")->Top(), -10000);
    EXPECT_EQ(opacity(), 0) << "nothing shows before the fade's first tick";

    movarn::test::let_time_pass(clock, 600);
    EXPECT_EQ(opacity(), 255);
    EXPECT_TRUE(window->ControlNamed("CanceliOSButton")->Visible());
    EXPECT_FALSE(window->ControlNamed("OKiOSButton")->Visible()) << "an empty OK caption keeps OK hidden";

    window->HideOverlay();
    movarn::test::let_time_pass(clock, 600);
    EXPECT_EQ(window->AlternateTitle(), "") << "closed: the library's name (none here) comes back";
}

TEST_F(OverlayTaskTest, TheOKButtonIsBlueOnlyWhenHighlighted)
{
    auto& cancel = button("CanceliOSButton");
    cancel.set_backColor(fw::Color { 10, 20, 30 });
    window->ShowOverlay("Cancel", "Unlock", "T", "", true);
    EXPECT_EQ(button("OKiOSButton").backColor(), (fw::Color { 104, 147, 192 }));
    window->ShowOverlay("Stop", "Skip Video", "T", "", false);
    EXPECT_EQ(button("OKiOSButton").backColor(), (fw::Color { 10, 20, 30 }));
}

TEST_F(OverlayTaskTest, EachModeShowsItsOwnPanel)
{
    using S = movarn::WindowManager::State;
    struct Case {
        bool S::*mode;
        bool online, password, rename;
    };
    const Case cases[] = {
        { &S::AddWebMovieWindow_open, true, false, false },
        { &S::PasswordWindow_open, false, true, false },
        { &S::RequirePasswordWindow_open, false, true, false },
        { &S::RenameWindow_open, false, false, true },
        { &S::ImportWindow_open, false, false, false },
    };
    for (const Case& c : cases) {
        only_mode(c.mode);
        window->ShowOverlay("Cancel", "OK", "T", "", true);
        EXPECT_EQ(window->ControlNamed("OnlineField")->Visible(), c.online);
        EXPECT_EQ(window->ControlNamed("PasswordPanel")->Visible(), c.password);
        EXPECT_EQ(window->ControlNamed("PasswordField")->Visible(), c.password);
        EXPECT_EQ(window->ControlNamed("RenamePanel")->Visible(), c.rename);
        EXPECT_EQ(window->ControlNamed("RenameEqualsField")->Visible(), c.rename);
    }
}

TEST_F(OverlayTaskTest, ThePasswordFormsStartMaskedAndTheRequireFormEmpty)
{
    auto& field = window->control_as<movarn::ui::FocusEditField>("PasswordField");
    auto& box = window->control_as<movarn::ui::SmallCheckbox>("PasswordBox");
    auto label = [&] { return window->control_as<fw::StaticText>("PasswordBoxText").Text(); };

    only_mode(&movarn::WindowManager::State::RequirePasswordWindow_open);
    field.SetText("left over");
    box.set_value(true);
    field.SetPassword(false);
    window->ShowOverlay("Cancel", "Lock Playlist", "Require Password", "(8+ characters recommended)", true);
    EXPECT_EQ(field.Text(), "");
    EXPECT_TRUE(field.Password());
    EXPECT_FALSE(box.value());
    EXPECT_EQ(box.Width(), 108);
    EXPECT_EQ(label(), "show password");

    only_mode(&movarn::WindowManager::State::PasswordWindow_open);
    field.SetText("typed");
    field.SetPassword(false);
    window->ShowOverlay("Cancel", "Unlock", "Password-Protected Playlist", "", true);
    EXPECT_EQ(field.Text(), "typed");
    EXPECT_TRUE(field.Password());
    EXPECT_TRUE(box.value());
    EXPECT_EQ(box.Width(), 135);
    EXPECT_EQ(label(), "remember password");
}

TEST_F(OverlayTaskTest, KeysDuringAFadeAreSwallowedAndPushNothing)
{
    window->ShowOverlay("Cancel", "OK", "T", "", true);
    movarn::test::let_time_pass(clock, 100);
    ASSERT_GT(opacity(), 0);
    ASSERT_LT(opacity(), 255);
    record_handlers();
    for (const std::string key : { "\x1b", "\r", "\x03", "a" })
        EXPECT_TRUE(window->UnifiedMiddleOverlay_KeyDown(key));
    EXPECT_TRUE(handlers.empty());
}

TEST_F(OverlayTaskTest, EscapeAndReturnPushExactlyOneButtonEvenAHiddenOK)
{
    window->ShowOverlay("Stop", "", "Finding Files", "", false);
    movarn::test::let_time_pass(clock, 600);
    ASSERT_EQ(opacity(), 255);
    ASSERT_FALSE(window->ControlNamed("OKiOSButton")->Visible());
    struct Case {
        std::string key;
        std::vector<std::string> pushed;
    };
    const Case cases[] = {
        { "\x1b", { "CanceliOSButton_Action" } },
        { "\r", { "OKiOSButton_Action" } },
        { "\x03", { "OKiOSButton_Action" } },
        { "\t", {} },
        { "x", {} },
    };
    record_handlers();
    for (const Case& c : cases) {
        handlers.clear();
        EXPECT_TRUE(window->UnifiedMiddleOverlay_KeyDown(c.key));
        EXPECT_EQ(handlers, c.pushed) << int(c.key.front());
    }
}

TEST_F(OverlayTaskTest, TheLayerTakesTheFocusAndItsKeysWithNoEntryField)
{
    only_mode(&movarn::WindowManager::State::ImportWindow_open);
    window->ShowOverlay("Stop", "Skip Video", "Updating Library", "", false);
    movarn::test::let_time_pass(clock, 600);
    ASSERT_EQ(window->Focus(), window->ControlNamed("UnifiedMiddleOverlay"));

    movarn::test::GuiDriver driver;
    record_handlers();
    driver.press_key(*window, movarn::test::NamedKey::Escape);
    driver.press_key(*window, movarn::test::NamedKey::Return);
    movarn::test::GuiDriver::run_pending();
    EXPECT_EQ(tasks.calls, (std::vector<std::string> { "import_cancel", "import_skip" }));
}

TEST_F(OverlayTaskTest, APressOnTheLayerLeavesAShownEntryFieldItsFocus)
{
    only_mode(&movarn::WindowManager::State::RequirePasswordWindow_open);
    window->ShowOverlay("Cancel", "Lock Playlist", "Require Password", "", true);
    movarn::test::let_time_pass(clock, 600);
    auto* field = window->ControlNamed("PasswordField");
    ASSERT_EQ(window->Focus(), field);
    EXPECT_TRUE(window->UnifiedMiddleOverlay_MouseDown(5, 5));
    EXPECT_EQ(window->Focus(), field);

    window->ControlNamed("UnifiedMiddleOverlay")->SetFocus();
    movarn::test::GuiDriver::run_pending();
    EXPECT_EQ(window->Focus(), field) << "the layer passes the focus on to the field";
}

TEST_F(OverlayTaskTest, TheButtonsServeTheFirstModeSet)
{
    using S = movarn::WindowManager::State;
    struct Case {
        std::vector<bool S::*> modes;
        std::vector<std::string> cancel, ok;
    };
    const Case cases[] = {
        { { &S::ImportWindow_open, &S::ExportWindow_open }, { "import_cancel" }, { "import_skip" } },
        { { &S::ExportWindow_open, &S::AddWebMovieWindow_open }, { "export_cancel" }, {} },
        { { &S::AddWebMovieWindow_open, &S::PasswordWindow_open }, { "web_movie_cancel" },
            { "address www.example.com", "web_movie_confirm" } },
        { { &S::PasswordWindow_open }, { "password_cancel" }, { "password secret remembered", "password_confirm" } },
    };
    tasks.confirm_enabled = true;
    for (const Case& c : cases) {
        only_mode(nullptr);
        for (auto mode : c.modes)
            state().*mode = true;
        window->ShowOverlay("Cancel", "OK", "T", "", true);
        window->control_as<movarn::ui::FocusEditField>("OnlineField").SetText("www.example.com");
        window->control_as<movarn::ui::FocusEditField>("PasswordField").SetText("secret");
        tasks.calls.clear();
        window->CanceliOSButton_Action();
        EXPECT_EQ(tasks.calls, c.cancel);
        tasks.calls.clear();
        tasks.request = "pending";   // the conversion has not taken the last request
        window->OKiOSButton_Action();
        EXPECT_EQ(tasks.calls, c.ok);
    }
}

TEST_F(OverlayTaskTest, AnEntryTheDialogRefusesShakesThePanelAndBeeps)
{
    only_mode(&movarn::WindowManager::State::AddWebMovieWindow_open);
    shown_fully();
    tasks.confirm_enabled = false;
    window->OKiOSButton_Action();
    EXPECT_EQ(tasks.calls, std::vector<std::string> { "address " });
    EXPECT_TRUE(timer_on("ShakeOverlayTimer"));
    EXPECT_EQ(host.calls, std::vector<std::string> { "Beep" });
}

TEST_F(OverlayTaskTest, RequiringAPasswordTakesItOrShakesWithAMessage)
{
    only_mode(&movarn::WindowManager::State::RequirePasswordWindow_open);
    shown_fully();
    auto& sharing = window->state.sharing;

    window->OKiOSButton_Action();
    EXPECT_EQ(window->state.overlay.InfoText3Text, "Please enter a password");
    EXPECT_TRUE(timer_on("ShakeOverlayTimer"));
    EXPECT_EQ(host.calls, std::vector<std::string> { "Beep" });
    EXPECT_FALSE(sharing.RequirePassword2);
    EXPECT_TRUE(state().RequirePasswordWindow_open);
    EXPECT_FALSE(timer_on("SheetCloseTimer"));

    window->control_as<movarn::ui::FocusEditField>("PasswordField").SetText("hunter22");
    window->OKiOSButton_Action();
    EXPECT_TRUE(sharing.RequirePassword2);
    EXPECT_EQ(sharing.SharedPassword2, "hunter22");
    EXPECT_FALSE(state().RequirePasswordWindow_open);
    EXPECT_TRUE(timer_on("SheetCloseTimer"));
    EXPECT_EQ(window->control_as<movarn::ui::WhiteRoundButton>("SharingOptionsButton").text(), "Remove password");
}

TEST_F(OverlayTaskTest, CancellingTheRequireFormChangesNothingAndCloses)
{
    only_mode(&movarn::WindowManager::State::RequirePasswordWindow_open);
    shown_fully();
    window->control_as<movarn::ui::FocusEditField>("PasswordField").SetText("hunter22");
    window->CanceliOSButton_Action();
    EXPECT_FALSE(window->state.sharing.RequirePassword2);
    EXPECT_EQ(window->state.sharing.SharedPassword2, "");
    EXPECT_FALSE(state().RequirePasswordWindow_open);
    EXPECT_TRUE(timer_on("SheetCloseTimer"));
}

TEST_F(OverlayTaskTest, TheConversionsOKTogglesPreviewKeepingItsRightEdge)
{
    only_mode(&movarn::WindowManager::State::ExportWindow_open);
    window->SetWidth(1000);
    window->ShowOverlay("Cancel", "Preview", "Converting Video to MP4", "0:10", false);
    movarn::test::let_time_pass(clock, 600);
    auto& ok = button("OKiOSButton");
    const int right = ok.Left() + ok.Width();

    window->OKiOSButton_Action();
    EXPECT_EQ(ok.caption(), "Skip Preview");
    EXPECT_EQ(ok.backColor(), (fw::Color { 234, 63, 38 }));
    EXPECT_EQ(tasks.request, "preview");
    EXPECT_EQ(ok.Left() + ok.Width(), right);

    window->OKiOSButton_Action();
    EXPECT_EQ(ok.caption(), "Skip Preview") << "the last request is still pending";

    tasks.request.clear();
    window->OKiOSButton_Action();
    EXPECT_EQ(ok.caption(), "Preview");
    EXPECT_EQ(ok.backColor(), (fw::Color { 82, 165, 206 }));
    EXPECT_EQ(tasks.request, "skip");
    EXPECT_EQ(ok.Left() + ok.Width(), right);
}

TEST_F(OverlayTaskTest, TheCleanUpTakesOneSkipOrAStop)
{
    only_mode(nullptr);
    window->member_as<fw::Timer>("CleanUpTimer").SetMode(fw::TimerMode::Multiple);
    auto& action = window->state.rename.CleanUpAction;
    window->OKiOSButton_Action();
    EXPECT_EQ(action, 1);
    window->CanceliOSButton_Action();
    EXPECT_EQ(action, -1);
    window->OKiOSButton_Action();
    EXPECT_EQ(action, -1) << "skip after stop is ignored";
    EXPECT_FALSE(timer_on("SheetCloseTimer"));

    window->member_as<fw::Timer>("CleanUpTimer").SetMode(fw::TimerMode::Off);
    window->OKiOSButton_Action();
    EXPECT_FALSE(timer_on("SheetCloseTimer")) << "OK with no task does nothing";
    window->CanceliOSButton_Action();
    EXPECT_TRUE(timer_on("SheetCloseTimer")) << "Cancel with no task closes the panel";
}

TEST(OverlayCanvas, TheVeilDarkensWithTheOpacity)
{
    struct Case {
        int opacity, grey;
    };
    for (const Case c : { Case { 0, 255 }, Case { 128, 147 }, Case { 255, 40 } })
        EXPECT_EQ(movarn::ui::overlay_veil_grey(c.opacity), c.grey) << c.opacity;
}

TEST(OverlayCanvas, TheSceneShrinksToFitAndSlidesInFromTheRight)
{
    struct Case {
        int width, height, opacity;
        movarn::ui::OverlaySceneBox box;
    };
    const Case cases[] = {
        { 1000, 500, 255, { 70, 78, 860, 344 } },
        { 1000, 500, 0, { 1070, 78, 860, 344 } },
        { 430, 400, 255, { 0, 114, 430, 172 } },
        { 1000, 172, 255, { 285, 0, 430, 172 } },
    };
    for (const Case& c : cases) {
        const auto box = movarn::ui::overlay_scene_box(c.width, c.height, c.opacity);
        EXPECT_EQ(box.left, c.box.left) << c.width << "x" << c.height << " " << c.opacity;
        EXPECT_EQ(box.top, c.box.top) << c.width << "x" << c.height << " " << c.opacity;
        EXPECT_EQ(box.width, c.box.width) << c.width << "x" << c.height;
        EXPECT_EQ(box.height, c.box.height) << c.width << "x" << c.height;
    }
}

// The layer painted over white at an opacity, as the window shows it.
fw::Picture painted_layer(movarn::ui::MainWindow& window, int opacity, int width = 120, int height = 60)
{
    window.state.overlay.OverlayOpacity = opacity;
    fw::Picture picture(width, height);
    window.UnifiedMiddleOverlay_Paint(picture.Graphics());
    return picture;
}

TEST_F(OverlayTaskTest, TheLayerPaintsTheVeilAndTheSceneOnlyForProgress)
{
    only_mode(nullptr);
    window->ShowOverlay("Cancel", "OK", "T", "", true);
    const auto grey_at = [](const fw::Picture& p, int x, int y) { return int(p.Pixel(x, y).red); };
    EXPECT_NEAR(grey_at(painted_layer(*window, 255), 5, 5), 40, 2);
    EXPECT_NEAR(grey_at(painted_layer(*window, 128), 5, 5), 147, 2);
    EXPECT_EQ(grey_at(painted_layer(*window, 0), 5, 5), 255);

    const auto differs = [](const fw::Picture& a, const fw::Picture& b) {
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                if (a.Pixel(x, y) != b.Pixel(x, y))
                    return true;
        return false;
    };
    const fw::Picture veil = painted_layer(*window, 255, 400, 200);
    only_mode(&movarn::WindowManager::State::ImportWindow_open);
    window->state.overlay.OverlayMovie->name = "Holiday";
    EXPECT_TRUE(differs(painted_layer(*window, 255, 400, 200), veil)) << "the import's scene";
    only_mode(nullptr);
    EXPECT_FALSE(differs(painted_layer(*window, 255, 400, 200), veil));
}

TEST_F(OverlayTaskTest, ClassicScrollBarsShowUnderTheVeilWhereTheyWereLaidOut)
{
    only_mode(nullptr);
    auto& settings = movarn::Variables::settings();
    settings.NewScrollers = false;
    auto& canvas = *window->ControlNamed("UnifiedMiddleOverlay");
    canvas.SetBounds(0, 40, 400, 300);
    auto& bar = window->control_as<movarn::ui::NewScrollBar>("ScrollBar1");
    bar.SetBounds(0, 0, 15, 200);
    bar.internal_left2 = 300;
    bar.internal_top2 = 60;
    bar.SetVisible(true);
    window->ShowOverlay("Cancel", "OK", "T", "", true);
    const fw::Picture with_bar = painted_layer(*window, 0, 400, 300);

    bar.SetVisible(false);
    const fw::Picture without_bar = painted_layer(*window, 0, 400, 300);
    // The bar's rows on the canvas, 20 to 219, differ; those around do not.
    const auto row_differs = [&](int y) {
        for (int x = 300; x < 315; ++x) {
            if (with_bar.Pixel(x, y) != without_bar.Pixel(x, y))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(row_differs(20));
    EXPECT_TRUE(row_differs(219));
    EXPECT_FALSE(row_differs(19));
    EXPECT_FALSE(row_differs(220));
    EXPECT_EQ(with_bar.Pixel(100, 100), without_bar.Pixel(100, 100));
    settings.NewScrollers = true;
}

TEST_F(OverlayTaskTest, TheLayerAndTheCoverSwallowPressesWheelAndKeys)
{
    EXPECT_TRUE(window->UnifiedMiddleOverlay_MouseDown(10, 10));
    EXPECT_TRUE(window->UnifiedMiddleOverlay_MouseWheel(10, 10, 0, 3));
    EXPECT_TRUE(window->CoverWindowCanvas_MouseDown(10, 10));
    EXPECT_TRUE(window->CoverWindowCanvas_KeyDown("a"));

    auto& cover2 = *window->ControlNamed("CoverWindowCanvas2");
    cover2.SetVisible(true);
    EXPECT_FALSE(window->CoverWindowCanvas2_MouseDown(10, 10));
    EXPECT_FALSE(cover2.Visible()) << "with no suggestion list open the cover goes";
}

}
