#include "model/FileLocation.h"

#include "core/Core_Carbon.h"
#include "core/StringBinaryStream.h"
#include "framework/files/AbsolutePath.h"
#include "framework/files/Volume.h"
#include "framework/text/Text.h"
#include "model/IgnoredVolumes.h"

#include <algorithm>

namespace movarn::model {

namespace {

bool is_startup_volume_root(const fw::FolderItem& item)
{
    const std::optional<fw::FolderItem> startup = fw::Volume(0);
    return startup && item.NativePath() == startup->NativePath();
}

bool usable(const fw::FolderItem& item, std::uint64_t fingerprint)
{
    return item.Exists() && !(fingerprint != 0 && item.Directory()) && !is_startup_volume_root(item);
}

bool same_alias(const fw::MemoryBlock& a, const fw::MemoryBlock& b)
{
    if (a.is_nil() || b.is_nil())
        return a.is_nil() == b.is_nil();
    return a.equal_bytes(b);
}

// A new alias record of the item, nil when none can be made.
fw::MemoryBlock alias_of(const fw::FolderItem& item)
{
    const fw::FileReference reference = Core_Carbon::folderItem_to_FSRef(item);
    return reference ? Core_Carbon::FSRef_generate_AliasRecord(reference) : fw::MemoryBlock {};
}

// The item at the path below one volume, when every folder on the way is
// there (the item itself may be missing).
std::optional<fw::FolderItem> walk_path_on(const fw::FolderItem& volume_root, std::string_view colon_path)
{
    std::optional<fw::FolderItem> item = fw::item_below_volume(volume_root, colon_path);
    if (!item || *item == volume_root)
        return item;
    const std::optional<fw::FolderItem> folder = item->Parent();
    if (folder && folder->Exists() && folder->Directory())
        return item;
    return std::nullopt;
}

}

FileLocation::FileLocation(const fw::FolderItem& item)
{
    setFolderItem(item);
}

FileLocation::FileLocation(std::string colon_path)
    : path(std::move(colon_path))
{
    const std::optional<fw::FolderItem> item = find(path);
    if (item && item->Exists())
        alias = alias_of(*item);
}

std::optional<fw::FolderItem> FileLocation::folderItem(bool with_path_search, std::uint64_t fingerprint)
{
    updated = false;

    if (!alias.is_nil()) {
        const fw::MemoryBlock before = alias.Clone();
        const fw::FileReference target = Core_Carbon::AliasRecord_resolve_to_FSRef(alias, with_path_search);
        std::optional<fw::FolderItem> item = target ? Core_Carbon::FSRef_to_folderItem(target) : std::nullopt;
        if (item && usable(*item, fingerprint)) {
            std::string current_path = item->AbsolutePath();
            updated = current_path != path || !same_alias(before, alias);
            path = std::move(current_path);
            return item;
        }
    }
    if (!with_path_search)
        return std::nullopt;

    std::optional<fw::FolderItem> item = find(path);
    if (!item || !usable(*item, fingerprint))
        return std::nullopt;
    const fw::FileReference reference = Core_Carbon::folderItem_to_FSRef(*item);
    if (reference) {
        fw::MemoryBlock renewed = Core_Carbon::FSRef_generate_AliasRecord(reference);
        updated = !same_alias(renewed, alias);
        alias = std::move(renewed);
    }
    return item;
}

std::string FileLocation::name() const
{
    std::string_view rest = path;
    if (rest.ends_with(':'))
        rest.remove_suffix(1);
    const std::size_t colon = rest.rfind(':');
    std::string last(colon == std::string_view::npos ? rest : rest.substr(colon + 1));
    // The colon form writes a ":" of a name as "/".
    std::replace(last.begin(), last.end(), '/', ':');
    return last;
}

void FileLocation::setFolderItem(const std::optional<fw::FolderItem>& item)
{
    if (!item) {
        path.clear();
        alias = {};
        return;
    }
    path = item->AbsolutePath();
    alias = item->Exists() ? alias_of(*item) : fw::MemoryBlock {};
}

void FileLocation::load(core::StringBinaryStream& stream)
{
    path = stream.readString();
    alias = stream.readMemoryBlock();
}

void FileLocation::save(core::StringBinaryStream& stream) const
{
    stream.writeString(path);
    stream.writeMemoryBlock(alias);
}

std::optional<fw::FolderItem> FileLocation::find(std::string_view colon_path)
{
    const std::string volume_name = fw::volume_name_of_path(colon_path);

    std::vector<fw::FolderItem> candidates;   // highest index first
    for (int index = fw::VolumeCount() - 1; index >= 0; --index) {
        const std::optional<fw::FolderItem> volume = fw::Volume(index);
        if (Variables::ignore_volume(volume))
            continue;
        const std::optional<std::string> name = fw::volume_name_at(volume->NativePath());
        if (name && fw::text::equals_ci(*name, volume_name))
            candidates.push_back(*volume);
    }
    if (candidates.size() == 1)
        return fw::item_below_volume(candidates.front(), colon_path);
    for (const fw::FolderItem& volume : candidates) {
        if (std::optional<fw::FolderItem> item = walk_path_on(volume, colon_path))
            return item;
    }
    return std::nullopt;
}

}
