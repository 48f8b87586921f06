#pragma once

#include "framework/files/FileReference.h"

#include <string>

namespace fw {
class FolderItem;
}

// What the program's bridges to the desktop's object services share: the
// one-time set-up, and a file item as a reference and as a URL.
namespace movarn::Core_Cocoa {

// The module's state, one instance in the program context.
struct State {
    // Set once initialize has run.
    bool initialized { false };
};

[[nodiscard]] State& state();

// The set-up before the first use of the desktop's object services; later
// calls do nothing. This desktop needs no set-up of its own, so it only
// records that it ran.
void initialize();

// The reference of an existing item; none when the item cannot be resolved.
[[nodiscard]] fw::FileReference makeFSRef(const fw::FolderItem& item);

// The item's "file://" URL, its path percent-encoded as UTF-8 (a folder's
// ends with "/"); empty when makeFSRef gives none.
[[nodiscard]] std::string makeNSURL(const fw::FolderItem& item);

}
