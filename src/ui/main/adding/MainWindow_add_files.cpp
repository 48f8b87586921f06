#include "ui/main/MainWindow.h"

#include "import/filter/ExtensionGroups.h"
#include "import/filter/FileFilterBuilder.h"
#include "import/filter/FileFilterCache.h"
#include "import/filter/ImportSource.h"
#include "library/FileTypes.h"
#include "library/LibraryClass.h"
#include "library/FileFilter.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "platform/OpenPanel.h"
#include "store/FileFilters.h"
#include "store/MessageServices.h"
#include "store/library_store/LibraryFolders.h"
#include "ui/main/adding/ImportEngine.h"
#include "ui/main/adding/OpenPanelFileTest.h"
#include "util/ApplicationHost.h"

#include <array>
#include <utility>

namespace movarn::ui {

namespace {

// The video file types the panel offers, in order, with their format
// numbers in the library's file filter.
const std::array<std::pair<const fw::FileType& (*)(), std::int32_t>, 14>& offered_types()
{
    static const std::array<std::pair<const fw::FileType& (*)(), std::int32_t>, 14> types { {
        { &FileTypes::MOV, 1 }, { &FileTypes::MPEG, 2 }, { &FileTypes::MPEG4, 3 }, { &FileTypes::AVI, 4 },
        { &FileTypes::DV, 5 }, { &FileTypes::FlashVideo, 6 }, { &FileTypes::Type3GPP, 7 },
        { &FileTypes::Type3GPP2, 8 }, { &FileTypes::WMV, 9 }, { &FileTypes::Matroska, 10 },
        { &FileTypes::OggTheora, 11 }, { &FileTypes::AVCHD, 14 }, { &FileTypes::WebM, 13 }, { &FileTypes::DVDVideo, 12 },
    } };
    return types;
}

bool library_has_no_video()
{
    const auto& rows = Variables::state().MovieData;
    return rows.empty() || (rows.front()->itemMovs.empty() && rows.back()->itemMovs.empty());
}

void add_library_types(platform::OpenPanel& panel, const library::LibraryClass* library)
{
    if (!library || !library->file_filter) {
        for (const auto& [type, format] : offered_types())
            panel.addType(&type());
        return;
    }
    import::FileFilterCache plan;
    import::FileFilterBuilder::generate_cache(*library->file_filter, plan);
    for (const auto& [type, format] : offered_types()) {
        if (plan.format_enabled(format, -1))
            panel.addType(&type());
    }
}

}

void MainWindow::ImportNewMovie()
{
    ImportEngine& imports = import_engine();
    if (imports.running()) {
        Variables::application_host().Beep();
        return;
    }
    const std::shared_ptr<library::LibraryClass> library = Variables::state().LibraryCurrent;
    if (library) {
        Variables::LoadFileFilter(*library, false);
        if (library->file_filter && library->file_filter->reject_all) {
            store::messages().ShowMessage("reject all", "");
            return;
        }
    }
    // Makes sure the library's media folder can be found; the user is asked
    // where it is when it cannot.
    (void)Variables::MainFilesFolder(false);
    imports.prepare_file_filter();

    auto& panel = member_as<platform::OpenPanel>("OpenPanel1");
    panel.initialize();
    panel.custom_handler = true;
    panel.allowFolderSelection = true;
    panel.allowFileSelection = true;
    panel.multipleSelection = true;
    panel.allowHiddenFiles = false;
    panel.allowPackageSelection = true;
    panel.actionButtonLabel = " Add to Library ";
    panel.promptText = library_has_no_video()
        ? "Please select one or more videos that you would like to add to your library."
        : "Note: videos in your library are disabled here for your convenience.";
    panel.windowTitle = "Add Files to Library";
    panel.initialDirectory = Variables::MoviesFolder();
    panel.clearTypes();
    add_library_types(panel, library.get());

    std::vector<fw::FolderItem> chosen;
    try {
        panel.showDialog();
        chosen = panel.results();
    } catch (...) {
        panel.close();
        imports.close_file_filter();
        throw;
    }
    panel.close();
    imports.close_file_filter();
    if (chosen.empty())
        return;
    imports.import_items(chosen, import::import_source::add_files);
    imports.run();
}

bool MainWindow::OpenPanel1_AcceptFSRef(const platform::OpenPanelItem& item, bool& cacheable)
{
    return open_panel_file_test(item, cacheable, import_engine().prepared_filter());
}

}
