#pragma once

#include "framework/gui/Picture.h"
#include "ui/toolkit/canvases/FocusCanvas.h"

#include <string>

namespace fw {
class Graphics;
}

namespace movarn::ui {

// A canvas that draws its content into a picture of its own, the back
// picture, and copies that picture to the screen. The content is drawn
// again only at the first paint after update (and after opening); every
// other repaint the desktop asks for only copies. The owner draws in Paint,
// which receives the back picture's graphics, not the screen's, and, with
// hasMask set, the picture's transparency in PaintMask (black shows, white
// hides, grey shows in part).
//
// The back picture is made width_alloc and height_alloc pixels larger than
// the canvas, so that small changes of size keep it: it stays while
// width <= picture width <= width + width_alloc (and likewise the height).
// It is not cleared before Paint: a kept picture still holds the last
// content, so Paint covers every pixel it wants shown. What it draws beyond
// the canvas's size is never shown. A change of size alone redraws nothing:
// owners call update after resizing.
//
// Owners choose width_alloc, height_alloc, bit_depth and hasMask in Open,
// which comes before the first drawing.
class UpdateCanvas : public FocusCanvas {
public:
    bool needs_update { false };
    int width_alloc { 100 };
    int height_alloc { 100 };
    int bit_depth { 32 };
    fw::Picture back_pic;
    bool hasMask { false };

    // Raised by poll, for the owner's periodic work.
    fw::Event<void()> Poll;
    // Draws the back picture's mask, after Paint, while hasMask is set.
    fw::Event<void(fw::Graphics& g)> PaintMask;

    // Marks the content out of date and asks for a repaint; several calls
    // before the next paint draw the content once.
    void update();
    void poll();
    // Hands a key to the canvas as if it had been typed into it; answers
    // whether it was used.
    bool handleKeyPress(const std::string& key);

protected:
    void Event_Open() override;
    // Draws the content when it is out of date, then copies the picture.
    void Event_Paint(fw::Graphics& g) final;

    // The content, into the back picture; the default raises Paint.
    virtual void Event_PaintContent(fw::Graphics& g);
    // The mask of the back picture, while hasMask is set. The default
    // raises PaintMask and, when nothing handles it, leaves the mask unmade.
    virtual void Event_PaintMask();
    virtual void Event_Poll();

private:
    void keep_or_replace_back_picture();
};

}
