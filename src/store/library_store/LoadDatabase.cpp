#include "store/MainWindowServices.h"
#include "store/library_store/LibraryDatabase.h"

#include "library/LibraryClass.h"
#include "model/MovieDatabase.h"
#include "model/ModelState.h"
#include "store/DatabaseStream.h"
#include "store/library_store/internal/DatabaseReading.h"
#include "store/library_store/FixedRows.h"
#include "store/library_store/LegacyData.h"
#include "store/library_store/LibraryFolders.h"
#include "store/library_store/NewLibraryRows.h"

#include <algorithm>

namespace movarn::Variables {

namespace {

void start_load()
{
    State& globals = state();
    globals.global_movie_id = 0;
    globals.global_playlist_id = 0;
    globals.globalBatchImportNum = 0;
    double& version = store::DatabaseStream::CurrentVersionNumber();
    version = std::max(store::DatabaseStream::kFormatVersion, version);
    globals.NewSearch = true;
    // Tag names of the old format belong to the file that had them.
    globals.old_keyword_names.clear();
    store::start_empty_library();
    globals.NumRecentImports = 10;
    store::main_window().SetindexNum(0);
    // Each library reads its file filter again when it next needs it.
    for (auto library = globals.LibraryData.rbegin(); library != globals.LibraryData.rend(); ++library) {
        if (*library)
            (*library)->file_filter = nullptr;
    }
    globals.damaged_library_in_place = false;
}

}

void LoadDatabase()
{
    start_load();
    const auto data_folder = LibraryDataFolder();
    store::read_library_database(data_folder);
    store::remove_legacy_data_files(data_folder);
    store::convert_old_value_lists();
    store::convert_old_tags();
    store::rename_legacy_media_folder();

    store::add_default_rows();
    const auto own_shared_row = store::recognise_fixed_rows();
    store::make_missing_fixed_rows(state().BetaTestVersion < 1);
    store::finish_sidebar(own_shared_row);
}

}
