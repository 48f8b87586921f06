#pragma once

namespace movarn::ui {

// The grey of the overlay veil's mask at an opacity of 0 to 255: 255 (the
// window shows through) at 0, 40 at 255.
[[nodiscard]] int overlay_veil_grey(int opacity);

// Where the progress scene stands on the overlay layer: 860 by 344 or
// smaller to fit, centred at full opacity and sliding in from the right as
// the opacity rises.
struct OverlaySceneBox {
    int left { 0 };
    int top { 0 };
    int width { 0 };
    int height { 0 };
};
[[nodiscard]] OverlaySceneBox overlay_scene_box(int width, int height, int opacity);

}
