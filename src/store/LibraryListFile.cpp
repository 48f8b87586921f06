#include "store/LibraryListFile.h"

#include "core/ProgramFolder.h"
#include "core/SaveChunkFile.h"
#include "framework/base/Log.h"
#include "framework/files/FileReplacement.h"
#include "model/ModelState.h"
#include "store/FileFilters.h"
#include "store/LibraryStream.h"
#include "store/Settings.h"

#include <cstring>
#include <optional>

namespace movarn::store {

namespace {

constexpr const char* kCategory = "movarn.store";

fw::FolderItem library_list_file(const fw::FolderItem& folder)
{
    return fw::FolderItem(folder.NativePath() + "/" + std::string(kLibraryListFileName));
}

// Items older versions kept beside the list; gone after every save. A
// link in their place goes itself, never what it points at.
void delete_older_items(const fw::FolderItem& folder)
{
    for (const char* name : { "Library Data", "Library Formats" }) {
        auto item = folder.TrueChild(name);
        if (item && (item->Exists() || item->IsSymbolicLink()) && !item->Delete())
            fw::log(fw::LogLevel::Debug, kCategory,
                std::string("cannot delete ") + name + ": " + std::strerror(item->LastErrorCode()));
    }
}

}

bool load_library_list(const fw::FolderItem& folder, LibraryList& list, std::size_t known_formats)
{
    const fw::FolderItem file = library_list_file(folder);
    const LibraryList before = list;
    std::optional<LibraryList> partial;
    std::optional<LibraryList> whole;
    fw::FileReplacement(file).recover([&](const fw::FolderItem& item) {
        LibraryStream stream(item, LibraryStream::Read);
        if (!stream.stream)
            return false;
        LibraryList attempt = before;
        const bool read = stream.load_library_data(attempt, known_formats);
        stream.close();
        if (read)
            whole = std::move(attempt);
        else if (item == file)
            partial = std::move(attempt);
        return read;
    });
    if (whole)
        list = std::move(*whole);
    else if (partial)
        list = std::move(*partial);
    return whole.has_value();
}

void apply_library_list(const LibraryList& list)
{
    Variables::State& state = Variables::state();
    state.LibraryData = list.LibraryData;
    state.LibraryGlobalID = list.LibraryGlobalID;
    if (list.LibraryData_format_enabled)
        state.LibraryData_format_enabled = *list.LibraryData_format_enabled;
    if (list.LibraryIndex && *list.LibraryIndex >= 0 && static_cast<std::size_t>(*list.LibraryIndex) < list.LibraryData.size()) {
        state.LibraryIndex = *list.LibraryIndex;
        state.LibraryCurrent = list.LibraryData[static_cast<std::size_t>(*list.LibraryIndex)];
    }
    read_removed_files_from_file_filters(list);
}

void LibraryListHost::UpdateFileFilters(bool renumber)
{
    Variables::UpdateFileFilters(renumber);
}

}

namespace movarn::Variables {

void SaveLibraryData()
{
    const std::shared_ptr<store::LibraryListHost> host = store::store_state().library_list_host;
    // Every failure ends here: the callers save at quit and after every
    // change, and none of them expects this to raise. (A thread being killed
    // unwinds with no std::exception, which must pass.)
    try {
        if (!host || host->crashing())
            return;
        const fw::FolderItem folder = core::program_folder();
        const Variables::State& state = Variables::state();
        store::LibraryList list;
        list.LibraryData_format_enabled = state.LibraryData_format_enabled;
        list.LibraryData = state.LibraryData;
        const fw::Result<void> saved = core::save_chunk_file<store::LibraryStream>(store::library_list_file(folder),
            [&](store::LibraryStream& stream) { stream.save_library_data(list); });
        if (!saved.ok()) {
            fw::log(fw::LogLevel::Warn, store::kCategory, "list of libraries not saved: " + saved.error().message);
            return;
        }
        store::delete_older_items(folder);
        host->UpdateFileFilters(true);
    } catch (const std::exception& error) {
        fw::log(fw::LogLevel::Warn, store::kCategory, std::string("saving the list of libraries failed: ") + error.what());
    }
}

}
