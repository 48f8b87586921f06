#include "import/filter/SupportFolders.h"

#include <algorithm>
#include <array>

namespace movarn::import {

namespace {

template<std::size_t N>
bool one_of(std::string_view name, const std::array<std::string_view, N>& names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool holds_item(const fw::FolderItem& folder, std::string_view name)
{
    const std::optional<fw::FolderItem> child = folder.TrueChild(name);
    return child && (child->Exists() || child->IsSymbolicLink());
}

}

bool is_hidden_name(std::string_view name)
{
    return name.starts_with('.');
}

bool ends_in_app(std::string_view name)
{
    return name.size() >= 4 && name.ends_with(".app");
}

bool has_linux_layout(const fw::FolderItem& volume_root)
{
    return holds_item(volume_root, "usr") && holds_item(volume_root, "etc");
}

bool is_linux_system_folder(std::string_view top_level_name)
{
    static constexpr std::array<std::string_view, 16> system { "bin", "boot", "dev", "etc", "lib", "lib32", "lib64",
        "libx32", "opt", "proc", "run", "sbin", "snap", "sys", "usr", "var" };
    return one_of(top_level_name, system);
}

bool is_mac_system_folder(std::string_view top_level_name)
{
    static constexpr std::array<std::string_view, 5> system { "Applications", "Backups.backupdb", "System", "Library",
        "Developer" };
    return one_of(top_level_name, system);
}

bool is_known_system_folder(std::string_view top_level_name)
{
    static constexpr std::array<std::string_view, 5> system { "System", "Library", "Developer", "Applications",
        "Program Files" };
    return one_of(top_level_name, system);
}

bool is_user_folder(std::string_view top_level_name)
{
    return top_level_name == "Users" || top_level_name == "Documents and Settings";
}

bool is_library_folder(std::string_view name)
{
    return name == "Library";
}

}
