#pragma once

#include "framework/gui/Picture.h"
#include "ui/toolkit/canvases/FixedCanvas.h"

namespace movarn::ui {

// A canvas whose content is a picture its owner draws on request: update
// hands the owner the picture in Update, then shows it as the canvas's
// backdrop. Nothing is drawn in between, and owners get no Paint.
//
// The picture is made 100 pixels wider than the canvas and as high, and
// kept while width <= picture width <= width + 100 and the canvas is no
// taller than the picture. It is not cleared before Update. While the
// canvas is hidden or on a page that does not show, update does nothing:
// owners call it again once the canvas shows.
class Canvas_updater : public FixedCanvas {
public:
    fw::Picture back_pic;

    // Draws into the picture; the handler may put another picture in its
    // place, which then becomes the backdrop.
    fw::Event<void(fw::Picture& picture)> Update;

    void update();

protected:
    void Event_Paint(fw::Graphics& g) override;
    // The default raises Update.
    virtual void Event_Update(fw::Picture& picture);
};

}
