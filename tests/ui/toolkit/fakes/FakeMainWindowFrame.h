#pragma once

#include "ui/toolkit/windows/MainWindowFrame.h"

#include <utility>
#include <vector>

namespace movarn::test {

// The main window's side of its frame: the flags a test sets, and the
// drags and zooms the frame asked for.
class FakeMainWindowFrame final : public ui::MainWindowFrame {
public:
    bool activated { true };
    bool full_screen { false };
    std::vector<std::pair<int, int>> drags_started;
    std::vector<bool> zooms;

    bool startDragging(int mouse_x, int mouse_y) override
    {
        drags_started.emplace_back(mouse_x, mouse_y);
        return true;
    }
    void WindowZoom(bool full) override { zooms.push_back(full); }
    [[nodiscard]] bool WindowActivated() const override { return activated; }
    [[nodiscard]] bool FullScreenMode() const override { return full_screen; }
};

}
