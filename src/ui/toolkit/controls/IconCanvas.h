#pragma once

#include "ui/toolkit/canvases/FixedCanvas.h"

namespace fw {
class Graphics;
}

namespace movarn::ui {

// The program's 64-pixel icon, masked, as the canvas's backdrop: the icon
// of the message and question dialogs. Every icon canvas shows the one
// kept picture; the owner can neither paint over it nor hear of Open.
class IconCanvas : public FixedCanvas {
protected:
    void Event_Open() override;
    void Event_Paint(fw::Graphics& g) override;
};

}
