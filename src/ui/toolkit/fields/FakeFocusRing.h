#pragma once

#include "ui/toolkit/canvases/UpdateCanvas.h"

namespace movarn::ui {

// The ring a combo field puts around itself while it has the focus: a
// frame of 7-pixel pieces from the focus ring artwork, 3 pixels outside the
// field, with a transparent inside so that the field shows through.
class FakeFocusRing final : public UpdateCanvas {
public:
    static constexpr int piece = 7;

protected:
    void Event_Open() override;
    void Event_PaintContent(fw::Graphics& g) override;
    void Event_PaintMask() override;
};

}
