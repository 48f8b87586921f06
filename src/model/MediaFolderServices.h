#pragma once

#include "framework/files/FolderItem.h"

#include <optional>

namespace movarn::model {

// The current library's media folders, which the library store finds. The
// start-up installs the store's implementation in the program context;
// until then there are none.
class MediaFolderServices {
public:
    virtual ~MediaFolderServices() = default;

    // The "All Videos" and "Trash" media folders of the current library;
    // without_asking true never asks the user and answers nothing when the
    // folder cannot be found.
    [[nodiscard]] virtual std::optional<fw::FolderItem> MainFilesFolder(bool /*without_asking*/) { return std::nullopt; }
    [[nodiscard]] virtual std::optional<fw::FolderItem> TrashFilesFolder(bool /*without_asking*/) { return std::nullopt; }
};

// The implementation in the program context.
[[nodiscard]] MediaFolderServices& media_folders();

}
