#pragma once

#include "ui/toolkit/canvases/FixedCanvas.h"

namespace movarn::ui {

// A canvas that knows whether it holds the keyboard focus. The flag is
// already set when GotFocus reaches the owner and already cleared when
// LostFocus does. Owners may set it themselves (the main window clears it
// when it leaves the browser); that raises no event. Whether the canvas
// takes the focus at all is its AcceptFocus.
class FocusCanvas : public FixedCanvas {
public:
    bool hasFocus { false };

protected:
    void Event_GotFocus() override;
    void Event_LostFocus() override;
};

}
