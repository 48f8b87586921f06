#pragma once

#include "model/Forward.h"

#include <cstdint>

namespace movarn::ui {

// What the browser's mouse handlers ask of parts of the program built
// later: the video contextual menu, the system drag of videos, the undo
// capture, the rating menu and the sideways scroll of the wheel. Until an
// implementation is installed in the program context the answers below
// hold: no menu command runs and nothing else happens.
class BrowserLaterServices {
public:
    virtual ~BrowserLaterServices() = default;

    // Shows the video contextual menu at a screen point and runs the chosen
    // command; whether a command ran.
    [[nodiscard]] virtual bool ShowVideoContextualMenu(int /*x*/, int /*y*/) { return false; }
    // Starts the system drag of the selected videos from a canvas point.
    virtual void ShowDragWindow(int /*x*/, int /*y*/) { }
    // Captures the video for undo before a change of that kind (7: its
    // rating).
    virtual void modifying_movie(model::MovieObject& /*video*/, std::int32_t /*kind*/) { }
    // Marks the rating menu's items for the selection.
    virtual void UpdateRatingMenu() { }
};

// The implementation in the program context.
[[nodiscard]] BrowserLaterServices& browser_later();

}
