#include "store/library_store/internal/DatabaseReading.h"

#include "framework/base/Log.h"
#include "framework/files/FileReplacement.h"
#include "model/ModelState.h"
#include "store/DamagedFiles.h"
#include "store/DatabaseStream.h"
#include "store/MessageServices.h"
#include "store/RepairDatabase.h"
#include "store/library_store/LibraryDatabase.h"
#include "store/library_store/NewLibraryRows.h"

namespace movarn::store {

namespace {

constexpr const char* kCategory = "movarn.store";

// Discards what a failed read built: the two permanent rows again, the
// library row with the id 1, and no videos.
void start_again()
{
    Variables::State& globals = Variables::state();
    globals.global_playlist_id = 0;
    start_empty_library();
    globals.global_movie_id = 0;
    globals.globalBatchImportNum = 0;
}

bool read_from(const fw::FolderItem& file)
{
    DatabaseStream stream(file, core::StringBinaryStream::Read);
    if (!stream.stream)
        return false;
    const bool read = stream.load_database();
    stream.close();
    if (!read)
        start_again();
    return read;
}

}

void read_library_database(const std::optional<fw::FolderItem>& data_folder)
{
    const auto file = data_folder ? data_folder->TrueChild(kLibraryDatabaseName) : std::nullopt;
    if (!file)
        return;
    const bool present = file->Exists() || file->IsSymbolicLink();
    if (present && read_from(*file)) {
        Variables::RepairDatabase();
        return;
    }

    std::optional<std::string> kept_aside;
    if (present) {
        kept_aside = keep_damaged_file_aside(*file, kLibraryDatabaseName);
        if (!kept_aside) {
            Variables::state().damaged_library_in_place = true;
            store::messages().ShowMessage("damaged library not set aside", file->NativePath());
            return;
        }
        fw::log(fw::LogLevel::Warn, kCategory, "the library file did not load; kept as " + *kept_aside);
    }
    const bool recovered = fw::FileReplacement(*file).recover(read_from).has_value();
    if (recovered)
        Variables::RepairDatabase();
    if (kept_aside)
        store::messages().ShowMessage(recovered ? "damaged library recovered" : "damaged library", *kept_aside);
}

}
