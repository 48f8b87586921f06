#pragma once

namespace movarn::dialogs {

// What the message window's buttons ask of the main window. The main
// window installs itself in the program context while it exists; until
// then the buttons only close the message.
class MainWindowServices {
public:
    virtual ~MainWindowServices() = default;

    // Searches the library's locations: with true the Update Library scan,
    // with false for the videos in Variables.finding_movies.
    virtual void find_files(bool /*update_scan*/) { }
    // The Update Library command; true when a scan started.
    virtual bool MenuUpdateLibrary() { return false; }
    // The Add Files to Library command with its open panel.
    virtual void ImportNewMovie() { }
    // Forgets the duplicate file locations that are missing.
    virtual void clean_up() { }
    // Shows or hides the sidebar.
    virtual void MenuShowSidebar() { }
    // Forgets that the player found the file it tried to open
    // (LoadMovie_file_exists).
    virtual void clear_LoadMovie_file_exists() { }
};

// The implementation in the program context.
[[nodiscard]] MainWindowServices& main_window();

}
