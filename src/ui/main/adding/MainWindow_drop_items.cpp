#include "ui/main/MainWindow.h"

#include "framework/gui/DragItem.h"
#include "import/results/ResultsState.h"
#include "library/FileFilter.h"
#include "library/LibraryClass.h"
#include "model/FileLocation.h"
#include "model/ModelState.h"
#include "store/FileFilters.h"
#include "store/MessageServices.h"
#include "store/library_store/LibraryFolders.h"
#include "ui/main/adding/ImportEngine.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "util/Files.h"
#include "util/HelperState.h"

#include <string_view>

namespace movarn::ui {

// Files and folders dropped on the window from other programs are
// imported into the current library.

namespace {

constexpr std::int32_t kDroppedFiles = 0;

// The file types the window takes as drops, in this order.
constexpr std::string_view kDropFileTypes =
    "Digital Video File;folder;AVI Movie;MPEG Movie;MPEG-4 Movie;QuickTime Movie;Alias;Flash Video;"
    "3GPP Movie;3GPP2 Movie;Windows Media File;Matroska;Ogg Theora;AVCHD;WebM;DVD Video";

}

void MainWindow::take_file_drops()
{
    auto& drop_area = control_as<fw::Control>("AcceptDropCanvas");
    drop_area.AcceptFileDrop(kDropFileTypes);
    drop_area.DropObject = [this](const fw::DragItem& item) { return DropItems(item); };
}

bool MainWindow::DropItems(const fw::DragItem& item)
{
    if (!noDialogsOpen() || WindowManager::state().RenameWindow_open || Variables::helpers().SmartWinOpen)
        return false;
    const std::shared_ptr<library::LibraryClass> library = Variables::state().LibraryCurrent;
    if (!library)
        return false;
    Variables::LoadFileFilter(*library, false);
    if (library->file_filter && library->file_filter->reject_all) {
        store::messages().ShowMessage("reject all", "");
        return false;
    }
    ImportEngine& engine = import_engine();
    if (item.files.empty() || engine.running())
        return false;
    (void)Variables::MainFilesFolder(false);

    std::vector<fw::FolderItem> items;
    for (const fw::FolderItem& file : item.files) {
        if (std::optional<fw::FolderItem> target = Variables::ResolveAlias(file))
            items.push_back(std::move(*target));
    }
    // One folder dropped alone becomes a playlist of its name when the run's
    // results are applied.
    std::optional<model::FileLocation>& last_folder = import::results_state().last_import_folder;
    if (items.size() == 1 && items.front().Directory())
        last_folder = model::FileLocation(items.front());
    else
        last_folder.reset();
    engine.import_items(items, kDroppedFiles);
    engine.run();
    return !items.empty();
}

}
