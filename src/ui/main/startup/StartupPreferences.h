#pragma once

#include "framework/gui/Desktop.h"
#include "store/PreferencesApply.h"
#include "store/PreferencesValues.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The preferences at start: the defaults that depend on this run, the file
// read over them, and the window sized and placed for the screens there are.
namespace movarn::ui {

// The space the window keeps above its top edge for its title bar.
inline constexpr std::int32_t kTitleBarHeight = 6;

// The window's bounds before it has a frame of its own (zoom and full
// screen restore them), from the main screen.
[[nodiscard]] store::WindowFrame restored_bounds(const fw::ScreenInfo& main);

// The window and layout of a first run, sized for the main screen: the
// window takes the restored bounds, whose top is the top it is shown at.
struct FirstRunLayout {
    store::WindowFrame window;
    std::optional<std::int32_t> thumbnail_size;
    std::optional<std::int32_t> ControlOffsetX;
    std::optional<std::int32_t> InfoControlOffset;
};
[[nodiscard]] FirstRunLayout first_run_layout(const fw::ScreenInfo& main);

// The screen that holds most of the frame; screen 0 when none does.
[[nodiscard]] std::size_t screen_holding(const std::vector<fw::ScreenInfo>& screens, const store::WindowFrame& frame);

// The frame moved and shrunk into the screen's available area, its top
// leaving room for the title bar.
[[nodiscard]] store::WindowFrame fit_to_screen(store::WindowFrame frame, const fw::ScreenInfo& screen);

// The info pane as stored by older versions read as today's: InfoView 1 is
// 2, the offset never below -40; ControlOffset is the width it takes.
struct InfoPaneLayout {
    std::int32_t InfoView { 2 };
    std::int32_t InfoControlOffset { -40 };
    std::int32_t ControlOffset { 190 };
};
[[nodiscard]] InfoPaneLayout info_pane_layout(std::int32_t InfoView, std::int32_t InfoControlOffset);

// The batch-rename names of versions before 6 and 4.31 under today's names.
void rename_old_criteria(std::array<std::string, 6>& criteria, double version);

// A full-screen monitor index past the screens there are names the last.
[[nodiscard]] std::int32_t monitor_index_for(std::int32_t index, std::size_t screen_count);

// What the window itself takes from the preferences at start.
struct StartupPreferences {
    bool PrefsExist { false };
    std::int32_t ControlOffset { 190 };
    std::int32_t ControlOffsetX { 8 };
    store::WindowFrame restored;
};

// Gives every setting its start-up value, reads "Movarn Settings" over
// them and fits the window to the screens (screen 0 is the main screen).
StartupPreferences load_startup_preferences(store::PreferencesHost& host, const std::vector<fw::ScreenInfo>& screens,
    std::string_view first_name);

}
