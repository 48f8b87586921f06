#include "store/MessageServices.h"
#include "store/library_store/LibraryDatabase.h"
#include "util/ApplicationHost.h"

#include "core/SaveChunkFile.h"
#include "framework/base/Log.h"
#include "model/ModelState.h"
#include "store/DatabaseStream.h"
#include "library/LibraryClass.h"
#include "store/library_store/LibraryFolders.h"

#include <filesystem>

namespace movarn::Variables {

namespace {

constexpr const char* kCategory = "movarn.store";

void report_not_saved(const std::string& reason)
{
    fw::log(fw::LogLevel::Error, kCategory, "library not saved: " + reason);
    const auto& library = state().LibraryCurrent;
    store::messages().ShowMessage("library not saved", library ? library->name : std::string());
}

bool ensure_data_folder(const fw::FolderItem& data_folder)
{
    if (data_folder.Directory())
        return true;
    std::error_code failed;
    std::filesystem::create_directories(data_folder.NativePath(), failed);
    if (failed) {
        report_not_saved("cannot create " + data_folder.NativePath() + ": " + failed.message());
        return false;
    }
    return true;
}

// Files of older versions that the library file replaces.
void remove_legacy_files(const fw::FolderItem& data_folder)
{
    for (const char* name : { "Movarn Database", "Movarn Extended Info" }) {
        auto item = data_folder.TrueChild(name);
        if (item && (item->Exists() || item->IsSymbolicLink()) && !item->Delete())
            fw::log(fw::LogLevel::Debug, kCategory, "cannot delete " + item->NativePath());
    }
}

}

bool SaveDatabase()
{
    if (Variables::application_host().crashing())
        return false;
    if (state().damaged_library_in_place) {
        report_not_saved("the library file that did not load is still in place");
        return false;
    }
    const auto data_folder = LibraryDataFolder();
    if (!data_folder) {
        report_not_saved("no library folder");
        return false;
    }
    if (!ensure_data_folder(*data_folder))
        return false;
    const fw::FolderItem file = *data_folder->TrueChild(store::kLibraryDatabaseName);
    const fw::Result<void> saved = core::save_chunk_file<store::DatabaseStream>(file,
        [](store::DatabaseStream& stream) { stream.save_database(); });
    if (!saved.ok()) {
        report_not_saved(saved.error().message);
        return false;
    }
    remove_legacy_files(*data_folder);
    return true;
}

}
