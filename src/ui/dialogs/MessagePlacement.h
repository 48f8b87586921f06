#pragma once

#include "framework/gui/Desktop.h"

namespace movarn::dialogs {

// Where the message window stands on its screen: centred across the whole
// screen, and down its available area (without panels) a little above the
// middle: 0.4 of the room left above, plus 22.
[[nodiscard]] int message_left(const fw::ScreenInfo& screen, int width);
[[nodiscard]] int message_top(const fw::ScreenInfo& screen, int height);
// The height for a wanted one: a window taller than the available area
// would put its buttons out of reach, so it is cut to that area.
[[nodiscard]] int message_height(const fw::ScreenInfo& screen, int wanted);

}
