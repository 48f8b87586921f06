#include "app/ProgramWindowFixture.h"

#include "app/LaunchWindow.h"
#include "app/ProgramMainWindow.h"
#include "support/EventLoop.h"

#include <string_view>

namespace movarn::test {

namespace {

constexpr int kParkedTop = -1000000;

}

ProgramWindowFixture::ProgramWindowFixture()
{
    (void)program_folder();
    context.get().install<app::OpenDocument_LibraryClass>(documents);
    context.get().install<app::MainWindowAccess>(std::make_shared<app::ProgramMainWindow>());
    ui::main_state().handler_observer = [this](const ui::ControlEntry&, std::string_view handler) {
        if (handler == "OpenTimer_Action")
            ++ticks;
    };
}

ProgramWindowFixture::~ProgramWindowFixture()
{
    ui::main_state().handler_observer = nullptr;
    // Windows closed during a delivery (the start-up window, by the quit)
    // are let go at the next pass: while this test's program context lives.
    held.reset();
    run_pending();
}

ui::MainWindow& ProgramWindowFixture::open_window()
{
    ticks = 0;
    window = nullptr;
    // The first time, the start-up window makes the menu bar and its load
    // timer opens the main window, as at a start of the program; later the
    // accessor makes it.
    const bool starting = !app::main_window_access().existing() && ui::main_state().registered.expired();
    (void)app::launch_window();
    // The start-up window's import coordinator stands aside for the fake.
    context.get().install<store::ImportServices>(imports);
    for (int pass = 0; starting && pass < 10 && !app::main_window_access().existing(); ++pass)
        run_pass();
    window = &movarn::MainWindow();
    held = ui::main_state().registered.lock();
    return *window;
}

void ProgramWindowFixture::run_until_tick(int wanted)
{
    for (int step = 0; step < 50 && ticks < wanted; ++step)
        let_time_pass(clock, 1);
}

bool ProgramWindowFixture::shown() const
{
    return window && window->Top() != kParkedTop;
}

}
