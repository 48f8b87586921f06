#pragma once

#include "framework/files/FolderItem.h"

#include <string>

namespace movarn::app {

// The version of the program that last wrote the settings in the program
// folder: that of "Movarn Settings" when the file exists, else line 119 of
// the version marker when it holds a positive number; -1 (and no text)
// when neither tells, or reading fails.
struct SettingsVersion {
    double version { -1 };
    std::string text;   // as the refusal message shows it
};

[[nodiscard]] SettingsVersion settings_version(const fw::FolderItem& program_folder);

// Settings of a version newer than this program's (7.02, with a little
// room for the rounding of stored numbers) are refused.
[[nodiscard]] bool settings_too_new(const SettingsVersion& found);

}
