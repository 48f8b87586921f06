#pragma once

#include <cstdint>

namespace movarn::store {

// Controls of the main window that a library switch gives the focus to or
// redraws.
enum class MainControl { MainCanvas, ListBox1, SidebarPopupFocus, MovieCanvas, WatchCanvas, SearchCanvas };

// What the library files and the library store ask of the main window: the
// row it selects once a library has loaded, its focus and activation, and
// the steps that close and load a library in it. The main window installs
// itself in the program context while it exists; until then these answers
// hold and the steps do nothing.
class MainWindowServices {
public:
    virtual ~MainWindowServices() = default;

    // The sidebar row selected once a library has loaded.
    [[nodiscard]] virtual std::int32_t indexNum() const { return 0; }
    virtual void SetindexNum(std::int32_t /*row*/) { }
    [[nodiscard]] virtual bool WindowActivated() const { return false; }
    virtual void SetWindowActivated(bool /*active*/) { }
    [[nodiscard]] virtual bool FullScreenMode() const { return false; }
    // Fits the sidebar's scroll bar to its rows.
    virtual void UpdateScrollBar() { }
    // Closes the current library (saving it), loads the current library, and
    // marks the window open again.
    virtual void QuitPart1() { }
    virtual void LoadPart1() { }
    virtual void LoadPart2() { }
    [[nodiscard]] virtual bool hasFocus(MainControl /*control*/) const { return false; }
    virtual void SetFocus(MainControl /*control*/) { }
    [[nodiscard]] virtual bool Visible(MainControl /*control*/) const { return false; }
    virtual void Invalidate(MainControl /*control*/) { }
    // The window's pending value of the sharing setting, applied to
    // SharingStuff::ShareMovies when the two differ.
    virtual void SetShareMovies2(bool /*share*/) { }
    // The sort type the window uses in each view type: before the
    // preferences are read, manual order and the file name.
    [[nodiscard]] virtual std::int32_t ThumbnailSortType() const { return 6; }
    [[nodiscard]] virtual std::int32_t ListSortType() const { return 2; }
    [[nodiscard]] virtual std::int32_t GallerySortType() const { return 6; }
};

// The implementation in the program context.
[[nodiscard]] MainWindowServices& main_window();

}
