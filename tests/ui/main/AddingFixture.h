#pragma once

#include "framework/base/ProgramContext.h"
#include "framework/files/FolderItem.h"
#include "framework/time/Clock.h"
#include "import/results/ResultsTest.h"
#include "ui/main/MainWindow.h"
#include "ui/main/adding/ImportEngine.h"
#include "ui/main/adding/ImportWindow.h"
#include "ui/main/shell/OverlayTasks.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace movarn::test {

// The import coordinator as the main window reaches it: what was queued
// (path and import source, in order), how often a run was started, and the
// batch its handlers heard of, as a test sets it.
class FakeImportEngine final : public ui::ImportEngine {
public:
    [[nodiscard]] bool running() const override { return busy; }
    void import_items(const std::vector<fw::FolderItem>& items, std::int32_t source) override
    {
        for (const fw::FolderItem& item : items)
            import_item(item, source);
    }
    void import_item(const fw::FolderItem& item, std::int32_t source) override
    {
        queued.emplace_back(item.NativePath(), source);
    }
    void run() override { ++runs; }
    [[nodiscard]] const import::ImportSnapshot& snapshot() const override { return batch; }

    bool busy { false };
    std::vector<std::pair<std::string, std::int32_t>> queued;
    int runs { 0 };
    import::ImportSnapshot batch;
};

// What the overlay's buttons asked of the import.
class FakeImportButtons final : public ui::OverlayTasks {
public:
    void import_cancel() override { pressed.emplace_back("cancel"); }
    void import_skip() override { pressed.emplace_back("skip"); }

    std::vector<std::string> pressed;
};

// A loaded library ("Imported", its media folder in place) with the real main window over it (made,
// not started up), a fake coordinator and a manual clock.
class AddingTest : public ResultsTest {
protected:
    AddingTest()
    {
        const fw::FolderItem media = make_media_folder("Media/Imported");
        library_record->location.setFolderItem(media.TrueChild("All Videos"));
        library_record->trash_location.setFolderItem(media.TrueChild("Trash"));
        auto& context = fw::program_context();
        context.install<ui::ImportEngine>(engine);
        context.install<ui::OverlayTasks>(buttons);
        ui::carbon_menu_bar().initialize();
        main = fw::make_window<ui::MainWindow>();
    }

    ~AddingTest() override
    {
        if (auto sheet = ui::ImportWindow::open_instance())
            sheet->Close();
        if (main && !main->is_closed())
            main->Close();
    }

    fw::ManualClock clock;
    fw::ScopedOverride<const fw::Clock> use_clock { fw::clock_in_use, clock };
    std::shared_ptr<FakeImportEngine> engine { std::make_shared<FakeImportEngine>() };
    std::shared_ptr<FakeImportButtons> buttons { std::make_shared<FakeImportButtons>() };
    std::shared_ptr<ui::MainWindow> main;
};

}
