#include "framework/files/AbsolutePath.h"

#include "framework/files/Volume.h"
#include "framework/files/backend/PathNames.h"
#include "framework/text/Text.h"

#include <algorithm>
#include <vector>

#include <sys/stat.h>

namespace fw {

namespace {

// A name as it stands in the colon form, and back.
std::string to_colon_name(std::string_view name)
{
    std::string out(name);
    std::replace(out.begin(), out.end(), ':', '/');
    return out;
}

std::string from_colon_name(std::string_view name)
{
    std::string out(name);
    std::replace(out.begin(), out.end(), '/', ':');
    return out;
}

// The fields of a colon path, without the empty one after a final ":".
std::vector<std::string_view> colon_fields(std::string_view path)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t colon = path.find(':', start);
        fields.push_back(path.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start));
        if (colon == std::string_view::npos)
            break;
        start = colon + 1;
    }
    if (fields.size() > 1 && fields.back().empty())
        fields.pop_back();
    return fields;
}

bool is_folder_itself(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}

std::string FolderItem::AbsolutePath() const
{
    const std::string path = backend::canonical_location(m_path);
    const auto holder = volume_holding(path);
    if (!holder)
        return {};
    std::string out = to_colon_name(holder->name);
    std::string_view below = std::string_view(path).substr(holder->mount_point == "/" ? 1 : holder->mount_point.size());
    if (below.starts_with('/'))
        below.remove_prefix(1);
    if (below.empty())
        return out + ":";
    std::size_t start = 0;
    while (start <= below.size()) {
        const std::size_t slash = std::min(below.find('/', start), below.size());
        out += ":" + to_colon_name(below.substr(start, slash - start));
        start = slash + 1;
    }
    if (is_folder_itself(path))
        out += ":";
    return out;
}

std::string volume_name_of_path(std::string_view absolute_path)
{
    return from_colon_name(absolute_path.substr(0, absolute_path.find(':')));
}

std::optional<FolderItem> item_below_volume(const FolderItem& volume_root, std::string_view absolute_path)
{
    const auto fields = colon_fields(absolute_path);
    std::string path = volume_root.NativePath();
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const std::string name = from_colon_name(fields[i]);
        if (name.empty() || name == "." || name == ".." || name.find('\0') != std::string::npos)
            return std::nullopt;
        if (path.back() != '/')
            path += '/';
        path += name;
    }
    return FolderItem(path);
}

std::optional<FolderItem> GetTrueFolderItem(std::string_view absolute_path)
{
    const std::string name = volume_name_of_path(absolute_path);
    for (const auto& volume : volume_table().volumes()) {
        if (text::equals_ci(volume.name, name))
            return item_below_volume(FolderItem(volume.mount_point), absolute_path);
    }
    return std::nullopt;
}

std::string display_path(std::string_view absolute_path)
{
    std::string out;
    for (const auto field : colon_fields(absolute_path)) {
        if (!out.empty())
            out += " \u25B8 ";
        out += from_colon_name(field);
    }
    return out;
}

}
