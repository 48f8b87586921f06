#pragma once

#include "ui/main/MainWindow.h"

#include <string>
#include <vector>

namespace movarn::test {

// The main window with the steps that belong to later parts of it
// recorded instead of run: the zoom and full screen and the closing and
// loading of a library.
class RecordingMainWindow final : public ui::MainWindow {
public:
    std::vector<std::string> calls;

    void WindowZoom(bool full_screen) override { calls.push_back(full_screen ? "WindowZoom true" : "WindowZoom false"); }
    void MenuFullScreen() override { calls.emplace_back("MenuFullScreen"); }
    void QuitPart1() override { calls.emplace_back("QuitPart1"); }
    void LoadPart1() override { calls.emplace_back("LoadPart1"); }
};

}
