#include "library/FormatLookup.h"

#include "framework/text/Text.h"
#include "library/FormatCode.h"

namespace movarn::library {

FormatLookupTable::FormatLookupTable(std::initializer_list<std::pair<std::string_view, std::int32_t>> entries)
{
    for (const auto& [key, code] : entries)
        m_codes.insert_or_assign(fw::text::fold_case(key), code);
}

std::optional<std::int32_t> FormatLookupTable::find(std::string_view key) const
{
    const auto found = m_codes.find(fw::text::fold_case(key));
    if (found == m_codes.end())
        return std::nullopt;
    return found->second;
}

}

namespace movarn::Variables {

namespace {

using library::FormatLookupTable;
namespace code = library::format_code;

struct LookupTables {
    // The extensions of the fourteen video file types, without their dots.
    FormatLookupTable extensions {
        { "moov", code::quicktime }, { "mov", code::quicktime }, { "qt", code::quicktime },
        { "mpe", code::mpeg }, { "m15", code::mpeg }, { "m1s", code::mpeg }, { "m1v", code::mpeg },
        { "m75", code::mpeg }, { "mpeg", code::mpeg }, { "mpg", code::mpeg }, { "m1a", code::mpeg },
        { "mp2", code::mpeg }, { "mpm", code::mpeg }, { "mpv", code::mpeg }, { "mpa", code::mpeg },
        { "mpeg4", code::mpeg4 }, { "mpg4", code::mpeg4 }, { "mp4", code::mpeg4 }, { "m4v", code::mpeg4 },
        { "avi", code::avi }, { "vfw", code::avi },
        { "dif", code::digital_video }, { "dv", code::digital_video },
        { "flv", code::flash_video },
        { "3gp", code::three_gpp }, { "3gpp", code::three_gpp },
        { "3g2", code::three_gpp2 }, { "3gp2", code::three_gpp2 },
        { "wmv", code::windows_media }, { "asx", code::windows_media }, { "wma", code::windows_media },
        { "asf", code::windows_media },
        { "mkv", code::matroska }, { "mka", code::matroska },
        { "ogv", code::ogg_theora },
        { "mts", code::avchd }, { "m2ts", code::avchd },
        { "webm", code::webm },
        { "vob", code::dvd_video },
    };
    FormatLookupTable audio_extensions {
        { "m4p", code::aac_audio }, { "m4a", code::aac_audio }, { "aac", code::aac_audio }, { "m4b", code::aac_audio },
        { "mp3", code::mp3_audio },
        { "aif", code::aiff_audio }, { "aifc", code::aiff_audio }, { "aiff", code::aiff_audio },
        { "kar", code::midi_audio }, { "mid", code::midi_audio }, { "midi", code::midi_audio }, { "smf", code::midi_audio },
        { "wav", code::wav_audio },
    };
    // Ogg Theora, WebM and DVD Video files are known by extension only.
    FormatLookupTable types {
        { "MooV", code::quicktime }, { "MPEG", code::mpeg }, { "mpg4", code::mpeg4 }, { "VfW ", code::avi },
        { "dvc!", code::digital_video }, { "SPA ", code::flash_video }, { "3gpp", code::three_gpp },
        { "3gp2", code::three_gpp2 }, { "ASF_", code::windows_media }, { "MkvF", code::matroska },
    };
};

// Built on first use, once, even when two threads ask at the same moment.
const LookupTables& lookup_tables()
{
    static const LookupTables tables;
    return tables;
}

}

void GetFileType_initialize()
{
    static_cast<void>(lookup_tables());
}

const library::FormatLookupTable& GetFileType_extensions()
{
    return lookup_tables().extensions;
}

const library::FormatLookupTable& GetFileType_audio_extensions()
{
    return lookup_tables().audio_extensions;
}

const library::FormatLookupTable& GetFileType_types()
{
    return lookup_tables().types;
}

}
