#include "library/FileNames.h"

#include "framework/base/Exceptions.h"
#include "framework/text/Text.h"
#include "library/FormatCode.h"
#include "library/FormatLookup.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "util/Files.h"

#include <algorithm>
#include <map>

namespace movarn::Variables {

namespace {

constexpr std::string_view kWebLocation = "webloc";
// The longest file name this system takes, in bytes.
constexpr std::size_t kMaxNameBytes = 255;

// The text after the last dot; nothing without a dot.
std::optional<std::string_view> after_last_dot(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    return name.substr(dot + 1);
}

std::optional<std::int32_t> code_of_extension(std::string_view extension)
{
    if (const auto code = GetFileType_extensions().find(extension))
        return code;
    return GetFileType_audio_extensions().find(extension);
}

std::string_view extension_of_code(std::int32_t code)
{
    namespace format = library::format_code;
    static const std::map<std::int32_t, std::string_view> extensions {
        { format::quicktime, ".mov" }, { format::mpeg, ".mpg" }, { format::mpeg4, ".mp4" }, { format::avi, ".avi" },
        { format::digital_video, ".dv" }, { format::flash_video, ".flv" }, { format::three_gpp, ".3gp" },
        { format::three_gpp2, ".3g2" }, { format::windows_media, ".wmv" }, { format::matroska, ".mkv" },
        { format::ogg_theora, ".ogv" }, { format::dvd_video, ".vob" }, { format::webm, ".webm" },
        { format::avchd, ".mts" }, { format::wav_audio, ".wav" }, { format::midi_audio, ".mid" },
        { format::aiff_audio, ".aif" }, { format::aac_audio, ".m4a" }, { format::mp3_audio, ".mp3" },
    };
    const auto found = extensions.find(code);
    return found == extensions.end() ? std::string_view() : found->second;
}

bool name_taken(const model::MovieDatabase& row, const model::MovieObject& movie, std::string_view candidate,
    bool own_name_free)
{
    if (own_name_free && fw::text::equals_ci(candidate, movie.name))
        return false;
    return std::any_of(row.itemMovs.begin(), row.itemMovs.end(), [&](const auto& other) {
        return other && fw::text::equals_ci(other->name, candidate);
    });
}

// The base cut so that it and the ending fit in one file name.
std::string fitted(std::string_view base, std::string_view ending)
{
    const std::size_t room = ending.size() < kMaxNameBytes ? kMaxNameBytes - ending.size() : 0;
    return std::string(fw::text::left_bytes(base, room)) + std::string(ending);
}

}

std::string GetExtension(std::string_view name)
{
    const std::optional<std::string_view> candidate = after_last_dot(name);
    if (!candidate)
        return {};
    if (code_of_extension(*candidate) || fw::text::equals_ci(*candidate, kWebLocation))
        return std::string(*candidate);
    return {};
}

std::string GetFileName(std::string_view name)
{
    const std::string extension = GetExtension(name);
    if (extension.empty())
        return std::string(name);
    return std::string(name.substr(0, name.size() - extension.size() - 1));
}

bool IsFlashFile(const std::optional<fw::FolderItem>& file)
{
    if (!FolderItemExists(file))
        return false;
    const std::string name = file->Name();
    const std::optional<std::string_view> extension = after_last_dot(name);
    return (extension && fw::text::equals_ci(*extension, "swf")) || file->MacType() == "SPA ";
}

std::int32_t GetFileType(const std::optional<fw::FolderItem>& file)
{
    if (!FolderItemExists(file))
        return library::format_code::none;
    if (const auto code = code_of_extension(GetExtension(file->Name())))
        return *code;
    return GetFileType_types().find(file->MacType()).value_or(library::format_code::none);
}

std::int32_t GetFileType(std::string_view name)
{
    return code_of_extension(GetExtension(name)).value_or(library::format_code::none);
}

std::string ExtensionForMovie(const model::MovieObject& movie)
{
    if (!movie.url.empty())
        return "." + std::string(kWebLocation);
    return std::string(extension_of_code(movie.type));
}

std::string GenerateFileName(std::string_view title, std::int32_t row, const model::MovieObject& movie,
    bool own_name_free)
{
    const auto& rows = state().MovieData;
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size() || !rows[static_cast<std::size_t>(row)])
        throw fw::OutOfBoundsException("no sidebar row " + std::to_string(row));
    const model::MovieDatabase& holder = *rows[static_cast<std::size_t>(row)];

    std::string base(title);
    std::replace_if(base.begin(), base.end(), [](char c) { return c == ':' || c == '/'; }, '-');
    base = fw::text::left_bytes(base, kMaxNameBytes);
    const std::string extension = ExtensionForMovie(movie);

    std::string candidate = fitted(base, extension);
    for (std::int32_t counter = 2; name_taken(holder, movie, candidate, own_name_free); ++counter)
        candidate = fitted(base, " (" + std::to_string(counter) + ")" + extension);
    return candidate;
}

}
