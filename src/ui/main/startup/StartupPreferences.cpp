#include "ui/main/startup/StartupPreferences.h"

#include "core/ProgramFolder.h"
#include "framework/base/Saturate.h"
#include "framework/time/Date.h"
#include "model/ModelState.h"
#include "store/PreferencesFile.h"
#include "store/Settings.h"
#include "ui/main/startup/StartupLibrary.h"

#include <algorithm>

namespace movarn::ui {

namespace {

constexpr double kRunningVersion = 7.02;
// The gap under the available top that a new window keeps, and the share
// of the remaining height left above it.
constexpr double kTopGap = 22;
constexpr double kTopShare = 0.12;

std::int32_t to_int(double value)
{
    return fw::saturating_cast<std::int32_t>(value);
}

struct Size {
    std::int32_t width;
    std::int32_t height;
};

Size size_for_screen_width(std::int32_t width)
{
    if (width >= 1025)
        return { 1038, 695 };
    if (width >= 801)
        return { 890, 640 };
    return { 690, 500 };
}

// The top of a window of that height on the main screen, and the height
// that still fits below it.
std::pair<std::int32_t, std::int32_t> top_and_height(const fw::ScreenInfo& main, std::int32_t height)
{
    // The height is worked out from the top as stored, so that a shortened
    // window ends exactly 5 pixels above the available bottom.
    const double available_top = main.AvailableTop;
    const double top = available_top + kTopGap + (main.AvailableHeight - height) * kTopShare;
    if (available_top + main.AvailableHeight >= top + height)
        return { to_int(top), height };
    const std::int32_t moved = to_int(available_top + kTopGap + (top - available_top - kTopGap) * 0.5);
    return { moved, to_int(double(main.AvailableHeight) - moved + 17) };
}

std::int32_t centred_left(const fw::ScreenInfo& main, std::int32_t width)
{
    const double centred = main.AvailableLeft + (main.AvailableWidth - width) / 2.0;
    return to_int(std::min(std::max(centred, 0.0), double(main.Width) - width));
}

std::int64_t overlap(std::int64_t a, std::int64_t a_length, std::int64_t b, std::int64_t b_length)
{
    return std::max<std::int64_t>(0, std::min(a + a_length, b + b_length) - std::max(a, b));
}

// The values that depend on this run rather than on the file: the update
// check counts as just done, the export settings window starts on the main
// screen and videos play in the program's own player.
void set_run_defaults(const fw::ScreenInfo& main)
{
    Variables::Settings& settings = Variables::settings();
    settings.SoftwareUpdateLastCheck = fw::Date().TotalSeconds();
    settings.CustomSettingsLeft = to_int(main.Width / 2.0 - 190);
    settings.CustomSettingsTop = to_int((main.Height - 300) * 0.35);
}

void apply_first_run(store::PreferencesHost& host, const fw::ScreenInfo& main)
{
    Variables::state().VersionNumber = kRunningVersion;
    const FirstRunLayout layout = first_run_layout(main);
    store::MainWindowState window = host.main_window();
    window.Left = layout.window.left;
    window.open_saved_top = layout.window.top;
    window.Width = layout.window.width;
    window.Height = layout.window.height;
    if (layout.ControlOffsetX)
        window.ControlOffsetX = *layout.ControlOffsetX;
    if (layout.InfoControlOffset)
        window.InfoControlOffset = *layout.InfoControlOffset;
    host.set_main_window(window);
    if (layout.thumbnail_size)
        host.SetThumbnailSize(*layout.thumbnail_size);
}

void apply_current_sort(const store::MainWindowState& window)
{
    Variables::State& state = Variables::state();
    switch (state.ViewType) {
    case 0:
        state.SortType = window.ThumbnailSortType;
        break;
    case 1:
        state.SortType = window.ListSortType;
        break;
    case 2:
        state.SortType = window.GallerySortType;
        break;
    default:
        break;
    }
}

void fit_window(store::PreferencesHost& host, const std::vector<fw::ScreenInfo>& screens)
{
    store::MainWindowState window = host.main_window();
    const store::WindowFrame saved { window.Left, window.open_saved_top, window.Width, window.Height };
    const store::WindowFrame fitted = fit_to_screen(saved, screens[screen_holding(screens, saved)]);
    window.Left = fitted.left;
    window.open_saved_top = fitted.top;
    window.Width = fitted.width;
    window.Height = fitted.height;
    host.set_main_window(window);
}

}

store::WindowFrame restored_bounds(const fw::ScreenInfo& main)
{
    const Size size = size_for_screen_width(main.Width);
    const auto [top, height] = top_and_height(main, size.height);
    return { centred_left(main, size.width), top, size.width, height };
}

FirstRunLayout first_run_layout(const fw::ScreenInfo& main)
{
    FirstRunLayout layout;
    if (main.Width >= 1025) {
        layout.thumbnail_size = 140;
        layout.ControlOffsetX = 3;
        layout.InfoControlOffset = 37;
    } else if (main.Width >= 801) {
        layout.InfoControlOffset = -12;
        layout.ControlOffsetX = -5;
    } else {
        layout.thumbnail_size = 105;
        layout.ControlOffsetX = -10;
    }
    layout.window = restored_bounds(main);
    return layout;
}

std::size_t screen_holding(const std::vector<fw::ScreenInfo>& screens, const store::WindowFrame& frame)
{
    std::size_t best = 0;
    std::int64_t best_area = 0;
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const fw::ScreenInfo& screen = screens[i];
        const std::int64_t area = overlap(frame.left, frame.width, screen.Left, screen.Width)
            * overlap(frame.top, frame.height, screen.Top, screen.Height);
        if (area > best_area) {
            best = i;
            best_area = area;
        }
    }
    return best;
}

