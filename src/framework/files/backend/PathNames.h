#pragma once

#include <string>
#include <string_view>

// Lexical path helpers shared by the files area of the framework.
namespace fw::backend {

// Whether path is folder or lies below it ("/" holds everything).
[[nodiscard]] bool path_is_within(std::string_view path, std::string_view folder);
[[nodiscard]] std::string last_component(std::string_view path);
// The absolute, normalised form of a path, its folder's symbolic links
// resolved when the folder exists (the last name is kept as it is, so a link
// stays itself).
[[nodiscard]] std::string canonical_location(std::string_view native_path);

}
