#pragma once

#include "framework/base/Replaceable.h"
#include "framework/files/FolderItem.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// An application the desktop knows (from its .desktop file).
struct ApplicationInfo {
    std::string id;           // "org.videolan.VLC.desktop"
    std::string name;         // the name to show ("VLC media player")
    std::string icon_name;    // a theme icon name, empty when it has none
    friend bool operator==(const ApplicationInfo&, const ApplicationInfo&) = default;
};

// What the desktop does for the program: which applications open a type of
// file (the freedesktop MIME associations), opening files and web
// addresses with them, and starting a program. GIO does it for the running
// program; tests install a fake through ScopedLaunchServices.
class LaunchServices {
public:
    virtual ~LaunchServices() = default;

    // The MIME type of a file, from its name and, when that is unclear, its
    // first bytes ("video/mp4"); "application/octet-stream" when unknown.
    [[nodiscard]] virtual std::string content_type_of(const FolderItem& item) = 0;
    // Theme icon names for a MIME type, most specific first.
    [[nodiscard]] virtual std::vector<std::string> icon_names_for(std::string_view content_type) = 0;

    // The applications that can open the type, the user's default first.
    [[nodiscard]] virtual std::vector<ApplicationInfo> applications_for(std::string_view content_type) = 0;
    [[nodiscard]] virtual std::optional<ApplicationInfo> default_application_for(std::string_view content_type) = 0;
    // Opens the files with the application; false when it could not start.
    virtual bool open_with(const ApplicationInfo& application, const std::vector<FolderItem>& files) = 0;

    // Opens the address with the user's default handler for its scheme.
    virtual bool ShowURL(std::string_view url) = 0;
    // Starts the program at the path with no arguments, never through a
    // shell; false when it could not start.
    virtual bool Launch(const FolderItem& program) = 0;
};

// The services in use: GIO's unless a test installed others with
// ScopedOverride(launch_services_in_use, fake).
extern Replaceable<LaunchServices> launch_services_in_use;
[[nodiscard]] inline LaunchServices& launch_services() { return launch_services_in_use.get(); }

}
