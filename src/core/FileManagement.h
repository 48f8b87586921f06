#pragma once

#include "framework/files/FolderItem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The program's file operations: moving and copying into a folder under a
// chosen name, copying a folder's contents, deleting, the volume of an item,
// and free names. Items are nullable pointers, as the callers hold them; a
// nil item raises NilObjectException.
//
// Nothing is lost on failure: a copy is written under a temporary name and
// renamed into place only when complete, so an item it replaces stays intact
// until then; a move across file systems deletes its source only after the
// copy is complete. Folder walks never follow symbolic links (a link is
// copied or deleted as itself).
namespace movarn::FileManagement {

// Mode of move_to and copy_to: replace an item of the wanted name.
inline constexpr std::int32_t kReplace = 1;

// Moves the item into the folder under name (empty: its own name). Without
// kReplace a taken name is made free. Within one file system it is a rename;
// across file systems (by device number) it is copy_to deleting the source.
// Answers whether the item now stands there; item then names its new place.
// Refuses (false) a nil destination, a move onto itself and a folder into
// its own subtree.
bool move_to(fw::FolderItem* item, const fw::FolderItem* destination, std::int32_t mode, std::string_view name = {});

// Copies the item into the folder under name (empty: its own name); with
// delete_source the item is removed once the copy is complete. Answers false,
// with nothing changed, for a nil destination, a copy onto itself or into its
// own subtree, too little free space on the destination, or a failed copy.
bool copy_to(const fw::FolderItem* item, const fw::FolderItem* destination, std::int32_t mode, std::string_view name,
    bool delete_source);

// Copies every entry of source into destination (which exists), links as
// links; file modification dates and permissions are kept. Answers whether
// everything was copied (special files such as sockets are not).
bool copy_folder_contents(const fw::FolderItem* source, const fw::FolderItem* destination);

// Deletes the folder with everything in it (a symbolic link itself, never
// what it points at). An entry that cannot be deleted stays, with the
// folders that hold it, and every other entry goes; what stays is logged.
// Answers whether the folder is gone.
bool delete_folder(const fw::FolderItem* folder);
// Deletes a file, link or folder (a folder with everything in it).
void remove(const fw::FolderItem* item);

// The root folder of the volume that holds the item; nil for nil.
[[nodiscard]] std::optional<fw::FolderItem> volume(const fw::FolderItem* item);

// A name that is free: name itself when second_folder is nil and folder does
// not hold it, or when second_folder does not hold it; otherwise the first of
// "base (1).ext", "base (2).ext", ... that neither folder holds. The base is
// cut, at a character boundary, so the name fits the system's 255 bytes.
// An item is held when anything (a dangling link too) stands at the name.
[[nodiscard]] std::string make_file_name_unique(const fw::FolderItem& folder, std::string_view name,
    const fw::FolderItem* second_folder);

// "text (index)" for index > 0, else text.
[[nodiscard]] std::string name_with_file_index(std::string_view text, std::int32_t index);

// Splits a name at its last dot when "." + what follows is at most five
// characters ("clip.mov" -> "clip" + ".mov", "name." -> "name" + "."); else
// the whole name is the base ("notes.backup", "readme").
void get_name_and_extension(std::string_view name, std::string& base, std::string& extension);

}
