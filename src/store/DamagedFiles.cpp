#include "store/DamagedFiles.h"

#include "core/FileManagement.h"
#include "framework/base/Log.h"
#include "framework/files/FileReplacement.h"
#include "framework/time/Date.h"

#include <cstdio>
#include <cstring>

namespace movarn::store {

namespace {

constexpr const char* kCategory = "movarn.store";

}

std::string damaged_name(std::string_view base)
{
    const fw::Date now;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d-%02d-%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
        now.Minute(), now.Second());
    return std::string(base) + " (damaged " + stamp + ")";
}

std::optional<std::string> keep_damaged_file_aside(const fw::FolderItem& file, std::string_view base)
{
    const auto folder = file.Parent();
    if (!folder)
        return std::nullopt;
    const std::string name = FileManagement::make_file_name_unique(*folder, damaged_name(base), nullptr);
    fw::FolderItem moving = file;
    if (!moving.SetName(name)) {
        fw::log(fw::LogLevel::Error, kCategory,
            "cannot set aside " + file.NativePath() + ": " + std::strerror(moving.LastErrorCode()));
        return std::nullopt;
    }
    if (const auto synced = fw::sync_to_disk(*folder); !synced.ok())
        fw::log(fw::LogLevel::Warn, kCategory, synced.error().message);
    return name;
}

}
