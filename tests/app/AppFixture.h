#pragma once

#include "app/App.h"
#include "app/MainWindowAccess.h"
#include "framework/base/ProgramContext.h"
#include "store/fakes/FakeImports.h"
#include "store/fakes/FakeMessages.h"
#include "support/FakeLaunchServices.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>

namespace movarn::test {

// The main window as the start-up reaches it: made on request (an empty
// window standing in for it) and counted.
class FakeMainWindow final : public app::MainWindowAccess {
public:
    void open_and_show() override;
    fw::Window* existing() override { return window.get(); }

    std::shared_ptr<fw::Window> window;
    int opened { 0 };
};

// A fresh program context and home folder, with the program's services
// registered as the start-up registers them, and fakes of the message
// window, the import coordinator, the launch services and the main window.
// Every window still open at the end is closed.
class AppFixture : public testing::Test {
public:
    [[nodiscard]] static app::App& app() { return app::application(); }
    // The program folder, made.
    [[nodiscard]] static fw::FolderItem program_folder();

protected:
    AppFixture();
    ~AppFixture() override;

    // Ends the loop's pending quit, if any, so that the next run runs.
    static void settle_pending_quit();

    ScopedHome home;
    fw::ScopedProgramContext context;
    FakeLaunchServices launch_services;
    fw::ScopedOverride<fw::LaunchServices> scoped_launch_services { fw::launch_services_in_use, launch_services };
    std::shared_ptr<FakeMessages> messages { std::make_shared<FakeMessages>() };
    std::shared_ptr<FakeImports> imports { std::make_shared<FakeImports>() };
    std::shared_ptr<FakeMainWindow> main_window { std::make_shared<FakeMainWindow>() };
};

}
