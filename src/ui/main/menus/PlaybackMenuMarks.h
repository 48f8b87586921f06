#pragma once

#include "store/PreferencesApply.h"

namespace movarn::ui {

class CarbonMenuBar;

// The playback settings that live in the Controls menu's check marks: loop,
// shuffle, the one checked speed and the one checked video size. With no
// speed or size checked, normal speed and the largest size are read.
[[nodiscard]] store::PlaybackMenuState read_playback_menus(const CarbonMenuBar& bar);
void set_playback_menus(CarbonMenuBar& bar, const store::PlaybackMenuState& menus);

// Backwards play is not offered: the item is hidden and, when it was the
// checked speed, normal speed is checked instead.
void take_backwards_speed_off(CarbonMenuBar& bar);

}
