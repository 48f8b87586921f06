#pragma once

#include <optional>

namespace fw {
class Picture;
}

namespace movarn::ui {

// What the main window's layout passes and its activation ask of the areas
// that lay out or draw their own parts: the info pane, the sidebar, the
// browser's painting, the list view, the player and the clipboard. Each area installs its
// implementation in the program context; until then the answers below hold
// (nothing to lay out, nothing to draw, no player shown).
class MainLayoutServices {
public:
    virtual ~MainLayoutServices() = default;

    // Lays out the info pane for the selection; renew_backdrop re-makes its
    // backdrop picture.
    virtual void InfoSwitchNow(bool /*renew_backdrop*/) { }
    // The info pane's backdrop at its current size, or none.
    [[nodiscard]] virtual std::optional<fw::Picture> GetInfoPane();
    // The width of the main window's visible list columns together.
    [[nodiscard]] virtual int CalculateListBoxHeaderWidth();

    // The player's position slider and its picture.
    virtual void UpdateMovieSlider(bool /*redraw_time*/) { }
    virtual void UpdateMovieSliderImage() { }
    // Fits the player to the browser area; live only computes its place.
    virtual void ResizeMovie(bool /*live*/) { }
    virtual void HideMoviePlayer() { }
    virtual void UpdateMovieOverlayCanvas() { }
    virtual void MoviePlayer_play() { }
    virtual void MoviePlayer_stop() { }
    // A shared video has been asked of its peer and the player waits for it.
    [[nodiscard]] virtual bool ConnectingToStreamedMovie() { return false; }
    // The activation's share of the other areas: the browser's cached
    // pictures, the info pane redrawn in the window's new look, the
    // clipboard as the program sees it, the full-screen title strip.
    virtual void ClearDrawPictures() { }
    virtual void UpdateInfoScrollBar() { }
    virtual void DrawNewInfoPane() { }
    virtual void synchronize_clipboard() { }
    virtual void refresh_full_screen_window() { }
    // The sidebar shows a shared playlist of another computer.
    [[nodiscard]] virtual bool sidebar_item_is_remote() { return false; }

    // A still of the player's frame in the window's rectangle, or none.
    [[nodiscard]] virtual std::optional<fw::Picture> window_screenshot(int /*left*/, int /*top*/, int /*width*/,
        int /*height*/);
};

// The implementation in the program context.
[[nodiscard]] MainLayoutServices& layout_services();

}
