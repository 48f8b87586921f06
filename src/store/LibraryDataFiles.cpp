#include "store/LibraryDataFiles.h"

#include "core/ProgramFolder.h"
#include "framework/base/Exceptions.h"
#include "library/LibraryClass.h"
#include "store/library_store/internal/FolderSteps.h"

namespace movarn::store {

std::optional<fw::FolderItem> library_data_file(const library::LibraryClass& library, std::string_view name)
{
    try {
        const fw::FolderItem cache = library_cache_folder(core::program_folder(), library.name);
        const std::optional<fw::FolderItem> data = cache.Child("Data");
        return data ? data->TrueChild(name) : std::nullopt;
    } catch (const fw::RuntimeException&) {
        return std::nullopt;
    }
}

}
