#include "store/PreferencesStream.h"

#include "core/ChunkWalk.h"
#include "core/FourCharCode.h"
#include "framework/base/Log.h"

namespace movarn::store {

using core::four_char_code;

namespace {

constexpr double kNoVersionFound = 7.02;
// Settings that versions before this one stored are replaced by newer defaults.
constexpr double kFirstCurrentVersion = 6.0;

}

bool PreferencesStream::load_preferences(PreferencesValues& values)
{
    try {
        std::uint32_t tag = 0;
        std::int32_t count = 0;
        readHierarchy(tag, count);
        if (tag != four_char_code("pref"))
            return false;
        core::for_each_child(*this, count, [&](std::uint32_t child, std::int32_t children) {
            if (child == four_char_code("head"))
                read_file_header(values);
            else if (child == four_char_code("main"))
                read_main(children, values);
            else if (child == four_char_code("glbv"))
                read_legacy_view(children, values.legacy_view);
            else if (child == four_char_code("play"))
                read_playback(children, values);
            else if (child == four_char_code("brnm"))
                read_batch_rename(values.settings);
            else if (child == four_char_code("xprt"))
                read_export_window(children, values.settings);
            else if (child == four_char_code("warn"))
                read_warnings(values.settings);
            else if (child == four_char_code("shre"))
                read_sharing(children, values);
            else if (child == four_char_code("updt"))
                read_software_update(values.settings);
            else if (child == four_char_code("priv"))
                read_private_folders(values.settings);
        });
        skipHierarchy();
        return true;
    } catch (const fw::RuntimeException& error) {
        fw::log(fw::LogLevel::Warn, "movarn.store", std::string("preferences not read to the end: ") + error.what());
        return false;
    }
}

void PreferencesStream::save_preferences(const PreferencesValues& values)
{
    pushHierarchy(four_char_code("pref"));
    pushHierarchy(four_char_code("head"));
    checked().WriteDouble(kFormatVersion);
    checked().WriteDouble(values.VersionNumber);
    checked().WriteDouble(values.settings.KnownVersionNumber);
    popHierarchy();
    write_main(values);
    write_playback(values);
    write_batch_rename(values.settings);
    write_export_window(values.settings);
    write_warnings(values.settings);
    write_sharing(values);
    write_software_update(values.settings);
    write_private_folders(values.settings);
    popHierarchy();
}

double PreferencesStream::load_version_number()
{
    double version = kNoVersionFound;
    bool found = false;
    try {
        std::uint32_t tag = 0;
        std::int32_t count = 0;
        readHierarchy(tag, count);
        if (tag != four_char_code("pref"))
            return kNoVersionFound;
        core::for_each_child(*this, count, [&](std::uint32_t child, std::int32_t) {
            if (!found && child == four_char_code("head")) {
                version = checked().ReadDouble();
                found = true;
            }
        });
    } catch (const fw::RuntimeException& error) {
        // Damage after the head leaves the version read.
        fw::log(fw::LogLevel::Debug, "movarn.store", std::string("preferences damaged: ") + error.what());
    }
    return found ? version : kNoVersionFound;
}

void PreferencesStream::read_file_header(PreferencesValues& values)
{
    (void)checked().ReadDouble();
    values.VersionNumber = checked().ReadDouble();
    if (!endOfHierarchy())
        values.settings.KnownVersionNumber = checked().ReadDouble();
}

void PreferencesStream::read_main(std::int32_t count, PreferencesValues& values)
{
    core::for_each_child(*this, count, [&](std::uint32_t tag, std::int32_t) {
        if (tag == four_char_code("head")) {
            read_main_head(values);
        } else if (tag == four_char_code("srch")) {
            values.search = SearchValues { checked().ReadInt32(), {} };
            values.search->CurrentSearch = readString();
        } else if (tag == four_char_code("side")) {
            values.sidebar_shown = readBooleanByte();
        }
    });
}

// Older, shorter heads end after one of the four groups of fields; the
// groups they lack keep their values.
void PreferencesStream::read_main_head(PreferencesValues& values)
{
    fw::BinaryStream& in = checked();
    MainWindowValues& window = values.window;
    Variables::Settings& settings = values.settings;
    const bool older = values.VersionNumber < kFirstCurrentVersion;

    WindowFrame frame;
    frame.left = in.ReadInt32();
    frame.top = in.ReadInt32();
    frame.width = in.ReadInt32();
    frame.height = in.ReadInt32();
    window.frame = frame;
    window.InfoControlOffset = in.ReadInt32();
    window.ControlOffsetX = in.ReadInt32();
    window.InfoView = in.ReadInt8();
    // The older, smaller pane opens as today's at its smallest.
    if (window.InfoView == 1) {
        window.InfoView = 2;
        window.InfoControlOffset = -40;
    }
    (void)readBooleanByte();
    window.InfoPaneEnlarged = true;
    window.MovPositionRemaining = readBooleanByte();
    settings.SaveUniqueViewSettings = readBooleanByte();
    values.ShowRecentImports = in.ReadUInt8();
    settings.ShowPlaylistSize = readBooleanByte() && !older;
    (void)readBooleanByte();
    (void)readBooleanByte();
    (void)in.ReadInt32();

    if (endOfHierarchy())
        return;
    (void)readBooleanByte();
    settings.NewScrollers = true;
    settings.GrayIcons = readBooleanByte() || older;
    window.InfoPaneTagging = readBooleanByte();
    settings.UseLargerText = readBooleanByte();

    if (endOfHierarchy())
        return;
    for (std::int32_t* tri_state : { &values.ShowAuthorsFolder, &values.ShowAlbumsFolder, &values.ShowGenresFolder,
             &values.ShowKeywordsFolder, &values.ShowDuplicatesFolder, &values.ShowUnsupportedFolder,
             &values.ShowMissingFolder })
        *tri_state = in.ReadUInt8();
    (void)in.ReadUInt8();

    if (endOfHierarchy())
        return;
    settings.UseNativeFullScreen = readBooleanByte();
    (void)readBooleanByte();
    settings.HideNavigationBars = readBooleanByte();
    window.FullScreenMode = readBooleanByte();
}

void PreferencesStream::write_main(const PreferencesValues& values)
{
    fw::BinaryStream& out = checked();
    const MainWindowValues& window = values.window;
    const Variables::Settings& settings = values.settings;
    const WindowFrame frame = window.frame.value_or(WindowFrame {});

    pushHierarchy(four_char_code("main"));
    pushHierarchy(four_char_code("head"));
    out.WriteInt32(frame.left);
    out.WriteInt32(frame.top);
    out.WriteInt32(frame.width);
    out.WriteInt32(frame.height);
    out.WriteInt32(window.InfoControlOffset);
    out.WriteInt32(window.ControlOffsetX);
    out.WriteInt8(static_cast<std::int8_t>(window.InfoView));
    writeBooleanByte(window.InfoPaneEnlarged);
    writeBooleanByte(window.MovPositionRemaining);
    writeBooleanByte(settings.SaveUniqueViewSettings);
    out.WriteUInt8(static_cast<std::uint8_t>(values.ShowRecentImports));
    writeBooleanByte(settings.ShowPlaylistSize);
    writeBooleanByte(true);
    writeBooleanByte(true);
    out.WriteInt32(settings.GetPreviewFrom);
    writeBooleanByte(settings.NextScrollers);
    writeBooleanByte(settings.GrayIcons);
    writeBooleanByte(window.InfoPaneTagging);
    writeBooleanByte(settings.UseLargerText);
    for (const std::int32_t tri_state : { values.ShowAuthorsFolder, values.ShowAlbumsFolder, values.ShowGenresFolder,
             values.ShowKeywordsFolder, values.ShowDuplicatesFolder, values.ShowUnsupportedFolder,
             values.ShowMissingFolder })
        out.WriteUInt8(static_cast<std::uint8_t>(tri_state));
    out.WriteUInt8(0);
    writeBooleanByte(settings.UseNativeFullScreen);
    writeBooleanByte(true);
    writeBooleanByte(settings.HideNavigationBars);
    writeBooleanByte(window.FullScreenMode);
    popHierarchy();

    const SearchValues search = values.search.value_or(SearchValues {});
    pushHierarchy(four_char_code("srch"));
    out.WriteInt32(search.scope);
    writeString(search.CurrentSearch);
    popHierarchy();

    pushHierarchy(four_char_code("side"));
    writeBooleanByte(values.sidebar_shown.value_or(false));
    popHierarchy();
    popHierarchy();
}

void PreferencesStream::read_legacy_view(std::int32_t count, LegacyViewValues& legacy)
{
    core::for_each_child(*this, count, [&](std::uint32_t tag, std::int32_t) {
        fw::BinaryStream& in = checked();
        if (tag == four_char_code("head")) {
            legacy.thumbnail_size = in.ReadInt32();
        } else if (tag == four_char_code("view")) {
            LegacyViewValues::View view;
            view.ViewType = in.ReadInt32();
            for (bool* show : { &view.ShowNames, &view.ShowExtensions, &view.ShowRating, &view.ShowLengths,
                     &view.ShowDimensions, &view.ShowDates, &view.ShowFileSizes, &view.ShowAuthors, &view.ShowAlbums,
                     &view.ShowGenres, &view.ShowPlayCount, &view.ShowExtendedInfo, &view.ShowKeywords,
                     &view.ShowNotes, &view.ShowLastPlayed, &view.ShowFormats })
                *show = readBooleanByte();
            legacy.view = view;
        } else if (tag == four_char_code("sort")) {
            LegacyViewValues::Sort sort;
            sort.ThumbnailSortType = in.ReadInt32();
            sort.ListSortType = in.ReadInt32();
            sort.GallerySortType = in.ReadInt32();
            sort.SortReversed = readBooleanByte();
            legacy.sort = sort;
        }
    });
}

}
