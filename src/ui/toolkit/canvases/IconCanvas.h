#pragma once

#include "ui/toolkit/canvases/FixedCanvas.h"

namespace movarn::ui {

// Shows the program's icon, 64 pixels square, from the desktop's icon
// theme: the program's own icon, else the theme's icon of a video. Takes no
// focus.
class IconCanvas : public FixedCanvas {
public:
    IconCanvas();

protected:
    void Event_Open() override;
};

}
