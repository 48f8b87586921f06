#pragma once

#include "framework/base/Result.h"
#include "framework/files/FolderItem.h"
#include "store/PreferencesValues.h"

#include <optional>
#include <string_view>

namespace movarn::store {

inline constexpr std::string_view kPreferencesFileName = "Movarn Settings";

// Reads "Movarn Settings" of the program folder into values, which hold the
// current settings beforehand. When the file is missing or damaged, a
// leftover of an interrupted save is read instead and takes its name. An
// empty password field is filled from the keychain when it answers. True
// when a file was read whole; otherwise values hold what the file gave
// before it failed.
bool load_preferences_file(const fw::FolderItem& folder, PreferencesValues& values);

// Replaces "Movarn Settings" safely with values, and keeps the sharing
// password in the keychain (removing it there only when the user cleared a
// known password). A failure leaves the file as it was; a failure of the
// keychain is only logged.
fw::Result<void> save_preferences_file(const fw::FolderItem& folder, const PreferencesValues& values);

// The format version of the preferences file, recovering a leftover as
// loading does; nothing when no file can be opened.
[[nodiscard]] std::optional<double> preferences_file_version(const fw::FolderItem& folder);

}
