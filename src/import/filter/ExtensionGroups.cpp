#include "import/filter/ExtensionGroups.h"

#include "library/FormatCode.h"

#include <string>
#include <vector>

namespace movarn::import {

const ExtensionGroups& file_filter_formats()
{
    static const ExtensionGroups groups = [] {
        namespace format = library::format_code;
        const std::vector<std::pair<std::int32_t, std::vector<std::string>>> table {
            { format::quicktime, { "qt", "mov", "moov" } },
            { format::mpeg, { "m15", "m1a", "m1s", "m1v", "m75", "mp2", "mpa", "mpe", "mpg", "mpeg" } },
            { format::mpeg4, { "m4v", "mp4", "mpa", "mpe", "mpg", "mpg4", "mpeg4" } },
            { format::avi, { "avi" } },
            { format::digital_video, { "dv", "diff" } },
            { format::flash_video, { "flv" } },
            { format::three_gpp, { "3gp", "3gpp" } },
            { format::three_gpp2, { "3g2", "3gp2", "3gpp2" } },
            { format::windows_media, { "asf", "asx", "wma", "wmv" } },
            { format::matroska, { "mka", "mkv" } },
            { format::ogg_theora, { "ogv" } },
            { format::avchd, { "mts", "m2ts" } },
            { format::webm, { "webm" } },
            { format::dvd_video, { "vob" } },
            { format::mp3_audio, { "mp3" } },
            { format::wav_audio, { "wav" } },
        };
        ExtensionGroups made {};
        for (const auto& [number, extensions] : table)
            made[static_cast<std::size_t>(number)] = std::make_shared<const core::SortedCFStringList>(number, &extensions);
        return made;
    }();
    return groups;
}

}
