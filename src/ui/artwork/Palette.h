#pragma once

#include "framework/gui/Color.h"

namespace movarn::artwork {

// The colours of the stand-in artwork: flat, quiet light controls with one
// accent, dark pieces where the interface is dark, and one tint per kind
// of sidebar row.

// The colours a control is drawn in for one look. Active is the enabled
// look in a front window, with the desktop's accent; inactive is the
// disabled look or a window in the back; graphite is the active look with
// a slate accent.
struct Palette {
    fw::Color accent;
    fw::Color accent_pressed;
    // Symbols and marks on the accent.
    fw::Color on_accent;
    fw::Color face;
    fw::Color face_pressed;
    // The one-pixel edge of light controls.
    fw::Color border;
    fw::Color border_pressed;
    // Symbols on light faces.
    fw::Color glyph;
};

enum class Look { Active, Inactive, Graphite };

// Reads the desktop's accent (its highlight colour), darkened where it is
// too light to carry white marks.
[[nodiscard]] Palette palette(Look look);

[[nodiscard]] fw::Color mix(fw::Color from, fw::Color to, double amount);

namespace colors {

inline constexpr fw::Color slate { 0x7d, 0x80, 0x86 };
inline constexpr fw::Color white { 0xff, 0xff, 0xff };
// The lightest grey of art whose pure white is keyed out.
inline constexpr fw::Color near_white { 0xfe, 0xfe, 0xfe };
inline constexpr fw::Color black { 0, 0, 0 };
inline constexpr fw::Color red { 0xe0, 0x1b, 0x24 };
inline constexpr fw::Color red_pressed { 0xa5, 0x1d, 0x2d };
inline constexpr fw::Color green { 0x26, 0xa2, 0x69 };
inline constexpr fw::Color orange { 0xe6, 0x61, 0x00 };
inline constexpr fw::Color rating_orange { 0xf5, 0xa6, 0x23 };

// Light chrome: the tool bar and bottom bar, top to bottom.
inline constexpr fw::Color bar_top { 0xf6, 0xf5, 0xf4 };
inline constexpr fw::Color bar_bottom { 0xed, 0xeb, 0xe9 };
inline constexpr fw::Color bar_inactive { 0xfa, 0xfa, 0xfa };

// Dark pieces: faces, their top highlight, pressed and hovered faces.
inline constexpr fw::Color dark_top { 0x3a, 0x3a, 0x3a };
inline constexpr fw::Color dark_bottom { 0x30, 0x30, 0x30 };
inline constexpr fw::Color dark_highlight { 0x4b, 0x4b, 0x4b };
inline constexpr fw::Color dark_pressed { 0x24, 0x24, 0x24 };
inline constexpr fw::Color dark_hover { 0x4a, 0x4a, 0x4a };
inline constexpr fw::Color dark_border { 0x1e, 0x1e, 0x1e };

// Neutral greys, light to dark.
inline constexpr fw::Color grey_1 { 0xde, 0xdd, 0xda };
inline constexpr fw::Color grey_2 { 0xc0, 0xbf, 0xbc };
inline constexpr fw::Color grey_3 { 0x9a, 0x99, 0x96 };
inline constexpr fw::Color grey_4 { 0x77, 0x76, 0x7b };
inline constexpr fw::Color grey_5 { 0x5e, 0x5c, 0x64 };
inline constexpr fw::Color grey_6 { 0x3d, 0x38, 0x46 };
// Tool bar symbols, enabled and disabled.
inline constexpr fw::Color toolbar_glyph { 0x50, 0x50, 0x50 };
inline constexpr fw::Color toolbar_glyph_disabled { 0xa0, 0xa0, 0xa0 };

// Sidebar kinds.
inline constexpr fw::Color tint_playlist { 0x35, 0x84, 0xe4 };
inline constexpr fw::Color tint_smart { 0x91, 0x41, 0xac };
inline constexpr fw::Color tint_folder { 0xe5, 0xa5, 0x0a };
inline constexpr fw::Color tint_library { 0x5e, 0x5c, 0x64 };
inline constexpr fw::Color tint_dates { 0xe0, 0x1b, 0x24 };
inline constexpr fw::Color tint_recent { 0x2e, 0xc2, 0x7e };
inline constexpr fw::Color tint_trash { 0x9a, 0x99, 0x96 };
inline constexpr fw::Color tint_sharing { 0x21, 0x90, 0xa4 };
// The automatic groups (authors, albums, genres, tags) and the library's
// checks (duplicates, missing, other files).
inline constexpr fw::Color tint_groups { 0x98, 0x6a, 0x44 };
inline constexpr fw::Color tint_checks { 0xe6, 0x61, 0x00 };

}

}
