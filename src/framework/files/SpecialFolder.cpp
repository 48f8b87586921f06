#include "framework/files/SpecialFolder.h"

#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <unistd.h>

namespace fw::SpecialFolder {

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string home_path()
{
    std::string home = environment("HOME");
    if (!home.empty())
        return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return "/";
}

// An XDG base directory: the variable when it holds an absolute path,
// otherwise the fallback below the home folder.
FolderItem base_directory(const char* variable, const char* fallback)
{
    const std::string value = environment(variable);
    if (!value.empty() && value[0] == '/')
        return FolderItem(value);
    return FolderItem(home_path() + "/" + fallback);
}

// Reads XDG_<KEY>_DIR from user-dirs.dirs ("$HOME/Videos" style values).
std::string user_directory(const std::string& key)
{
    std::ifstream file(base_directory("XDG_CONFIG_HOME", ".config").NativePath() + "/user-dirs.dirs");
    const std::string prefix = "XDG_" + key + "_DIR=";
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind(prefix, 0) != 0)
            continue;
        std::string value = line.substr(prefix.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0)
            value = home_path() + value.substr(5);
        if (!value.empty() && value[0] == '/')
            return value;
    }
    return {};
}

FolderItem user_folder(const std::string& key, const char* fallback)
{
    const std::string path = user_directory(key);
    return FolderItem(path.empty() ? home_path() + "/" + fallback : path);
}

}

FolderItem ApplicationSupport() { return base_directory("XDG_DATA_HOME", ".local/share"); }
FolderItem Preferences() { return base_directory("XDG_CONFIG_HOME", ".config"); }

FolderItem Temporary()
{
    const std::string value = environment("TMPDIR");
    return FolderItem(!value.empty() && value[0] == '/' ? value : "/tmp");
}

FolderItem UserHome() { return FolderItem(home_path()); }
FolderItem Movies() { return user_folder("VIDEOS", "Videos"); }
FolderItem Desktop() { return user_folder("DESKTOP", "Desktop"); }
FolderItem Downloads() { return user_folder("DOWNLOAD", "Downloads"); }
FolderItem Documents() { return user_folder("DOCUMENTS", "Documents"); }
FolderItem Music() { return user_folder("MUSIC", "Music"); }
FolderItem Pictures() { return user_folder("PICTURES", "Pictures"); }

}
