#pragma once

#include "model/Forward.h"

namespace movarn::ui {

// What the sidebar asks of the preview panel that shows the selected
// videos over the window: where it opens from and closes to. The desktop
// integration's panel installs itself in the program context; until then
// there is no panel and nothing happens.
class PreviewPanelServices {
public:
    virtual ~PreviewPanelServices() = default;

    // The panel fades in and out where it stands.
    virtual void setToFade() { }
    // The panel zooms from and to this rectangle of the main window.
    virtual void setToZoomWithRect(int /*left*/, int /*top*/, int /*width*/, int /*height*/) { }
    // The video the panel shows; none while it shows nothing.
    [[nodiscard]] virtual const model::MovieObject* active_movie() const { return nullptr; }
};

// The implementation in the program context.
[[nodiscard]] PreviewPanelServices& preview_panel();

}
