#pragma once

#include "framework/runtime/Event.h"
#include "ui/toolkit/canvases/UpdateCanvas.h"

namespace fw {
class Graphics;
}

namespace movarn::ui {

// The sidebar list. For now it holds its settings and declares its events;
// it draws no row and raises none of its own events until the sidebar
// replaces it.
class MainSidebar : public UpdateCanvas {
public:
    bool AllowNoSelection { false };
    bool CanUpdate { false };
    bool shouldHaveFocus { false };
    bool CanClearListIndex { false };
    bool ejectPressed { false };
    bool togglePressed { false };
    bool searching { false };

    fw::Event<bool(fw::Graphics& g, int row, int x, int y)> CellTextPaint;
    fw::Event<void()> Change;
    fw::Event<bool(fw::Graphics& g, int row, int x, int y)> CellBackgroundPaint;
    fw::Event<void()> Updated;
};

}
