#include "library/LibraryClass.h"

#include "library/MovieFormats.h"
#include "util/Files.h"

#include <utility>

namespace movarn::library {

namespace {

// A fresh location set to the folder the given one resolves to; empty when
// none is given or it does not resolve.
model::FileLocation resolved_copy(std::optional<model::FileLocation> given)
{
    model::FileLocation location;
    if (given) {
        if (auto folder = given->folderItem(true, 0))
            location.setFolderItem(folder);
    }
    return location;
}

}

LibraryClass::LibraryClass()
    : formats(Variables::LibraryData_formats_default_build())
{
}

LibraryClass::LibraryClass(std::string name_, std::int32_t type_, std::optional<model::FileLocation> location_,
    std::optional<model::FileLocation> trash_location_, std::int32_t id_)
    : LibraryClass()
{
    name = std::move(name_);
    type = type_;
    id = id_;
    location = resolved_copy(std::move(location_));
    trash_location = resolved_copy(std::move(trash_location_));
    format_enabled.assign(Variables::movie_formats.size(), true);
}

std::optional<fw::FolderItem> LibraryClass::containing_folder()
{
    auto folder = location.folderItem(true, 0);
    if (!Variables::FolderItemExists(folder))
        folder = trash_location.folderItem(true, 0);
    if (!Variables::FolderItemExists(folder))
        return std::nullopt;
    return folder->Parent();
}

}
