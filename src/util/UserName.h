#pragma once

#include <string>
#include <string_view>

namespace movarn::Variables {

// The full name of the user running the program, from the password
// database; the login name when the database gives none.
[[nodiscard]] std::string GetCurrentUserName();

// The full name in a password database comment field ("Jan Smit,Room 4,,"
// gives "Jan Smit"); login when the field holds no name.
[[nodiscard]] std::string full_name_from_gecos(std::string_view gecos, std::string_view login);

}
