#include "framework/files/backend/PathNames.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fw::backend {

bool path_is_within(std::string_view path, std::string_view folder)
{
    if (folder == "/")
        return !path.empty() && path.front() == '/';
    return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

std::string last_component(std::string_view path)
{
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string canonical_location(std::string_view native_path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path path = fs::absolute(fs::path(native_path), error).lexically_normal();
    std::string text = path.string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    if (text == "/")
        return text;
    const auto slash = text.rfind('/');
    const std::string folder = slash == 0 ? "/" : text.substr(0, slash);
    char resolved[PATH_MAX];
    if (!::realpath(folder.c_str(), resolved))
        return text;
    const std::string real_folder = resolved;
    return (real_folder == "/" ? "" : real_folder) + text.substr(slash);
}

}
