#pragma once

#include "framework/launch/LaunchServices.h"

#include <map>
#include <string>
#include <vector>

namespace movarn::test {

// Launch services that answer from their tables and record what they are
// asked to open and start, instead of running anything. Install them with
// fw::ScopedOverride(fw::launch_services_in_use, fake).
class FakeLaunchServices final : public fw::LaunchServices {
public:
    std::string content_type_of(const fw::FolderItem& item) override
    {
        const auto found = content_types.find(item.NativePath());
        return found == content_types.end() ? "application/octet-stream" : found->second;
    }

    std::vector<std::string> icon_names_for(std::string_view content_type) override
    {
        const auto found = icon_names.find(std::string(content_type));
        return found == icon_names.end() ? std::vector<std::string>() : found->second;
    }

    std::vector<fw::ApplicationInfo> applications_for(std::string_view) override { return applications; }

    std::optional<fw::ApplicationInfo> default_application_for(std::string_view) override
    {
        if (applications.empty())
            return std::nullopt;
        return applications.front();
    }

    bool open_with(const fw::ApplicationInfo& application, const std::vector<fw::FolderItem>& files) override
    {
        opened.emplace_back(application, files);
        return true;
    }

    bool ShowURL(std::string_view url) override
    {
        shown_urls.emplace_back(url);
        return true;
    }

    bool Launch(const fw::FolderItem& program) override
    {
        launched.push_back(program.NativePath());
        return launch_succeeds;
    }

    std::map<std::string, std::string> content_types;               // path to MIME type
    std::map<std::string, std::vector<std::string>> icon_names;     // MIME type to icon names
    std::vector<fw::ApplicationInfo> applications;
    bool launch_succeeds { true };

    std::vector<std::pair<fw::ApplicationInfo, std::vector<fw::FolderItem>>> opened;
    std::vector<std::string> shown_urls;
    std::vector<std::string> launched;
};

}
