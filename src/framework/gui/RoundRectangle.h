#pragma once

#include "framework/gui/Color.h"
#include "framework/gui/Control.h"

namespace fw {

// A filled rectangle with rounded corners (ellipses of OvalWidth by
// OvalHeight) and a border of BorderWidth inside its bounds.
class RoundRectangle : public Control {
public:
    RoundRectangle();

    [[nodiscard]] Color FillColor() const { return m_fill; }
    void SetFillColor(Color color);
    [[nodiscard]] Color BorderColor() const { return m_border; }
    void SetBorderColor(Color color);
    // In pixels; 0 draws no border.
    [[nodiscard]] int BorderWidth() const { return m_border_width; }
    void SetBorderWidth(int width);
    [[nodiscard]] int OvalWidth() const { return m_oval_width; }
    void SetOvalWidth(int width);
    [[nodiscard]] int OvalHeight() const { return m_oval_height; }
    void SetOvalHeight(int height);

private:
    void draw(backend::Painting& painting) override;

    Color m_fill { 255, 255, 255 };
    Color m_border { 0, 0, 0 };
    int m_border_width { 1 };
    int m_oval_width { 10 };
    int m_oval_height { 10 };
};

}
