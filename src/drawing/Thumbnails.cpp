#include "drawing/Thumbnails.h"

#include "store/library_store/LibraryFolders.h"
#include "drawing/JpegExport.h"

#include "framework/base/Log.h"

namespace movarn::Variables {

void SaveCache(const fw::Picture* picture, std::string_view name)
{
    if (!picture)
        return;
    CreateDirectories(true);
    const auto folder = MovieLibraryFolder();
    if (!folder)
        return;
    const auto file = folder->Child(name);
    if (!file)
        return;
    if (!exportAsMovarnJPEG(*file, *picture))
        fw::log(fw::LogLevel::Warn, "movarn.store", "thumbnail not written: " + file->NativePath());
}

}
