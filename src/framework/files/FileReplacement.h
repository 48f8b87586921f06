#pragma once

#include "framework/base/Result.h"
#include "framework/files/FolderItem.h"

#include <functional>
#include <optional>

namespace fw {

// Replaces a file's content so that a crash, a power cut or a full disk at
// any moment leaves the file's name holding either its previous content or
// the new one in full, never a mix and never nothing.
//
// The new content is written to "<name> (new)" beside the file, flushed to
// the disk, and renamed over the file's name, which the system does in one
// step; the folder is flushed afterwards so that the rename itself lasts.
// Earlier versions stepped the old file aside as "<name> (old)" first; a
// crash could leave either name behind, so recover() takes a leftover
// " (new)" or " (old)" when the file itself is missing or does not load.
//
// The items are taken as they are: a symbolic link at the file's name is
// itself replaced, not the file it points at.
class FileReplacement final {
public:
    explicit FileReplacement(FolderItem file);

    [[nodiscard]] const FolderItem& file() const { return m_file; }
    [[nodiscard]] FolderItem new_file() const;
    [[nodiscard]] FolderItem old_file() const;

    // Writes the new content with `write`, which fills the item it is given
    // (" (new)", a leftover of that name deleted first) and answers whether
    // it wrote it whole. Then the file is replaced by it and a leftover
    // " (old)" is deleted. When write fails or throws, or the flush or the
    // rename fails, the " (new)" item is deleted and the file stays as it
    // was; an exception passes on after that.
    Result<void> replace(const std::function<Result<void>(const FolderItem& new_file)>& write);

    enum class Source { File, NewLeftover, OldLeftover };
    // Loads the file with `load`, which answers whether the item it is given
    // read whole. When the file is missing or does not load, a leftover
    // " (new)" and then " (old)" are tried; the first that loads takes the
    // file's name. Answers where the loaded content came from, or nothing
    // when no item loaded. `load` is called only for items that exist.
    std::optional<Source> recover(const std::function<bool(const FolderItem&)>& load);

private:
    [[nodiscard]] FolderItem sibling(const char* suffix) const;
    void discard(FolderItem item) const;
    void sync_folder() const;

    FolderItem m_file;
};

// Flushes the system's caches of a file or a folder to the disk.
Result<void> sync_to_disk(const FolderItem& item);

}
