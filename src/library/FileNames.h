#pragma once

#include "framework/files/FolderItem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace movarn::model {
class MovieObject;
}

// What a file name, a file or a video's file is, by the format tables.
// Extensions are compared without regard to letter case; a file's Mac type
// is consulted only where the file brings one along.
namespace movarn::Variables {

// The known extension of a name (a key of the video or audio extension
// table, or "webloc"), without its dot and as the name writes it; empty
// when the name has none.
[[nodiscard]] std::string GetExtension(std::string_view name);
// The name without its known extension and the dot before it.
[[nodiscard]] std::string GetFileName(std::string_view name);
// An existing file named "*.swf", or whose Mac type is "SPA ".
[[nodiscard]] bool IsFlashFile(const std::optional<fw::FolderItem>& file);
// The format code of an existing file, by its extension, else by its Mac
// type; 0 for none, or for a file that is missing.
[[nodiscard]] std::int32_t GetFileType(const std::optional<fw::FolderItem>& file);
// The format code of a file name, by its extension alone; 0 for none.
[[nodiscard]] std::int32_t GetFileType(std::string_view name);
// The extension, with its dot, that the video's file should carry:
// ".webloc" for an online video, else the one of its format code (empty
// for none).
[[nodiscard]] std::string ExtensionForMovie(const model::MovieObject& movie);
// A file name for the video made from title, unique (letter case ignored)
// among the names of the videos of the sidebar row at that position of
// Variables::state().MovieData: the title itself, else numbered " (2)",
// " (3)" ... With own_name_free the video's own name counts as free. The
// title's ":" and "/" become "-", and a name never takes more than the 255
// bytes this system allows. A row outside MovieData raises
// fw::OutOfBoundsException.
[[nodiscard]] std::string GenerateFileName(std::string_view title, std::int32_t row, const model::MovieObject& movie,
    bool own_name_free);

}
