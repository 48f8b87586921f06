#pragma once

#include "framework/files/FolderItem.h"

#include <optional>
#include <string>
#include <string_view>

// The version marker "Movarn Preferences" of the program folder: a text
// file of 119 lines naming the version of the program that made the
// folder, on lines 28 and 119, the other lines empty. The start-up reads
// line 119 when there is no preferences file, to refuse settings of a newer
// version.
namespace movarn::store {

inline constexpr std::string_view kVersionMarkerName = "Movarn Preferences";
// The running version, as the marker and the crash report write it.
inline constexpr std::string_view kRunningVersion = "7.02";
inline constexpr int kVersionMarkerLine = 119;

// The marker as written: each line ended by a line feed.
[[nodiscard]] std::string version_marker_text();

// Line 119 of the marker's text. Lines end in a line feed, a carriage
// return and line feed, or a carriage return alone; a line past the end of
// the text reads as empty.
[[nodiscard]] std::string version_line_of(std::string_view text);

// Line 119 of the folder's marker; nothing when it cannot be read. Only the
// beginning of an overlong file is read.
[[nodiscard]] std::optional<std::string> version_marker_line(const fw::FolderItem& folder);

}
