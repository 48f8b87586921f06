#pragma once

#include "framework/gui/Picture.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace movarn::ui {

// The view switch's four segments side by side, each 30 pixels wide:
// thumbnails, list, gallery, then play (while the browser shows) or close
// the player (while it shows).
inline constexpr int kViewSegmentWidth = 30;
inline constexpr int kViewSegmentCount = 4;

// The segment (1 to 4) a press at x takes: anything right of the gallery
// is the fourth.
[[nodiscard]] std::int32_t pressed_view_segment(int x);

// Whether x still lies in the pressed segment while the press is dragged;
// the fourth ends at the control's width.
[[nodiscard]] bool in_view_segment(std::int32_t segment, int x, int control_width);

// The four segment pictures for the look: the current view chosen while
// the browser shows and the window is active, the close segment while the
// player shows, all four disabled otherwise. None for an active browser
// with an unknown view type.
[[nodiscard]] std::optional<std::array<fw::Picture, kViewSegmentCount>> view_switch_pictures(
    bool active, bool player_shown, std::int32_t view_type);

// The help tag for the pointer at x: the view's name over the first three,
// over the fourth the play button's tag (in the switch's wording) while
// the browser shows, else play_tag as it is. None right of the control.
[[nodiscard]] std::optional<std::string> view_switch_help_tag(
    int x, int control_width, bool browser_shown, const std::string& play_tag);

}
