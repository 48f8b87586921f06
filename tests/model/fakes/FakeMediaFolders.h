#pragma once

#include "model/MediaFolderServices.h"

namespace movarn::test {

// The current library's media folders as a test sets them.
class FakeMediaFolders final : public model::MediaFolderServices {
public:
    std::optional<fw::FolderItem> MainFilesFolder(bool) override { return main_folder; }
    std::optional<fw::FolderItem> TrashFilesFolder(bool) override { return trash_folder; }

    std::optional<fw::FolderItem> main_folder;
    std::optional<fw::FolderItem> trash_folder;
};

}
