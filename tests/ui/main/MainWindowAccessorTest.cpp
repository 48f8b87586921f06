#include "ui/main/MainWindowTest.h"

#include "framework/gui/Canvas.h"
#include "framework/runtime/Thread.h"
#include "framework/runtime/Timer.h"
#include "framework/runtime/bzTimer.h"
#include "support/EventLoop.h"
#include "support/TestEnvironment.h"
#include "ui/main/MainState.h"
#include "ui/toolkit/controls/MainWindowGlow.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

using movarn::test::MainWindowTest;

namespace {

class OtherWindow final : public fw::Window {
public:
    OtherWindow() { Field = add<fw::Canvas>("Field"); }
    fw::Canvas* Field { nullptr };
};

}

TEST_F(MainWindowTest, TheAccessorMakesOneWindowAndAnotherOnlyAfterItClosed)
{
    // The accessor's window is the program's: it starts up and saves.
    const movarn::test::ScopedHome home;
    movarn::ui::MainWindow& first = movarn::MainWindow();
    EXPECT_EQ(&movarn::MainWindow(), &first);
    EXPECT_EQ(&movarn::MainWindow(), &first);
    EXPECT_EQ(first.controls().size(), 201u);
    first.Close();
    movarn::ui::MainWindow& second = movarn::MainWindow();
    EXPECT_NE(&second, &first);
    EXPECT_FALSE(second.is_closed());
    EXPECT_EQ(&movarn::MainWindow(), &second);
    second.Close();
}

TEST_F(MainWindowTest, TheTypeTestAnswersOnlyForItsOwnControls)
{
    auto& main = made();
    auto other = fw::make_window<OtherWindow>();
    const auto& glow = movarn::ui::main_window_glow();
    EXPECT_TRUE(glow.is_main_window(*main.ControlNamed("SearchField")->Window()));
    EXPECT_FALSE(glow.is_main_window(*other->Field->Window()));
    other->Close();
}

TEST_F(MainWindowTest, ItAnswersTheLowerLayersOnlyWhileItIsOpen)
{
    auto& main = made();
    main.state.search.SearchNames = { 1 };
    EXPECT_EQ(&movarn::model::main_window().SearchNames(), &main.state.search.SearchNames);
    main.Close();
    EXPECT_TRUE(movarn::model::main_window().SearchNames().empty());
    EXPECT_FALSE(movarn::ui::main_window_glow().is_main_window(main));
}

TEST_F(MainWindowTest, AWindowThatFailsToBeMadeLeavesNoServiceBehind)
{
    struct Failing final : movarn::ui::MainWindow {
        Failing() { throw std::runtime_error("no more room"); }
    };
    EXPECT_THROW((void)fw::make_window<Failing>(), std::runtime_error);
    EXPECT_FALSE(movarn::ui::main_window_glow().is_main_window(*fw::make_window<OtherWindow>()));
    EXPECT_EQ(movarn::ui::fields_main_window().window(), nullptr);
    EXPECT_EQ(movarn::ui::main_state().registered.lock(), nullptr);
}

TEST_F(MainWindowTest, AClosedWindowGetsNoCallbackFromItsTimersOrThread)
{
    record_handlers();
    int thread_turns = 0;
    std::weak_ptr<movarn::ui::MainWindow> released;
    {
        auto main = fw::make_window<movarn::ui::MainWindow>();
        released = main;
        auto& thread = main->member_as<fw::Thread>("CleanUpThread");
        auto* index = &main->state.rename.CleanUpIndex;
        thread.RunEvent = [&thread_turns, index] {
            for (;;) {
                ++*index;
                ++thread_turns;
                fw::yield();
            }
        };
        thread.Run();
        main->member_as<fw::Timer>("SearchTimer").SetMode(fw::TimerMode::Multiple);
        main->member_as<fw::bzTimer>("MovieTimer").set_mode(2);
        movarn::test::let_time_pass(clock, 300);
        EXPECT_GT(thread_turns, 0);
        EXPECT_NE(std::find(handlers.begin(), handlers.end(), "MovieTimer_Action"), handlers.end());
        EXPECT_NE(std::find(handlers.begin(), handlers.end(), "SearchTimer_Action"), handlers.end());
        main->Close();
        handlers.clear();
        const int turns_at_close = thread_turns;
        movarn::test::let_time_pass(clock, 500);
        EXPECT_TRUE(handlers.empty()) << "closed, still held: " << handlers.front();
        EXPECT_EQ(thread_turns, turns_at_close);
    }
    movarn::test::run_pending();
    EXPECT_TRUE(released.expired()) << "the application let the closed window go";
    movarn::test::let_time_pass(clock, 500);
    EXPECT_TRUE(handlers.empty());
}
