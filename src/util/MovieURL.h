#pragma once

#include <string>
#include <string_view>

// Web addresses of online videos.
namespace movarn::Variables {

// The address without surrounding blanks, with "http://" put in front
// unless it starts with http://, https://, ftp://, mailto: or file://
// (letter case not considered).
[[nodiscard]] std::string FixMovieURL(std::string_view address);

// Opens the repaired address in the user's web browser. Addresses come
// from other computers too, so only http and https addresses are opened;
// answers whether the address was handed to the browser.
bool LaunchMovieURL(std::string_view address);

}
