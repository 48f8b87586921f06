#pragma once

#include "framework/files/FolderItem.h"
#include "model/MediaFolderServices.h"

#include <exception>
#include <optional>
#include <string_view>

// The folders of the libraries. Each library has a cache folder,
// "Library Caches"/<library name> in the program folder, holding the
// thumbnails ("All Videos"), the thumbnails of trashed videos ("Trash") and
// its data files ("Data"); and a media folder anywhere the user likes
// (new ones in "Movarn Libraries" in the user's videos folder), holding the
// library's video files ("All Videos") and trashed files ("Trash"), which
// the library record locates and the user is asked to find when it has
// moved out of reach.
//
// The look-ups are guarded: a failure inside answers nothing (or, for the
// routines that create folders, ends that step), except a
// library::LibraryNotFoundException, which passes on as a new one. Main
// thread only.
namespace movarn::Variables {

// The current library's cache folder, worked out once per current library
// (compared by identity; old_library_location is forgotten when a library is
// renamed). Checks nothing on disk.
[[nodiscard]] std::optional<fw::FolderItem> LibraryFolder();
// Its "Data" folder, an alias in its place followed; "Trash" and
// "All Videos" as they are.
[[nodiscard]] std::optional<fw::FolderItem> LibraryDataFolder();
[[nodiscard]] std::optional<fw::FolderItem> LibraryTrashFolder();
[[nodiscard]] std::optional<fw::FolderItem> MovieLibraryFolder();
// The user's videos folder, worked out once per run.
[[nodiscard]] std::optional<fw::FolderItem> MoviesFolder();

// Creates what is missing: with all, the program folder with its "Temp"
// and "Library Caches" folders (an item of that name that is not a folder
// is replaced) and the videos folder, and deletes the left-over
// "Web Page Themes"; then each library's cache folder with its three
// folders, a legacy "Movie Library" taking the name "All Videos".
void CreateDirectories(bool all);
// Creates the media and cache folders of a new library of that name; beeps
// when that fails. The caller stores the media folder in the record.
void AddNewLibrary_folders(std::string_view name);

// The current library's "All Videos" and "Trash" media folders, cached
// until the library is closed. When the stored location no longer leads
// to the folder, without_asking answers nothing; otherwise the user is
// asked to find the library's folder until a valid one is chosen, and the
// library record keeps it. Raises library::LibraryNotFoundException when
// the user gives up. May run a modal panel.
[[nodiscard]] std::optional<fw::FolderItem> MainFilesFolder(bool without_asking);
[[nodiscard]] std::optional<fw::FolderItem> TrashFilesFolder(bool without_asking);

// Passes a library::LibraryNotFoundException on as a new one; returns for
// any other failure.
void test_for_library_exception(const std::exception& failure);

}

namespace movarn::store {

// In a library's cache or media folder, an old "Movie Library" takes the
// name "All Videos" when there is none yet. Raises fw::NilObjectException
// for a folder in which no item of those names can stand.
void rename_legacy_videos_folder(const fw::FolderItem& folder);

// The media folders as the data model reaches them.
class MediaFolderServices final : public model::MediaFolderServices {
public:
    std::optional<fw::FolderItem> MainFilesFolder(bool without_asking) override;
    std::optional<fw::FolderItem> TrashFilesFolder(bool without_asking) override;
};

}
