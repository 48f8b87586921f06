#include "core/FileManagement.h"

#include "framework/text/Text.h"

namespace movarn::FileManagement {

namespace {

// The longest file name this system takes, in bytes.
constexpr std::size_t kMaxNameBytes = 255;
// An extension is "." and what follows the last dot when that is shorter.
constexpr std::size_t kExtensionLimit = 6;

// Anything at the name holds it, a dangling symbolic link included.
bool is_held(const fw::FolderItem& folder, std::string_view name)
{
    const auto child = folder.TrueChild(name);
    return child && (child->Exists() || child->IsSymbolicLink());
}

}

void get_name_and_extension(std::string_view name, std::string& base, std::string& extension)
{
    const auto dot = name.rfind('.');
    if (dot != std::string_view::npos && fw::text::character_count(name.substr(dot)) < kExtensionLimit) {
        base = name.substr(0, dot);
        extension = name.substr(dot);
        return;
    }
    base = name;
    extension.clear();
}

std::string name_with_file_index(std::string_view text, std::int32_t index)
{
    if (index <= 0)
        return std::string(text);
    return std::string(text) + " (" + std::to_string(index) + ")";
}

std::string make_file_name_unique(const fw::FolderItem& folder, std::string_view name,
    const fw::FolderItem* second_folder)
{
    if (!(second_folder ? is_held(*second_folder, name) : is_held(folder, name)))
        return std::string(name);
    std::string base;
    std::string extension;
    get_name_and_extension(name, base, extension);
    for (std::int32_t n = 1;; ++n) {
        const std::string suffix = name_with_file_index({}, n) + extension;
        const std::size_t room = suffix.size() < kMaxNameBytes ? kMaxNameBytes - suffix.size() : 0;
        std::string candidate = std::string(fw::text::left_bytes(base, room)) + suffix;
        if (!is_held(folder, candidate) && !(second_folder && is_held(*second_folder, candidate)))
            return candidate;
    }
}

}
