#pragma once

namespace movarn::ui {

// The add button's commands that other parts of the window carry out: the
// online video sheet, new playlists and folders, the smart playlist
// editor. Until those parts install themselves nothing happens.
class AddMenuCommands {
public:
    virtual ~AddMenuCommands() = default;

    // The Add Online Video sheet for a new address (never the editing of one).
    virtual void add_online_video() { }
    virtual void AddNewPlaylist() { }
    virtual void AddNewPlaylistFromSelection() { }
    // The smart playlist editor, starting a new smart playlist.
    virtual void new_smart_playlist() { }
    virtual void AddNewFolder() { }
};

// The implementation in the program context.
[[nodiscard]] AddMenuCommands& add_menu_commands();

}
