#pragma once

#include <string>
#include <string_view>

// The list of libraries at start and the default library of a first run.
namespace movarn::ui {

// The first word of the user's full name; the name itself when it is blank.
[[nodiscard]] std::string first_name_of(std::string_view full_name);

// "Anna's <what>", "James' <what>": the first name trimmed and cut to 245
// characters, with "'" after a final "s" and "'s" otherwise.
[[nodiscard]] std::string possessive_name(std::string_view first_name, std::string_view what);

// The default library's name, which also names its media folder: ":" and
// "/" become "-".
[[nodiscard]] std::string default_library_name(std::string_view first_name);

// Reads the list of libraries of the program folder into the program's
// values; without a readable list, makes the default library named after
// the user. A damaged list is kept aside (the user is told) and the media
// folders already standing are taken over, not moved away. Installs the
// host that lets the list be saved.
void load_library_data(std::string_view first_name);

}
