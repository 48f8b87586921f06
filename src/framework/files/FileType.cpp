#include "framework/files/FileType.h"

#include "framework/text/Text.h"

#include <algorithm>
#include <utility>

namespace fw {

namespace {

// The text after the last "." of a name; nothing when the name has no ".".
std::string_view text_after_last_dot(std::string_view name, bool& found)
{
    const auto dot = name.rfind('.');
    found = dot != std::string_view::npos;
    return found ? name.substr(dot + 1) : std::string_view {};
}

}

FileType::FileType(std::string name, std::string extensions, std::string mac_type, std::string mac_creator)
    : Name(std::move(name))
    , Extensions(std::move(extensions))
    , MacType(std::move(mac_type))
    , MacCreator(std::move(mac_creator))
{
}

std::vector<std::string> FileType::extension_list() const
{
    std::vector<std::string> list;
    std::string_view rest = Extensions;
    while (!rest.empty()) {
        const auto separator = rest.find(';');
        const std::string_view piece = rest.substr(0, separator);
        bool has_dot = false;
        const std::string_view extension = text_after_last_dot(piece, has_dot);
        const std::string_view chosen = has_dot ? extension : piece;
        if (!chosen.empty())
            list.emplace_back(chosen);
        rest = separator == std::string_view::npos ? std::string_view {} : rest.substr(separator + 1);
    }
    return list;
}

bool FileType::matches_name(std::string_view file_name) const
{
    bool has_dot = false;
    const std::string_view extension = text_after_last_dot(file_name, has_dot);
    if (extension.empty())
        return false;
    const auto list = extension_list();
    return std::any_of(list.begin(), list.end(), [&](const std::string& known) { return text::equals_ci(known, extension); });
}

void FileType::Register(FileTypeSet& registry)
{
    if (m_registered)
        return;
    m_registered = true;
    registry.Append(*this);
}

const FileType* FileTypeSet::type_for_name(std::string_view file_name) const
{
    const auto found = std::find_if(m_types.begin(), m_types.end(), [&](const FileType& type) { return type.matches_name(file_name); });
    return found == m_types.end() ? nullptr : &*found;
}

}
