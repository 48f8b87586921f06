#include "store/library_store/LibraryFolders.h"

#include "core/FileManagement.h"
#include "core/ProgramFolder.h"
#include "framework/base/Exceptions.h"
#include "framework/base/Log.h"
#include "framework/files/SpecialFolder.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "store/library_store/internal/FolderSteps.h"
#include "store/library_store/internal/LibraryGuard.h"
#include "util/ApplicationHost.h"

#include <filesystem>

namespace movarn::Variables {

namespace {

using store::child_of;
using store::ensure_folder;
using store::library_guarded;

constexpr const char* kCategory = "movarn.store";

// The item "Library Caches" in the program folder must be a folder.
void ensure_caches_folder(const fw::FolderItem& program_folder)
{
    fw::FolderItem caches = child_of(program_folder, "Library Caches");
    if ((caches.Exists() || caches.IsSymbolicLink()) && !caches.Directory() && !caches.Delete())
        fw::log(fw::LogLevel::Warn, kCategory, "cannot remove the file in the way of " + caches.NativePath());
    ensure_folder(caches);
}

void create_program_folders()
{
    const fw::FolderItem program_folder = core::program_folder();
    // The data folder itself may be missing on a fresh system.
    if (!program_folder.Exists()) {
        std::error_code failed;
        std::filesystem::create_directories(program_folder.NativePath(), failed);
        if (failed)
            throw fw::IOException(failed.value(), "cannot create " + program_folder.NativePath() + ": " + failed.message());
    }
    ensure_folder(child_of(program_folder, "Temp"));
    const fw::FolderItem themes = child_of(program_folder, "Web Page Themes");
    if (themes.Exists())
        FileManagement::delete_folder(&themes);
    ensure_caches_folder(program_folder);
    if (const auto movies = MoviesFolder())
        ensure_folder(*movies);
}

void create_cache_folders(const library::LibraryClass& library)
{
    const fw::FolderItem folder = store::library_cache_folder(core::program_folder(), library.name);
    ensure_folder(folder);
    store::rename_legacy_videos_folder(folder);
    for (const char* name : { "All Videos", "Trash", "Data" })
        ensure_folder(child_of(folder, name));
}

}

std::optional<fw::FolderItem> LibraryFolder()
{
    return library_guarded([]() -> std::optional<fw::FolderItem> {
        State& globals = state();
        if (globals.LibraryCurrent != globals.old_library) {
            globals.old_library = globals.LibraryCurrent;
            globals.old_library_location.reset();
        }
        if (!globals.old_library_location) {
            if (!globals.LibraryCurrent)
                throw fw::NilObjectException("no current library");
            globals.old_library_location = store::library_cache_folder(core::program_folder(), globals.LibraryCurrent->name);
        }
        return globals.old_library_location;
    }, std::optional<fw::FolderItem>());
}

std::optional<fw::FolderItem> LibraryDataFolder()
{
    return library_guarded([]() -> std::optional<fw::FolderItem> {
        const auto folder = LibraryFolder();
        return folder ? folder->Child("Data") : std::nullopt;
    }, std::optional<fw::FolderItem>());
}

std::optional<fw::FolderItem> LibraryTrashFolder()
{
    const auto folder = LibraryFolder();
    return folder ? folder->TrueChild("Trash") : std::nullopt;
}

std::optional<fw::FolderItem> MovieLibraryFolder()
{
    const auto folder = LibraryFolder();
    return folder ? folder->TrueChild("All Videos") : std::nullopt;
}

std::optional<fw::FolderItem> MoviesFolder()
{
    auto& cached = state().MoviesFolder_cached;
    if (!cached)
        cached = fw::SpecialFolder::Movies();
    return cached;
}

void CreateDirectories(bool all)
{
    if (all)
        create_program_folders();
    for (const auto& library : state().LibraryData) {
        library_guarded([&] {
            if (!library)
                throw fw::NilObjectException("no library record");
            create_cache_folders(*library);
            return true;
        }, false);
    }
}

void AddNewLibrary_folders(std::string_view name)
{
    const bool created = library_guarded([&] {
        CreateDirectories(true);
        const auto movies = MoviesFolder();
        if (!movies)
            throw fw::NilObjectException("no videos folder");
        ensure_folder(*movies);
        const fw::FolderItem media_homes = child_of(*movies, "Movarn Libraries");
        ensure_folder(media_homes);
        const fw::FolderItem media = child_of(media_homes, store::library_folder_name(name));
        ensure_folder(media);
        for (const char* child : { "All Videos", "Trash" })
            ensure_folder(child_of(media, child));

        ensure_folder(child_of(core::program_folder(), "Library Caches"));
        const fw::FolderItem cache = store::library_cache_folder(core::program_folder(), name);
        ensure_folder(cache);
        for (const char* child : { "All Videos", "Trash", "Data" })
            ensure_folder(child_of(cache, child));
        return true;
    }, false);
    if (!created)
        Variables::application_host().Beep();
}

void test_for_library_exception(const std::exception& failure)
{
    if (dynamic_cast<const library::LibraryNotFoundException*>(&failure))
        throw library::LibraryNotFoundException();
    // The folder routines answer nothing after any other failure; their
    // callers take that as "not there".
    fw::log(fw::LogLevel::Debug, kCategory, std::string("library folders: ") + failure.what());
}

}
