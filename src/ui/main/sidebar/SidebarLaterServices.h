#pragma once

#include <cstdint>

namespace movarn::ui {

// What the sidebar's handlers ask of parts of the window built later: the
// player, the info pane and inline editors, the menus, the drag window,
// Quick Look and sharing. Until an implementation is installed in the
// program context the answers below hold: nothing is focused or shown,
// nothing happens, and a rename may not start.
class SidebarLaterServices {
public:
    virtual ~SidebarLaterServices() = default;

    // The player keeps the playing video's place as its bookmark.
    virtual void UpdateBookmarkTime() { }
    // An editable field of the info pane holds the keyboard focus.
    [[nodiscard]] virtual bool InfoField_hasFocus() { return false; }
    // Whether the inline name editor may open now (show: open it).
    [[nodiscard]] virtual bool CanShowNameField(bool /*show*/) { return false; }
    // Drops a pending click-to-rename.
    virtual void CancelEditingTimer() { }
    // Opens the inline editor on the selected sidebar row.
    virtual void ShowNameField2() { }
    // Re-anchors an open inline editor.
    virtual void ResizeNameField2() { }
    // The Edit Information command.
    virtual void MenuEditInfo() { }
    // Re-places the notes field for the info pane's position.
    virtual void UpdateNoteHeight(bool /*redraw*/) { }
    // The sidebar's contextual menu at a screen point; whether a command ran.
    [[nodiscard]] virtual bool ShowPlaylistContextualMenu(int /*x*/, int /*y*/) { return false; }
    // The menu of the sidebar's rows, at the collapsed-sidebar popup.
    virtual void ShowSidebarMenu() { }
    // Shows the window that drags a sidebar row (Variables::sidebar_values()
    // names it).
    virtual void ShowDragWindow() { }
    // The drag window slides back and closes without moving anything.
    virtual void snap_back() { }
    // Disconnects another computer's shared playlist shown in the row.
    virtual void eject_playlist(std::int32_t /*row*/) { }
    // Quick Look for the selection, opened or closed.
    virtual void MenuQuickLook() { }
    // Plays the selection.
    virtual void MenuPlay(bool /*from_start*/) { }
    // Leaves the player for the browser.
    virtual void GoToList() { }
    // The info pane shows the selected sidebar row.
    virtual void UpdateMovieListInfo() { }
    // Waits the seconds while other work runs.
    virtual void pauseFor(double /*seconds*/) { }
};

// The implementation in the program context.
[[nodiscard]] SidebarLaterServices& sidebar_later();

}
