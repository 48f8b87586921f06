#pragma once

#include "app/AppFixture.h"
#include "app/OpenDocument_LibraryClass.h"
#include "framework/base/Replaceable.h"
#include "framework/time/Clock.h"
#include "ui/main/MainState.h"
#include "ui/main/MainWindow.h"

#include <memory>
#include <string>
#include <vector>

namespace movarn::test {

// Files given to the program, as the code that adds videos receives them.
class RecordingDocuments final : public app::OpenDocument_LibraryClass {
public:
    void open_from_finder(const std::vector<fw::FolderItem>& files) override { handed.push_back(files); }

    std::vector<std::vector<fw::FolderItem>> handed;
};

// The program's own main window, made as the start-up makes it (its whole
// opening sequence runs), on a manual clock whose every millisecond is one
// tick of the window's OpenTimer.
class ProgramWindowFixture : public AppFixture {
protected:
    ProgramWindowFixture();
    ~ProgramWindowFixture() override;

    ui::MainWindow& open_window();
    // Runs the loop until OpenTimer has ticked that many times in all (or
    // 50 milliseconds have passed).
    void run_until_tick(int ticks);
    // Whether the window has been brought into view.
    [[nodiscard]] bool shown() const;

    fw::ManualClock clock;
    fw::ScopedOverride<const fw::Clock> use_clock { fw::clock_in_use, clock };
    std::shared_ptr<RecordingDocuments> documents { std::make_shared<RecordingDocuments>() };
    ui::MainWindow* window { nullptr };
    // Keeps the window readable once it has closed.
    std::shared_ptr<ui::MainWindow> held;
    int ticks { 0 };
};

}
