#pragma once

#include "framework/files/FolderItem.h"

#include <optional>
#include <string>

namespace movarn::Variables {

// The program-wide values of the dialogs, each with its one home here:
// reached through dialogs(), one instance in the program context.
struct DialogState {
    // The key of the message the message window shows next, and the extra
    // text some messages put in it (a version, a smart playlist's id).
    std::string ErrorType;
    std::string FileName;
    // The item a message's button shows in the file manager.
    std::optional<fw::FolderItem> ErrorFile;
    // Where the user downloads a newer version of the program: set when the
    // program is built (an http or https address, or none).
    std::string DownloadPage;

    DialogState();
};

[[nodiscard]] DialogState& dialogs();

}
