#include "store/PreferencesStream.h"

#include "core/ChunkWalk.h"
#include "core/FourCharCode.h"
#include "store/internal/StoredCounts.h"

#include <algorithm>

namespace movarn::store {

using core::four_char_code;

namespace {

// Batch rename keeps at most this many rows.
constexpr std::int32_t kRenameRows = 6;

}

void PreferencesStream::read_playback(std::int32_t count, PreferencesValues& values)
{
    core::for_each_child(*this, count, [&](std::uint32_t tag, std::int32_t) {
        fw::BinaryStream& in = checked();
        if (tag == four_char_code("glbp")) {
            read_playback_settings(values);
        } else if (tag == four_char_code("fulp")) {
            (void)in.ReadInt32();
            (void)in.ReadInt32();
            values.settings.FullScreen_MonitorIndex = in.ReadInt32();
        } else if (tag == four_char_code("open")) {
            values.settings.SelectedProgramForPlayback = readString();
        }
    });
}

// A loop or shuffle byte of 0 leaves its check mark as it was; the speed
// and size codes replace theirs. The play-at-once byte is not taken: the
// setting always starts on.
void PreferencesStream::read_playback_settings(PreferencesValues& values)
{
    fw::BinaryStream& in = checked();
    Variables::Settings& settings = values.settings;
    PlaybackMarks marks = values.marks.value_or(PlaybackMarks {});
    marks.loop = readBooleanByte() || marks.loop;
    marks.shuffle = readBooleanByte() || marks.shuffle;
    marks.speed_code = in.ReadUInt8();
    values.marks = marks;
    const std::int8_t size = in.ReadInt8();
    settings.MovieSizeWindowed = (size == 0 || size == 2 || size == 3) ? size : 1;
    settings.MovieVolume = in.ReadInt32();
    (void)readBooleanByte();
    settings.AutoPlay = true;
    settings.RememberPlaybackPosition = readBooleanByte();
    settings.HighQualityPlayback = readBooleanByte();
    settings.PlayEveryFrame = readBooleanByte();
    settings.scrubSeconds = in.ReadInt32();
}

void PreferencesStream::write_playback(const PreferencesValues& values)
{
    fw::BinaryStream& out = checked();
    const Variables::Settings& settings = values.settings;
    const PlaybackMarks marks = values.marks.value_or(PlaybackMarks {});

    pushHierarchy(four_char_code("play"));
    pushHierarchy(four_char_code("glbp"));
    writeBooleanByte(marks.loop);
    writeBooleanByte(marks.shuffle);
    out.WriteUInt8(marks.speed_code);
    out.WriteInt8(static_cast<std::int8_t>(settings.MovieSizeWindowed));
    out.WriteInt32(settings.MovieVolume);
    writeBooleanByte(settings.AutoPlay);
    writeBooleanByte(settings.RememberPlaybackPosition);
    writeBooleanByte(settings.HighQualityPlayback);
    writeBooleanByte(settings.PlayEveryFrame);
    out.WriteInt32(settings.scrubSeconds);
    popHierarchy();

    pushHierarchy(four_char_code("fulp"));
    out.WriteInt32(0);
    out.WriteInt32(0);
    out.WriteInt32(settings.FullScreen_MonitorIndex);
    popHierarchy();

    pushHierarchy(four_char_code("open"));
    writeString(settings.SelectedProgramForPlayback);
    popHierarchy();
    popHierarchy();
}

// The count is kept as stored (up to the rows there are); the rows it
// names must lie inside the chunk, or the next chunk's bytes would be
// taken for rows.
void PreferencesStream::read_batch_rename(Variables::Settings& settings)
{
    settings.BatchRename_NumCriteria = std::min(checked().ReadInt32(), kRenameRows);
    const std::size_t rows = bounded_count(*this, settings.BatchRename_NumCriteria, kEmptyStringBytes);
    for (std::size_t row = 0; row < rows; ++row) {
        std::string text = readString();
        if (checked().Position() > read_hierarchy_end_positions.back())
            throw core::StringBinaryStreamException();
        settings.BatchRename_Criteria[row] = std::move(text);
    }
}

void PreferencesStream::write_batch_rename(const Variables::Settings& settings)
{
    const std::int32_t rows = std::clamp(settings.BatchRename_NumCriteria, 0, kRenameRows);
    pushHierarchy(four_char_code("brnm"));
    checked().WriteInt32(settings.BatchRename_NumCriteria);
    for (std::int32_t row = 0; row < rows; ++row)
        writeString(settings.BatchRename_Criteria[static_cast<std::size_t>(row)]);
    popHierarchy();
}

void PreferencesStream::read_export_window(std::int32_t count, Variables::Settings& settings)
{
    core::for_each_child(*this, count, [&](std::uint32_t tag, std::int32_t) {
        if (tag != four_char_code("head"))
            return;
        fw::BinaryStream& in = checked();
        settings.CustomSettingsLeft = in.ReadInt32();
        settings.CustomSettingsTop = in.ReadInt32();
        settings.CustomSettingsColumnWidth = in.ReadInt32();
    });
}

void PreferencesStream::write_export_window(const Variables::Settings& settings)
{
    fw::BinaryStream& out = checked();
    pushHierarchy(four_char_code("xprt"));
    pushHierarchy(four_char_code("head"));
    out.WriteInt32(settings.CustomSettingsLeft);
    out.WriteInt32(settings.CustomSettingsTop);
    out.WriteInt32(settings.CustomSettingsColumnWidth);
    popHierarchy();
    popHierarchy();
}

void PreferencesStream::read_warnings(Variables::Settings& settings)
{
    settings.never_show_report_import = readBooleanByte();
    settings.never_show_report_remove = readBooleanByte();
    settings.never_show_report_export = readBooleanByte();
    settings.showed_update_library = readBooleanByte();
    (void)readBooleanByte();
    settings.never_show_library_switch = readBooleanByte();
    settings.never_warn_of_sharing_again = readBooleanByte();
}

void PreferencesStream::write_warnings(const Variables::Settings& settings)
{
    pushHierarchy(four_char_code("warn"));
    writeBooleanByte(settings.never_show_report_import);
    writeBooleanByte(settings.never_show_report_remove);
    writeBooleanByte(settings.never_show_report_export);
    writeBooleanByte(settings.showed_update_library);
    writeBooleanByte(false);
    writeBooleanByte(settings.never_show_library_switch);
    writeBooleanByte(settings.never_warn_of_sharing_again);
    checked().WriteInt8(0);
    popHierarchy();
}

}
