#pragma once

#include "model/FileLocation.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The program-wide settings that the preferences file keeps and that no
// lower layer holds: display switches, playback, batch rename, the export
// window, warnings, software update and private folders. Their initial
// values are the start-up defaults, except those that depend on the run,
// which the start-up sets before the preferences are read: the last update
// check (now), the export settings window's place (on the main screen) and
// the program for playback ("Movarn"). The view switches, the sidebar
// categories and the version number live with the data model
// (Variables::state()).
namespace movarn::Variables {

struct Settings {
    // The newest program version the user has been told about.
    double KnownVersionNumber { 0 };

    bool SaveUniqueViewSettings { true };   // each sidebar row keeps its own view settings
    bool ShowPlaylistSize { false };   // sidebar rows show their video counts
    std::int32_t GetPreviewFrom { 10 };   // thumbnail position handed to the updater
    bool NewScrollers { true };   // the program draws its own overlay scroll bars
    bool NextScrollers { true };   // NewScrollers as taken at the end of loading: what is stored
    bool GrayIcons { true };   // sidebar icons drawn in grey
    bool UseLargerText { false };
    bool UseNativeFullScreen { true };
    bool HideNavigationBars { false };   // during full-screen playback

    std::int32_t MovieSizeWindowed { 3 };   // 0 half, 1 normal, 2 double, 3 maximum
    std::int32_t MovieVolume { 256 };   // 0 silent to 256 full; the file may hold anything
    bool AutoPlay { true };
    bool RememberPlaybackPosition { true };
    bool HighQualityPlayback { false };
    bool PlayEveryFrame { false };
    std::int32_t scrubSeconds { 1 };   // 0 to 7; the file may hold anything
    std::int32_t FullScreen_MonitorIndex { -1 };   // -1 the main window's screen, else from 0
    std::string SelectedProgramForPlayback;   // "Movarn": the built-in player

    std::int32_t BatchRename_NumCriteria { 2 };   // 1 to 6; the file may hold less
    std::array<std::string, 6> BatchRename_Criteria { "Playlist Name", "2-digit number (01)" };

    std::int32_t CustomSettingsLeft { 0 };
    std::int32_t CustomSettingsTop { 0 };
    std::int32_t CustomSettingsColumnWidth { 140 };

    bool never_show_report_import { false };
    bool never_show_report_remove { false };
    bool never_show_report_export { false };
    bool showed_update_library { false };
    bool never_show_library_switch { false };
    bool never_warn_of_sharing_again { false };

    bool SoftwareUpdateCanCheck { true };
    std::int32_t SoftwareUpdateCheckPeriod { 3 };   // 1 every start, 2 daily, 3 weekly, 4 monthly
    std::int32_t SoftwareUpdateLastError { 0 };   // -1 succeeded, 0 never ran, 1 failed
    double SoftwareUpdateLastCheck { 0 };   // fw::Date total seconds

    // The folders the desktop's file indexers keep private, as last looked up.
    std::vector<model::FileLocation> PrivateFolders;

    // The stored numbers as their users take them: the file may hold any
    // value, and is read back unchanged so that it is written back so.
    [[nodiscard]] std::int32_t movie_volume() const;   // 0 to 256
    [[nodiscard]] std::int32_t scrub_setting() const;   // 0 to 7; others mean 1 (half a second)
    // -1 (the main window's screen) or a screen from 0 to screen_count - 1.
    [[nodiscard]] std::int32_t full_screen_monitor(std::int32_t screen_count) const;
    [[nodiscard]] std::int32_t rename_rows() const;   // 1 to 6
};

[[nodiscard]] Settings& settings();

}

namespace movarn::SharingStuff {

// This computer's sharing settings besides ShareMovies (data model).
struct Settings {
    bool ShareLocalNetwork { true };
    bool RequirePassword { false };
    std::string ShareName;
    // Kept in the keychain between runs, never in the preferences file.
    std::string SharedPassword;
    // Whether SharedPassword is the password in force: read from the
    // keychain or an older file, or given by the user (who sets this with
    // it). While false, as after a keychain that could not answer at
    // start-up, an empty SharedPassword means "not known" and saving leaves
    // the keychain's item alone.
    bool shared_password_known { false };
};

[[nodiscard]] Settings& settings();

}

namespace movarn::store {

class LibraryListHost;

// The state this layer keeps for the whole program, one instance in the
// program context.
struct StoreState {
    Variables::Settings variables;
    SharingStuff::Settings sharing;
    // What saving the list of libraries needs from above; none until the
    // start-up installs it once the list is read, and until then the list
    // of libraries is never written.
    std::shared_ptr<LibraryListHost> library_list_host;
};

[[nodiscard]] StoreState& store_state();

}
