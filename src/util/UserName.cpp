#include "util/UserName.h"

#include <cstdlib>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace movarn::Variables {

std::string full_name_from_gecos(std::string_view gecos, std::string_view login)
{
    std::string_view name = gecos.substr(0, gecos.find(','));
    while (!name.empty() && name.front() == ' ')
        name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    return std::string(name.empty() ? login : name);
}

std::string GetCurrentUserName()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry {};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) {
        const char* login = std::getenv("USER");
        return login ? login : "";
    }
    return full_name_from_gecos(found->pw_gecos ? found->pw_gecos : "", found->pw_name ? found->pw_name : "");
}

}
