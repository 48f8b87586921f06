#include "core/Core_Carbon.h"

#include "framework/files/AliasRecord.h"

#include <cstring>

#include <sys/stat.h>

namespace movarn::Core_Carbon {

fw::FileReference folderItem_to_FSRef(const fw::FolderItem& item)
{
    return fw::FileReference::of(item);
}

std::optional<fw::FolderItem> FSRef_to_folderItem(const fw::FileReference& ref)
{
    if (!ref)
        return std::nullopt;
    return ref.item();
}

std::optional<std::string> FSRef_to_POSIX_Path(const fw::FileReference& ref)
{
    if (!ref)
        return std::nullopt;
    return ref.path;
}

fw::MemoryBlock FSRef_generate_AliasRecord(const fw::FileReference& ref)
{
    const auto record = fw::AliasRecord::make(ref);
    if (!record)
        return {};
    return fw::MemoryBlock::from_string(record->to_bytes());
}

fw::FileReference AliasRecord_resolve_to_FSRef(fw::MemoryBlock& record, bool)
{
    if (record.is_nil() || record.Size() <= 0)
        return {};
    const auto alias = fw::AliasRecord::from_bytes(record.bytes());
    if (!alias)
        return {};
    auto resolution = alias->resolve();
    if (!resolution)
        return {};
    if (resolution->updated) {
        const std::string bytes = resolution->updated->to_bytes();
        record.SetSize(static_cast<std::int64_t>(bytes.size()));
        std::memcpy(record.mutable_bytes().data(), bytes.data(), bytes.size());
    }
    return std::move(resolution->target);
}

bool FSRef_isAlias(const fw::FileReference& ref)
{
    struct stat info {};
    return ref && ::lstat(ref.path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool AppleShowAllFiles()
{
    return false;
}

std::uint32_t string_to_OSType(std::string_view text)
{
    std::uint32_t code = 0;
    for (std::size_t i = 0; i < 4; ++i)
        code = (code << 8) | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
    return code;
}

}
