#pragma once

#include <cstdint>
#include <string_view>

namespace movarn::ui {

class MainWindow;

// What the main window's opening, its library load and its closing ask of
// parts of the program that come later (the search bar, Open With, export
// settings, dragging, the update check, sharing, the clipboard, the remote,
// undo, the documents given to the program, the sheets' windows). Until
// they are installed these do nothing and answer "nothing there".
class OpenCloseServices {
public:
    virtual ~OpenCloseServices() = default;

    // The opening sequence's services.
    virtual void LoadSearchBar(MainWindow& /*window*/) { }
    virtual void CreateOpenWithMenu() { }
    virtual void LoadExportSettings() { }
    virtual void LoadContextualMenus2(MainWindow& /*window*/) { }
    // A new drag tracker (Variables.dragger) and drop receiver
    // (Variables.dragReceiver1), each attached to the window.
    virtual void attach_drag_tracker(MainWindow& /*window*/) { }
    virtual void attach_drag_receiver(MainWindow& /*window*/) { }
    virtual void TestCheckForNewSW() { }
    virtual void UpdateSharingConnection() { }
    virtual void CopyPastaManager_Constructor() { }
    virtual void CopyPastaManager_Destructor() { }
    virtual void HIDRemote_start() { }

    // The library load's services: a row made at the position for a kept
    // shared playlist, the results waiting for the loaded library applied,
    // undo started afresh.
    virtual void InsertPlaylist(MainWindow& /*window*/, std::string_view /*name*/, std::int32_t /*position*/) { }
    virtual void process_update_files() { }
    virtual void UndoRedoManager_reset() { }

    // Files given to the program before the window was ready: whether any
    // wait, and handing them (all of them, once) to where they are added.
    [[nodiscard]] virtual bool documents_waiting() { return false; }
    virtual void hand_over_documents() { }

    // The closing's services: the warning that other computers use the
    // shared videos (going on quits), the export settings saved.
    virtual void show_sharing_warning() { }
    virtual void SaveExportSettings() { }

    // Sheets: the named sheet's window made and opened (it presents itself
    // in the overlay panel; the import progress sheet is the window's
    // own), and the Quick Look panel closed.
    virtual void open_sheet_window(std::string_view /*name*/) { }
    virtual void close_quick_look() { }
};

// The installed services.
[[nodiscard]] OpenCloseServices& open_close_services();

}
