#pragma once

#include "store/RemotePeers.h"
#include "store/Settings.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movarn::store {

// A frame in global screen coordinates, in pixels.
struct WindowFrame {
    std::int32_t left { 0 };
    std::int32_t top { 0 };
    std::int32_t width { 0 };
    std::int32_t height { 0 };

    friend bool operator==(const WindowFrame&, const WindowFrame&) = default;
};

// The main window's settings as the file stores them.
struct MainWindowValues {
    // Written: the frame to reopen with. Read: the stored frame, which the
    // apply step fits to the screens; none when no 'head' was read.
    std::optional<WindowFrame> frame;
    std::int32_t InfoControlOffset { -40 };
    std::int32_t ControlOffsetX { 8 };
    std::int32_t InfoView { 2 };   // 0 hidden, 2 full; 1 reads as 2
    bool InfoPaneEnlarged { true };
    bool MovPositionRemaining { true };
    bool InfoPaneTagging { false };
    bool FullScreenMode { false };
};

// The search scope bar's choice and the search in force.
struct SearchValues {
    std::int32_t scope { 1 };   // 1-based position in the full set, as stored
    std::string CurrentSearch;
};

// What older versions kept for the whole program in 'glbv'; each part is
// there only when its chunk was read.
struct LegacyViewValues {
    std::optional<std::int32_t> thumbnail_size;
    struct View {
        std::int32_t ViewType { 0 };
        bool ShowNames { true };
        bool ShowExtensions { false };
        bool ShowRating { false };
        bool ShowLengths { true };
        bool ShowDimensions { false };
        bool ShowDates { false };
        bool ShowFileSizes { true };
        bool ShowAuthors { true };
        bool ShowAlbums { true };
        bool ShowGenres { true };
        bool ShowPlayCount { true };
        bool ShowExtendedInfo { true };
        bool ShowKeywords { false };
        bool ShowNotes { true };
        bool ShowLastPlayed { true };
        bool ShowFormats { false };
    };
    std::optional<View> view;
    struct Sort {
        std::int32_t ThumbnailSortType { 6 };
        std::int32_t ListSortType { 2 };
        std::int32_t GallerySortType { 6 };
        bool SortReversed { false };
    };
    std::optional<Sort> sort;
};

// Playback settings that live in menu check marks.
struct PlaybackMarks {
    bool loop { false };
    bool shuffle { false };
    // The checked speed item: 0 half, 1 normal, 2 double, 3 backwards, 10
    // to 190 the speed times 100 (0.1x to 1.9x, without 0.5x and 1.0x).
    std::uint8_t speed_code { 1 };
};

// Every value of the preferences file: the codec reads into it and writes
// from it; the apply step hands it to the program. Values the file does not
// hold keep what they held before reading.
struct PreferencesValues {
    double VersionNumber { 0 };   // the version that wrote the file

    // Kept by the data model (Variables::state(), SharingStuff::state()).
    std::int32_t ShowRecentImports { 1 };
    std::int32_t ShowAuthorsFolder { 1 };
    std::int32_t ShowAlbumsFolder { 1 };
    std::int32_t ShowGenresFolder { 1 };
    std::int32_t ShowKeywordsFolder { 1 };
    std::int32_t ShowDuplicatesFolder { 2 };
    std::int32_t ShowUnsupportedFolder { 2 };
    std::int32_t ShowMissingFolder { 2 };
    bool DisplayShared { false };
    bool ShareMovies { false };
    LegacyViewValues legacy_view;

    // Kept by this layer.
    Variables::Settings settings;
    SharingStuff::Settings sharing;
    // The file's password field was empty: the password is in the keychain.
    bool password_in_keychain { false };

    // Kept by the main window and its menus; the optional parts are there
    // only when their chunk was read (always when written).
    MainWindowValues window;
    std::optional<SearchValues> search;
    std::optional<bool> sidebar_shown;
    std::optional<PlaybackMarks> marks;
    RemotePeers peers;
};

}
