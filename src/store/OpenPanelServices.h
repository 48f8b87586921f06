#pragma once

#include "framework/files/FolderItem.h"

#include <string>
#include <vector>

namespace movarn::store {

// What the open panel is asked to show.
struct OpenPanelOptions {
    std::string windowTitle;
    std::string actionButtonLabel;
    std::string cancelButtonLabel;
    std::string promptText;
    bool multipleSelection { false };
    bool allowFolderSelection { false };
    bool allowFileSelection { true };
    // Neither these folders nor anything inside them can be chosen.
    std::vector<fw::FolderItem> rejectedFolders;
};

// The open panel, which the library store runs to find a library's folder.
// The platform layer installs it in the program context; until then every
// panel counts as cancelled.
class OpenPanelServices {
public:
    virtual ~OpenPanelServices() = default;

    // Runs the panel modally; answers the chosen items, none when the user
    // cancelled.
    [[nodiscard]] virtual std::vector<fw::FolderItem> showDialog(const OpenPanelOptions& /*options*/) { return {}; }
};

// The implementation in the program context.
[[nodiscard]] OpenPanelServices& open_panel();

}
