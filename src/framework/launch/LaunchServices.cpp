#include "framework/launch/LaunchServices.h"

#include "framework/base/Log.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <atomic>
#include <memory>

namespace fw {

namespace {

constexpr const char* kCategory = "fw.launch";

// Owns one GObject reference.
struct GUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template<typename T>
using GPtr = std::unique_ptr<T, GUnref>;

struct GFree {
    void operator()(void* memory) const { g_free(memory); }
};
using GString = std::unique_ptr<char, GFree>;

struct GErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};

std::string copy(const char* text)
{
    return text ? std::string(text) : std::string();
}

// Logs and frees a GIO error; answers whether there was none.
bool succeeded(GError* raw_error, std::string_view what, LogLevel level = LogLevel::Warn)
{
    std::unique_ptr<GError, GErrorFree> error(raw_error);
    if (!error)
        return true;
    log(level, kCategory, std::string(what) + ": " + error->message);
    return false;
}

std::string icon_name_of(GIcon* icon)
{
    if (!icon || !G_IS_THEMED_ICON(icon))
        return {};
    const gchar* const* names = g_themed_icon_get_names(G_THEMED_ICON(icon));
    return names && names[0] ? std::string(names[0]) : std::string();
}

ApplicationInfo to_application(GAppInfo* info)
{
    return { copy(g_app_info_get_id(info)), copy(g_app_info_get_display_name(info)), icon_name_of(g_app_info_get_icon(info)) };
}

GPtr<GAppInfo> find_application(const ApplicationInfo& application)
{
    return GPtr<GAppInfo>(G_APP_INFO(g_desktop_app_info_new(application.id.c_str())));
}

class GioLaunchServices final : public LaunchServices {
public:
    std::string content_type_of(const FolderItem& item) override
    {
        GPtr<GFile> file(g_file_new_for_path(item.NativePath().c_str()));
        GError* error = nullptr;
        GPtr<GFileInfo> info(g_file_query_info(file.get(), G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE,
            G_FILE_QUERY_INFO_NONE, nullptr, &error));
        // A missing file has no type; that is an answer, not a fault.
        if (!succeeded(error, "content type of " + item.NativePath(), LogLevel::Debug) || !info)
            return "application/octet-stream";
        GString mime(g_content_type_get_mime_type(g_file_info_get_content_type(info.get())));
        return mime ? std::string(mime.get()) : std::string("application/octet-stream");
    }

    std::vector<std::string> icon_names_for(std::string_view content_type) override
    {
        const std::string type(content_type);
        GPtr<GIcon> icon(g_content_type_get_icon(type.c_str()));
        std::vector<std::string> names;
        if (icon && G_IS_THEMED_ICON(icon.get())) {
            for (const gchar* const* name = g_themed_icon_get_names(G_THEMED_ICON(icon.get())); name && *name; ++name)
                names.emplace_back(*name);
        }
        return names;
    }

    std::vector<ApplicationInfo> applications_for(std::string_view content_type) override
    {
        const std::string type(content_type);
        GList* list = g_app_info_get_all_for_type(type.c_str());
        std::vector<ApplicationInfo> applications;
        for (GList* node = list; node; node = node->next)
            applications.push_back(to_application(G_APP_INFO(node->data)));
        g_list_free_full(list, g_object_unref);
        return applications;
    }

    std::optional<ApplicationInfo> default_application_for(std::string_view content_type) override
    {
        const std::string type(content_type);
        GPtr<GAppInfo> info(g_app_info_get_default_for_type(type.c_str(), FALSE));
        if (!info)
            return std::nullopt;
        return to_application(info.get());
    }

    bool open_with(const ApplicationInfo& application, const std::vector<FolderItem>& files) override
    {
        GPtr<GAppInfo> info = find_application(application);
        if (!info)
            return false;
        GList* list = nullptr;
        for (const FolderItem& item : files)
            list = g_list_append(list, g_file_new_for_path(item.NativePath().c_str()));
        GError* error = nullptr;
        const bool launched = g_app_info_launch(info.get(), list, nullptr, &error);
        g_list_free_full(list, g_object_unref);
        return succeeded(error, "open with " + application.id) && launched;
    }

    bool ShowURL(std::string_view url) override
    {
        const std::string address(url);
        GError* error = nullptr;
        const bool shown = g_app_info_launch_default_for_uri(address.c_str(), nullptr, &error);
        return succeeded(error, "show address") && shown;
    }

    bool Launch(const FolderItem& program) override
    {
        std::string path = program.NativePath();
        gchar* argv[] = { path.data(), nullptr };
        GError* error = nullptr;
        const bool started = g_spawn_async(nullptr, argv, nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, &error);
        return succeeded(error, "launch " + path) && started;
    }
};

LaunchServices& gio_launch_services()
{
    static GioLaunchServices instance;
    return instance;
}

}

constinit Replaceable<LaunchServices> launch_services_in_use { gio_launch_services };

}
