#pragma once

#include "ui/toolkit/canvases/FixedCanvas.h"

namespace movarn::ui {

// A canvas whose look and presses belong to its owner, with one flag for
// the owner: is_usable, false until the control opens and true from then
// on until the owner sets it. The owner gets no Open from it.
class AquaButton : public FixedCanvas {
public:
    bool is_usable { false };

    void setUsable(bool usable) { is_usable = usable; }
    [[nodiscard]] bool usable() const { return is_usable; }

protected:
    void Event_Open() override;
};

}
