#include "ui/main/startup/PreferencesSave.h"

#include "core/ProgramFolder.h"
#include "framework/base/Log.h"
#include "framework/io/BinaryStream.h"
#include "store/LibraryListFile.h"
#include "store/PreferencesFile.h"
#include "store/VersionMarker.h"
#include "store/library_store/LibraryFolders.h"
#include "util/ApplicationHost.h"

namespace movarn::ui {

namespace {

constexpr const char* kCategory = "movarn.startup";

bool present(const std::optional<fw::FolderItem>& item)
{
    return item && (item->Exists() || item->IsSymbolicLink());
}

// The marker has no invisible flag here: one that exists is kept as it is.
void write_version_marker(const fw::FolderItem& folder)
{
    const auto marker = folder.TrueChild(store::kVersionMarkerName);
    if (!marker || present(marker))
        return;
    fw::FolderItem file = *marker;
    const auto stream = file.CreateBinaryFile("pref");
    if (!stream) {
        fw::log(fw::LogLevel::Warn, kCategory, "cannot create the version marker");
        return;
    }
    stream->Write(store::version_marker_text());
    if (!stream->Close())
        fw::log(fw::LogLevel::Warn, kCategory, "cannot write the version marker");
}

void delete_legacy_peers(const fw::FolderItem& folder)
{
    auto legacy = folder.TrueChild("Sharing Settings");
    if (present(legacy) && !legacy->Delete())
        fw::log(fw::LogLevel::Debug, kCategory, "cannot delete Sharing Settings");
}

fw::Result<void> write_preferences(const store::PreferencesHost& host)
{
    const fw::FolderItem folder = core::program_folder();
    fw::Result<void> saved = store::save_preferences_file(folder, store::collect_preferences(host));
    if (!saved)
        return saved;
    delete_legacy_peers(folder);
    write_version_marker(folder);
    return {};
}

}

fw::Result<void> save_preferences(const store::PreferencesHost& host)
{
    if (Variables::application_host().crashing())
        return {};
    Variables::CreateDirectories(true);
    fw::Result<void> saved;
    try {
        saved = write_preferences(host);
    } catch (...) {
        Variables::SaveLibraryData();
        throw;
    }
    if (!saved)
        fw::log(fw::LogLevel::Error, kCategory, "the preferences were not saved: " + saved.error().message);
    Variables::SaveLibraryData();
    return saved;
}

void run_all_saves(std::initializer_list<std::function<void()>> saves, const std::function<void()>& finish)
{
    std::exception_ptr first;
    for (const auto& save : saves) {
        try {
            save();
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    finish();
    if (first)
        std::rethrow_exception(first);
}

}
