#include "import/exchange/UpdaterArguments.h"

#include <cerrno>
#include <charconv>

namespace movarn::import {

namespace {

constexpr std::size_t kWithoutFolders = 7;
constexpr std::size_t kWithFolders = 10;
constexpr const char* kNoMovingFolder = "0";

fw::Error usage_error(const std::string& what)
{
    return fw::Error { EINVAL, "bad helper arguments: " + what };
}

// Plain decimal, as written by to_arguments; no locale takes part.
std::optional<std::int32_t> parse_number(const std::string& text)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool is_absolute_path(const std::string& text)
{
    return !text.empty() && text.front() == '/';
}

}

std::vector<std::string> UpdaterArguments::to_arguments() const
{
    std::vector<std::string> arguments {
        std::to_string(program_pid),
        std::to_string(library_type),
        std::to_string(preview_from),
        std::to_string(list_index),
        job_file,
        result_file,
        moving_folder.empty() ? kNoMovingFolder : moving_folder,
    };
    if (library_folders) {
        arguments.push_back(library_folders->thumbnails);
        arguments.push_back(library_folders->all_videos);
        arguments.push_back(library_folders->trash);
    }
    return arguments;
}

fw::Result<UpdaterArguments> UpdaterArguments::parse(std::span<const std::string> arguments)
{
    if (arguments.size() != kWithoutFolders && arguments.size() != kWithFolders)
        return usage_error(std::to_string(arguments.size()) + " of them, not 7 or 10");
    UpdaterArguments parsed;
    std::int32_t* numbers[] = { &parsed.program_pid, &parsed.library_type, &parsed.preview_from, &parsed.list_index };
    for (std::size_t i = 0; i < std::size(numbers); ++i) {
        const auto number = parse_number(arguments[i]);
        if (!number)
            return usage_error("\"" + arguments[i] + "\" is not a number");
        *numbers[i] = *number;
    }
    if (parsed.program_pid <= 0)
        return usage_error("no program process " + arguments[0]);
    parsed.job_file = arguments[4];
    parsed.result_file = arguments[5];
    if (arguments[6] != kNoMovingFolder)
        parsed.moving_folder = arguments[6];
    if (arguments.size() == kWithFolders)
        parsed.library_folders = LibraryFolders { arguments[7], arguments[8], arguments[9] };

    std::vector<const std::string*> paths { &parsed.job_file, &parsed.result_file };
    if (!parsed.moving_folder.empty())
        paths.push_back(&parsed.moving_folder);
    if (parsed.library_folders) {
        paths.push_back(&parsed.library_folders->thumbnails);
        paths.push_back(&parsed.library_folders->all_videos);
        paths.push_back(&parsed.library_folders->trash);
    }
    for (const std::string* path : paths) {
        if (!is_absolute_path(*path))
            return usage_error("\"" + *path + "\" is not an absolute path");
    }
    return parsed;
}

}
