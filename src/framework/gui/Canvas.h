#pragma once

#include "framework/gui/Control.h"
#include "framework/gui/Picture.h"

namespace fw {

class Graphics;

// A control that the program draws: its Backdrop picture (mask honoured)
// first, then whatever the Paint event draws. Where neither covers it, what
// lies behind the canvas shows through.
class Canvas : public Control {
public:
    Canvas();

    [[nodiscard]] const Picture& Backdrop() const;
    // Shows the picture at the top left corner and repaints.
    void SetBackdrop(Picture picture);

    Event<void(Graphics& g)> Paint;
    // After the second release of a double click, which raised MouseDown
    // and MouseUp like the first.
    Event<void(int x, int y)> DoubleClick;

protected:
    virtual void Event_Paint(Graphics& g);
    virtual void Event_DoubleClick(int x, int y);

private:
    void draw(backend::Painting& painting) override;
    void double_clicked(int x, int y) override;

    Picture m_backdrop;
};

}
