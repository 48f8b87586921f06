#include "app/LegacyFolders.h"

#include "framework/base/Log.h"
#include "util/Files.h"

#include <string>

namespace movarn::app {

namespace {

constexpr std::string_view log_category = "movarn.app";

void rename_if_free(const fw::FolderItem& folder, std::string_view old_name, std::string_view new_name)
{
    auto item = folder.TrueChild(old_name);
    if (!Variables::FolderItemExists(item))
        return;
    if (!item->SetNameIfFree(new_name))
        fw::log(fw::LogLevel::Info, log_category,
            "\"" + std::string(old_name) + "\" keeps its name, error " + std::to_string(item->LastErrorCode()));
}

}

void rename_legacy_folders(const fw::FolderItem& program_folder, const std::optional<fw::FolderItem>& movies_folder)
{
    rename_if_free(program_folder, "Library", "Library Caches");
    if (movies_folder && !Variables::FolderItemExists(movies_folder->TrueChild("Movarn Libraries")))
        rename_if_free(*movies_folder, "Movarn Movie Library", "Movarn Libraries");
}

}