store::WindowFrame fit_to_screen(store::WindowFrame frame, const fw::ScreenInfo& screen)
{
    std::int64_t left = frame.left;
    std::int64_t top = frame.top;
    std::int64_t width = frame.width;
    std::int64_t height = frame.height;
    const std::int64_t top_limit = std::int64_t { screen.AvailableTop } + kTitleBarHeight;
    if (screen.AvailableWidth < width) {
        left = std::int64_t { screen.AvailableLeft } + 10;
        width = std::int64_t { screen.AvailableWidth } - 20;
    }
    if (left < screen.AvailableLeft)
        left = screen.AvailableLeft;
    if (std::int64_t { screen.AvailableLeft } + screen.AvailableWidth < left + width)
        left = std::int64_t { screen.AvailableLeft } + screen.AvailableWidth - width;
    if (screen.AvailableHeight < height + kTitleBarHeight) {
        top = top_limit;
        height = std::int64_t { screen.AvailableHeight } - kTitleBarHeight;
    }
    top = std::max(top, top_limit);
    if (std::int64_t { screen.AvailableTop } + screen.AvailableHeight < height + top)
        top = std::int64_t { screen.AvailableTop } + screen.AvailableHeight - height;
    const auto narrow = [](std::int64_t value) { return fw::saturating_cast<std::int32_t>(double(value)); };
    return { narrow(left), narrow(top), narrow(width), narrow(height) };
}

InfoPaneLayout info_pane_layout(std::int32_t InfoView, std::int32_t InfoControlOffset)
{
    InfoPaneLayout layout { InfoView, InfoControlOffset, 11 };
    if (layout.InfoView == 1) {
        layout.InfoView = 2;
        layout.InfoControlOffset = -40;
    }
    layout.InfoControlOffset = std::max(layout.InfoControlOffset, -40);
    if (layout.InfoView == 2)
        layout.ControlOffset = layout.InfoControlOffset + 230;
    return layout;
}

void rename_old_criteria(std::array<std::string, 6>& criteria, double version)
{
    if (version < 6) {
        for (std::string& entry : criteria) {
            if (entry == "Movie Width")
                entry = "Video Width";
            else if (entry == "Movie Height")
                entry = "Video Height";
            else if (entry == "File Name")
                entry = "Video Name";
        }
    }
    if (version < 4.3099) {
        for (std::string& entry : criteria) {
            if (entry == "Rating (0-5)")
                entry = "My Rating (1-5 stars)";
        }
    }
}

std::int32_t monitor_index_for(std::int32_t index, std::size_t screen_count)
{
    const auto last = static_cast<std::int32_t>(screen_count) - 1;
    return index > last ? last : index;
}

StartupPreferences load_startup_preferences(store::PreferencesHost& host, const std::vector<fw::ScreenInfo>& screens,
    std::string_view first_name)
{
    const fw::ScreenInfo main = screens.empty() ? fw::ScreenInfo {} : screens.front();
    StartupPreferences result;
    set_run_defaults(main);
    host.SetThumbnailSize(126);

    store::PreferencesValues values = store::preferences_before_reading(host);
    const fw::FolderItem folder = core::program_folder();
    result.PrefsExist = folder.Exists() && store::load_preferences_file(folder, values);
    store::apply_preferences(values, host, result.PrefsExist);

    result.restored = restored_bounds(main);
    if (!result.PrefsExist)
        apply_first_run(host, main);

    Variables::Settings& settings = Variables::settings();
    std::string& share_name = SharingStuff::settings().ShareName;
    if (!result.PrefsExist || share_name.empty())
        share_name = possessive_name(first_name, "Videos");
    if (settings.SelectedProgramForPlayback.empty())
        settings.SelectedProgramForPlayback = "Movarn";

    store::MainWindowState window = host.main_window();
    const InfoPaneLayout pane = info_pane_layout(window.InfoView, window.InfoControlOffset);
    window.InfoView = pane.InfoView;
    window.InfoControlOffset = pane.InfoControlOffset;
    window.restored_left = result.restored.left;
    window.restored_top = result.restored.top;
    window.restored_width = result.restored.width;
    window.restored_height = result.restored.height;
    host.set_main_window(window);
    result.ControlOffset = pane.ControlOffset;
    result.ControlOffsetX = window.ControlOffsetX;

    rename_old_criteria(settings.BatchRename_Criteria, Variables::state().VersionNumber);
    settings.FullScreen_MonitorIndex = monitor_index_for(settings.FullScreen_MonitorIndex, screens.size());
    apply_current_sort(window);
    if (!screens.empty())
        fit_window(host, screens);
    return result;
}

}
