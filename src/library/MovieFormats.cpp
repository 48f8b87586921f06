#include "library/MovieFormats.h"

#include "library/FormatCode.h"

namespace movarn::Variables {

std::vector<library::MovieFormat> movie_formats;

std::string LibraryData_formats_default_build()
{
    return std::string(movie_formats.size(), '1');
}

}

namespace movarn::library {

void LoadMovieFormats()
{
    namespace code = format_code;
    // Filled anew on every call: a second start-up in one process must not
    // grow the table past what a library's format choice can hold.
    auto& formats = Variables::movie_formats;
    formats.clear();
    // Video variants, then the audio variants of the containers that also
    // hold sound alone. Never reorder: positions are stored.
    formats.emplace_back("QuickTime", "(.mov)", code::quicktime, "MooV", true);
    formats.emplace_back("MPEG", "(.mpg)", code::mpeg, "MPEG", true);
    formats.emplace_back("MPEG-4", "(.mp4)", code::mpeg4, "mpg4", true);
    formats.emplace_back("AVI", "(.avi)", code::avi, "VfW ", true);
    formats.emplace_back("Digital Video", "(.dv)", code::digital_video, "dvc!", true);
    formats.emplace_back("3gpp", "(.3gp)", code::three_gpp, "3gpp", true);
    formats.emplace_back("3gpp2", "(.3g2)", code::three_gpp2, "3gp2", true);
    formats.emplace_back("Flash Video", "(.flv)", code::flash_video, "FLI ", true);
    formats.emplace_back("Windows Media", "(.wmv)", code::windows_media, "ASF_", true);
    formats.emplace_back("Matroska", "(.mkv)", code::matroska, "MkvF", true);
    formats.emplace_back("Ogg Theora", "(.ogv)", code::ogg_theora, "THRA", true);
    formats.emplace_back("AVCHD", "(.mts)", code::avchd, "mpg4", true);
    formats.emplace_back("WebM", "(.webm)", code::webm, "WebM", true);
    formats.emplace_back("DVD Video", "(.vob)", code::dvd_video, "VOB ", true);
    formats.emplace_back("QuickTime", "(.mov)", code::quicktime, "MooV", false);
    formats.emplace_back("MPEG", "(.mpg)", code::mpeg, "MPEG", false);
    formats.emplace_back("MPEG-4", "(.mp4)", code::mpeg4, "mpg4", false);
    formats.emplace_back("Windows Media", "(.wma)", code::windows_media, "ASF_", false);
    formats.emplace_back("Matroska", "(.mka)", code::matroska, "MkvF", false);
}

}
