#pragma once

#include "framework/gui/Picture.h"

namespace movarn::ui {

// The artwork of the main window's frame: the title strip's pictures in
// the active and inactive looks with the masks of its left end, middle and
// right end, and the resize corner's pictures with their mask. Mask
// pictures are grey: black shows, white hides. The artwork catalogue
// installs itself; until then every picture is nil and the frame draws
// nothing.
class UnifiedWindowArtwork {
public:
    virtual ~UnifiedWindowArtwork() = default;

    [[nodiscard]] virtual fw::Picture UnifiedTopImageYosemite() { return {}; }
    [[nodiscard]] virtual fw::Picture UnifiedTopDisabledYosemite() { return {}; }
    [[nodiscard]] virtual fw::Picture UnifiedTopLeftMask() { return {}; }
    [[nodiscard]] virtual fw::Picture UnifiedTopMask() { return {}; }
    [[nodiscard]] virtual fw::Picture UnifiedTopRightMask() { return {}; }
    [[nodiscard]] virtual fw::Picture ResizeWidgetNoneYosemite() { return {}; }
    [[nodiscard]] virtual fw::Picture ResizeWidgetNoneDisabledYosemite() { return {}; }
    [[nodiscard]] virtual fw::Picture ResizeWidgetMask() { return {}; }
};

// The implementation in the program context.
[[nodiscard]] UnifiedWindowArtwork& unified_window_artwork();

}
