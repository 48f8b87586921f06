#include "ui/main/MainWindow.h"

#include "framework/gui/EditField.h"
#include "core/Core_Carbon.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "store/library_store/LibraryFolders.h"
#include "ui/main/layout/MainLayoutServices.h"
#include "ui/main/menus/LibraryMenuItem.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "ui/toolkit/canvases/UpdateCanvas.h"
#include "ui/toolkit/fields/UnifiedTitle.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "util/Files.h"

#include <algorithm>
#include <cstdio>

namespace movarn::ui {

namespace {

// The submenu holds the first hundred libraries.
constexpr std::size_t max_library_items = 100;

std::string library_command(std::size_t position)
{
    char code[8];
    std::snprintf(code, sizeof code, "Lb%02zu", position);
    return code;
}

// Points the current library and its cached media folders at another
// library for the folder look-ups, and back to the one it found when it
// goes, also when a look-up raises.
class LibraryInHand {
public:
    LibraryInHand()
        : m_index(Variables::state().LibraryIndex)
    {
    }
    ~LibraryInHand() { point_at(m_index); }
    LibraryInHand(const LibraryInHand&) = delete;
    LibraryInHand& operator=(const LibraryInHand&) = delete;

    static void point_at(std::int32_t index)
    {
        auto& model = Variables::state();
        model.LibraryCurrent = index >= 0 && static_cast<std::size_t>(index) < model.LibraryData.size()
            ? model.LibraryData[static_cast<std::size_t>(index)]
            : nullptr;
        model.MainFilesFolderItem.reset();
        model.TrashFolderItem.reset();
        model.LibraryIndex = index;
    }
    [[nodiscard]] std::int32_t current() const { return m_index; }

private:
    std::int32_t m_index;
};

bool library_folders_found()
{
    return Variables::FolderItemExists(Variables::MainFilesFolder(true))
        && Variables::FolderItemExists(Variables::LibraryDataFolder());
}

}

void MainWindow::UpdateLibraryList()
{
    CarbonMenuBar& bar = carbon_menu_bar();
    const auto& menu = bar.FileLibrary_ref;
    if (!menu)
        return;
    // Keep the first item and the two closing ones.
    menu->Delete(2, menu->Count() - 3);
    if (bar.LibraryMainLibrary)
        bar.LibraryMainLibrary->Setvisible(false);
    state.menus.library_items.clear();

    const auto& libraries = Variables::state().LibraryData;
    {
        LibraryInHand in_hand;
        const std::size_t count = std::min(libraries.size(), max_library_items);
        for (std::size_t position = 0; position < count; ++position) {
            const auto index = static_cast<std::int32_t>(position);
            LibraryInHand::point_at(index);
            const bool found = library_folders_found();
            const std::string command = library_command(position);
            menu->InsertAfter(index + 1, libraries[position]->name, Core_Carbon::string_to_OSType(command));
            state.menus.library_items.push_back(
                std::make_shared<LibraryMenuItem>(menu, command, found, index == in_hand.current(), index));
        }
    }

    const auto& model = Variables::state();
    const std::string name = model.LibraryCurrent ? model.LibraryCurrent->name : std::string();
    SetTitle(" ");
    SetAlternateTitle(name);
    control_as<UnifiedTitle>("UnifiedTitle1").setText(name);
    if (bar.WindowMovarn)
        bar.WindowMovarn->Settext(name);
    // The title takes the width of the new name.
    ResizeWindow(false);
}

void MainWindow::MenuSelectAll()
{
    auto& search = control_as<fw::EditField>("SearchField");
    if (search.has_focus()) {
        search.SelectAll();
        return;
    }
    if (control_as<fw::Control>("MainCanvas").has_focus() && !control_as<fw::Control>("BackButton").Visible()) {
        auto& selected = Variables::state().SelectedMovies;
        selected.clear();
        for (std::size_t i = 1; i <= state.search.SearchNames.size(); ++i)
            selected.push_back(static_cast<std::int32_t>(i));
        // FIXME: later: UpdateMoviesInfo shows the selection's information.
        control_as<UpdateCanvas>("MainCanvas").poll();
        return;
    }
    for (fw::EditField* field : { static_cast<fw::EditField*>(&NameField()), &control_as<fw::EditField>("NotesField"),
             &control_as<fw::EditField>("DateField2"), static_cast<fw::EditField*>(&NameField2()) }) {
        if (field->has_focus()) {
            field->SelectAll();
            return;
        }
    }
}

void MainWindow::MenuShowNames()
{
    auto& model = Variables::state();
    CarbonMenuBar& bar = carbon_menu_bar();
    model.ShowNames = !model.ShowNames;
    if (bar.ViewShowNames)
        bar.ViewShowNames->Setchecked(model.ShowNames);
    if (bar.ViewShowExtensions)
        bar.ViewShowExtensions->Setvisible(false);
    layout_services().ClearDrawPictures();
    state.browser.ScaleScroll = "yes";
    if (model.ViewType == 0 || model.ViewType == 2)
        DrawMovies();
    else
        control_as<UpdateCanvas>("MainCanvas").poll();

    apply_help_tag_rule();
}

void MainWindow::MenuShowExtensions()
{
    auto& model = Variables::state();
    model.ShowExtensions = !model.ShowExtensions;
    if (const auto& item = carbon_menu_bar().ViewShowExtensions)
        item->Setchecked(model.ShowExtensions);
    if (model.ShowNames || model.ViewType == 1)
        layout_services().ClearDrawPictures();
    control_as<UpdateCanvas>("MainCanvas").poll();
}

void MainWindow::MenuShowNotes()
{
    auto& model = Variables::state();
    model.ShowNotes = !model.ShowNotes;
    if (const auto& item = carbon_menu_bar().ViewShowNotes)
        item->Setchecked(model.ShowNotes);
    layout_services().ClearDrawPictures();
    control_as<UpdateCanvas>("MainCanvas").poll();
}

}
