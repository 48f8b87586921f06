#pragma once

#include "framework/runtime/Event.h"

#include <cstdint>

namespace fw {
class FolderItem;
}

namespace movarn::platform {

// The open panel of the Add Files command. For now it holds its settings
// and declares its event; it opens nothing and offers no file until the
// adding of files replaces it.
class OpenPanel {
public:
    virtual ~OpenPanel() = default;

    bool multipleSelection { false };
    bool showHiddenFiles { false };
    bool resolveAliases { true };
    bool allowFolderSelection { false };
    bool custom_handler { false };
    bool allowFileSelection { true };
    bool allowPackageSelection { false };
    bool allowHiddenFiles { false };
    // Replaced by the dialog's own place before every use.
    std::int32_t left { 0 };
    std::int32_t top { 0 };

    // Asks whether a file the panel offers may be chosen.
    fw::Event<bool(const fw::FolderItem& item)> AcceptFSRef;
};

}
