#include "store/MainWindowServices.h"
#include "store/OpenPanelServices.h"
#include "store/library_store/LibraryFolders.h"
#include "util/ApplicationHost.h"

#include "core/ProgramFolder.h"
#include "framework/base/Exceptions.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "store/library_store/internal/FolderSteps.h"
#include "store/library_store/internal/LibraryGuard.h"

namespace movarn::Variables {

namespace {

using Cache = std::optional<fw::FolderItem> State::*;

// What tells the twins MainFilesFolder and TrashFilesFolder apart.
struct MediaFolder {
    Cache own;
    Cache twin;
    model::FileLocation library::LibraryClass::*location;
    const char* own_name;
    const char* twin_name;
};

constexpr MediaFolder kMainFiles { &State::MainFilesFolderItem, &State::TrashFolderItem,
    &library::LibraryClass::location, "All Videos", "Trash" };
constexpr MediaFolder kTrashFiles { &State::TrashFolderItem, &State::MainFilesFolderItem,
    &library::LibraryClass::trash_location, "Trash", "All Videos" };

std::shared_ptr<library::LibraryClass> indexed_library()
{
    const State& globals = state();
    if (globals.LibraryIndex < 0 || static_cast<std::size_t>(globals.LibraryIndex) >= globals.LibraryData.size())
        return nullptr;
    return globals.LibraryData[static_cast<std::size_t>(globals.LibraryIndex)];
}

store::OpenPanelOptions find_library_panel(const std::string& library_name)
{
    store::OpenPanelOptions options;
    options.allowFolderSelection = true;
    options.allowFileSelection = false;
    options.multipleSelection = false;
    options.windowTitle = "Find Library";
    options.actionButtonLabel = " Choose Library ";
    options.cancelButtonLabel = "  Quit  ";
    options.promptText = "Where is the library \"" + library_name + "\" located?";
    options.rejectedFolders.push_back(core::program_folder());
    return options;
}

// A library's media folder holds "All Videos" and "Trash", and is not a
// cache folder: those hold "Data" and stand in "Library Caches".
bool is_media_folder(const fw::FolderItem& folder)
{
    const auto parent = folder.Parent();
    return store::child_of(folder, "All Videos").Exists() && store::child_of(folder, "Trash").Exists()
        && !store::child_of(folder, "Data").Exists() && !(parent && parent->Name() == "Library Caches");
}

// Asks the user where the library's folder is until a media folder is
// chosen; raises LibraryNotFoundException when the user quits.
fw::FolderItem ask_for_media_folder()
{
    store::MainWindowServices& window = store::main_window();
    const std::string name = state().LibraryCurrent ? state().LibraryCurrent->name : std::string();
    for (;;) {
        application_host().Beep();
        window.SetWindowActivated(false);
        const std::vector<fw::FolderItem> chosen = store::open_panel().showDialog(find_library_panel(name));
        if (chosen.empty())
            throw library::LibraryNotFoundException();
        const fw::FolderItem& folder = chosen.front();
        if (folder.Exists()) {
            store::rename_legacy_videos_folder(folder);
            if (is_media_folder(folder))
                return folder;
        }
        application_host().Beep();
    }
}

std::optional<fw::FolderItem> media_folder(const MediaFolder& kind, bool without_asking)
{
    State& globals = state();
    auto& own = globals.*kind.own;
    if (own && own->Exists())
        return own;

    own = globals.LibraryCurrent ? ((*globals.LibraryCurrent).*kind.location).folderItem(true, 0)
                                 : std::optional<fw::FolderItem>();
    if (own && own->Exists()) {
        if (auto library = indexed_library())
            globals.LibraryCurrent = std::move(library);
        return own;
    }
    own.reset();
    if (without_asking)
        return std::nullopt;

    const fw::FolderItem folder = ask_for_media_folder();
    for (const char* name : { kind.twin_name, kind.own_name })
        store::ensure_folder(store::child_of(folder, name));
    globals.*kind.twin = store::child_of(folder, kind.twin_name);
    own = store::child_of(folder, kind.own_name);
    if (auto library = indexed_library()) {
        library->location.setFolderItem(globals.MainFilesFolderItem);
        library->trash_location.setFolderItem(globals.TrashFolderItem);
        globals.LibraryCurrent = std::move(library);
    }
    return own;
}

}

std::optional<fw::FolderItem> MainFilesFolder(bool without_asking)
{
    return store::library_guarded([&] { return media_folder(kMainFiles, without_asking); },
        std::optional<fw::FolderItem>());
}

std::optional<fw::FolderItem> TrashFilesFolder(bool without_asking)
{
    return store::library_guarded([&] { return media_folder(kTrashFiles, without_asking); },
        std::optional<fw::FolderItem>());
}

}

namespace movarn::store {

std::optional<fw::FolderItem> MediaFolderServices::MainFilesFolder(bool without_asking)
{
    return Variables::MainFilesFolder(without_asking);
}

std::optional<fw::FolderItem> MediaFolderServices::TrashFilesFolder(bool without_asking)
{
    return Variables::TrashFilesFolder(without_asking);
}

}
